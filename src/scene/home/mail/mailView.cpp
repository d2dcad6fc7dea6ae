/*
 * Shows the mailbox as a window with a count line over a scrolling list of mails. Rows are built
 * on demand from the model by index, and an index past the last mail gives an empty well. Tapping
 * a row opens a `MailDetail`, after a read request if the mail is unread and has no attachments.
 * When the detail closes, the count and that one row are drawn again, which is how a change of the
 * read state reaches the list.
 */
#include "scene/home/mail/mailView.hpp"

#include "data/clientData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/timelib.hpp"
#include "scene/home/mail/mailDetail.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace mail {
namespace {

constexpr int leastRows = 5;
constexpr float rowHeight = 136;
// Ten less than the row height, which leaves the gap between neighbouring cards.
constexpr Size rowSize{640, rowHeight - 10};
constexpr float headerHeight = 56;
constexpr float iconX = -252, textLeft = -184, titleWidth = 480;
constexpr Color dark = Color::rgb(0x2d2928);

// The type's colour is for unread mails only. A read mail, or a type that the table does not list,
// gets the dark colour.
Color titleColor(const MailEntry& mail)
{
    const Value& color = clientData().document("mail")["tTypeColor"].at(mail.type);
    return mail.isRead || color.isAbsent() ? dark : gColor::hex(color.text());
}

std::string bandPicture(const MailEntry& mail)
{
    return fmt::format("assets/image/mail/{}.png", mail.isRead ? "read" : "unread");
}

std::string iconPicture(const MailEntry& mail)
{
    return fmt::format("assets/image/mail/{}.png", mail.attachments.empty() ? "letter" : "parcel");
}

} // namespace

void MailView::create()
{
    // The height is 56 + 5.2 * 136 = 763.2, so five rows fit whole and the edge of a sixth shows
    // when there is one.
    const auto window = add<WindowPopup>(WindowOptions{.name = "mailbox",
                                                       .text = "Почта",
                                                       .level = backLevel::screen,
                                                       .width = 690,
                                                       .height = headerHeight + (leastRows + 0.2f) * rowHeight});
    window->onClosed = [this] { leave(); };
    Rect area = window->area();
    header = gUI::createValueLine({.parent = window->content,
                                   .name = "count",
                                   .text = "Писем: ",
                                   .size = 24,
                                   .x = area.left + 10,
                                   .y = headerHeight / 2});
    // Takes the count line's strip off the top, so that the list begins below it.
    area.top += headerHeight;
    // Two mails still give five rows, the last three of them wells, and twelve mails give twelve.
    // The number is fixed here, which suffices because reading a mail does not remove it.
    list = gUI::createRowView({.parent = window->content,
                               .area = area,
                               .rowNum = std::max(leastRows, static_cast<int>(model().getMail().size())),
                               .rowHeight = rowHeight,
                               .isTableView = true,
                               .createItemFunc = [this](Handle<Group> row, int index) { addRow(row, index); },
                               .picturesOf = [this](int index) { return rowPictures(index); }});
    recount();
}

void MailView::recount()
{
    header->setValue(
        fmt::format("{}/{}", numlib::grouped(model().getNoReadNum()), numlib::grouped(model().getMail().size())));
}

// Must name the same pictures that `addRow` draws for this index. Filler rows have none.
std::vector<std::string> MailView::rowPictures(int index)
{
    if (index >= std::ssize(model().getMail()))
        return {};
    const MailEntry& mail = model().getMail()[index];
    return {bandPicture(mail), iconPicture(mail)};
}

void MailView::addRow(Handle<Group> row, int index)
{
    if (index >= std::ssize(model().getMail())) {
        gUI::createPlate(
            {.parent = row, .kind = gUI::PlateKind::well, .width = rowSize.width, .height = rowSize.height});
        return;
    }
    const MailEntry& mail = model().getMail()[index];
    // The pictures and texts share one group so that a press scales the whole card together.
    const auto card = newGroup(row);
    newImageRect(card, bandPicture(mail), rowSize);
    newImage(card, iconPicture(mail), iconX, 0)->setGray(mail.isRead);
    layout::column({ui::newText({.parent = card,
                                 .text = mail.title,
                                 .size = 26,
                                 .color = titleColor(mail),
                                 .isBold = !mail.isRead,
                                 .align = Align::left,
                                 .maxLines = 1,
                                 .width = titleWidth}),
                    ui::newText({.parent = card,
                                 .text = timelib::formatAllTime(mail.sentAt),
                                 .color = mail.isRead ? gColor::blueGray : dark})},
                   {.gap = 10, .x = textLeft, .anchor = anchor::left});
    // Keeps the index and looks the mail up again on the tap. The names count from 1, so index 0
    // is "mail1".
    gFunc::setTap(card, [this, index] { openMail(index); },
                  {.name = fmt::format("mail{}", index + 1), .pressedScale = 0.97f});
}

// A mail without attachments becomes read by being opened. One with attachments opens unread, and
// its claim button sends the request instead, so looking at it does not take the awards.
void MailView::openMail(int index)
{
    const MailEntry& mail = model().getMail()[index];
    // Holding the mail by reference is possible because entries keep their place in the model's
    // vector during the visit. The index is copied for the closing handler, which runs much later.
    const auto createMailDetail = [this, &mail, index] {
        add<MailDetail>(model(), mail)->onClosed = [this, index] {
            recount();
            list->refreshRow(index);
        };
    };
    list->view->stopScrolling();
    // The detail waits for the answer here, so it is built with the mail already marked as read.
    if (mail.attachments.empty() && !mail.isRead)
        model().reqReadMail(mail.mailID, whileShown(createMailDetail));
    else
        createMailDetail();
}

} // namespace mail
