// The correspondence with one in-law.
#pragma once

#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/home/inLaws/inLawPopup.hpp"

namespace inLaws {

class LettersPopup : public InLawPopup {
public:
    LettersPopup(QinJiaViewModel& model, UserID userID);

private:
    void redraw();
    void fillRow(Handle<Group> row, int index);
    void read(int index);
    void showLetter(const LetterRow& letter);
    void write();
    // Follows both a new letter and a reply.
    void onSent();

    UserID userID;
    Handle<gUI::ValueLine> count;
    Handle<gUI::RowView> list;
    // An index into the model's chatInfo, not a letter's ID. Starting at 0, it highlights the
    // first row before anything is read.
    int selected = 0;
};

} // namespace inLaws
