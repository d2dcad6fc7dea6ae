// The mailbox: a window of mails over the current screen.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/home/mail/mailViewModel.hpp"

namespace mail {

class MailView : public ViewOf<MailViewModel> {
    void create() override;

    void recount();
    void addRow(Handle<Group> row, int index);
    std::vector<std::string> rowPictures(int index);
    void openMail(int index);

    Handle<gUI::ValueLine> header;
    Handle<gUI::RowView> list;
};

} // namespace mail
