// One letter: the sheet on which it is read, and the window in which it is written.
#pragma once

#include "engine/text/textField.hpp"
#include "scene/home/inLaws/inLawPopup.hpp"

namespace inLaws {

class LetterView : public Popup {
public:
    explicit LetterView(const LetterRow& letter);

    void hideReply() { reply.remove(); }

    Callback<> onReply;

private:
    Handle<Group> reply;
};

class LetterWriter : public InLawPopup {
public:
    /// A reply to the letter `answered`, or without it a new letter.
    LetterWriter(QinJiaViewModel& model, UserID userID, std::optional<std::int64_t> answered, Callback<> onSent);

private:
    void send();

    UserID userID;
    std::optional<std::int64_t> answered;
    Callback<> onSent;
    Handle<TextField> field;
};

} // namespace inLaws
