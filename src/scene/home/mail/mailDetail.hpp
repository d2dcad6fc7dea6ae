// One mail, opened: its text, its link, its attachments and the button that takes them.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/home/mail/mailViewModel.hpp"

namespace mail {

/// Named "letter".
class MailDetail : public WindowPopup {
public:
    MailDetail(MailViewModel& model, const MailEntry& mail);

private:
    Handle<Group> addAttachments(MailViewModel& model, const MailEntry& mail);
};

} // namespace mail
