#include "scene/home/mail/mailDetail.hpp"

#include "data/runtimeData.hpp"
#include "engine/platform/device.hpp"
#include "gamelib/awards/awards.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/timelib.hpp"

namespace mail {
namespace {

constexpr float subjectWidth = 550;
constexpr float bodyTop = 104;
constexpr float paperMargin = 28;
constexpr float bodySize = 24;
constexpr Size buttonSize{220, 66};
constexpr Color linkColor = Color::rgb(0x1d4f9c);

Handle<Group> addLink(Handle<Group> parent, const std::string& link, float width)
{
    const auto block = newGroup(parent);
    const auto addLine = [&](std::string text, Color color, float y) {
        return ui::newText({.parent = block,
                            .text = std::move(text),
                            .size = bodySize,
                            .color = color,
                            .fitWidth = width,
                            .y = y,
                            .anchor = anchor::left});
    };
    addLine("Адрес сайта: ", gColor::ink, 0);
    const Rect address = addLine(link, linkColor, 34)->boundsInParent();
    newLine(block, {{address.left, address.bottom}, {address.right, address.bottom}}, linkColor, 1.5f);
    gFunc::setTap(block, [link] { device().openUrl(link); }, {.name = "link", .pressedScale = 1});
    return block;
}

} // namespace

MailDetail::MailDetail(MailViewModel& model, const MailEntry& mail)
    : WindowPopup({.name = "letter", .text = "Письмо", .width = 690, .height = 900})
{
    Rect room = area();
    layout::column(
        {ui::newText({.parent = content,
                      .text = "Тема: " + mail.title,
                      .size = 28,
                      .color = gColor::golden,
                      .align = Align::left,
                      .maxLines = 1,
                      .width = subjectWidth}),
         gUI::createValueLine({.parent = content, .text = "Время: ", .value = timelib::formatDate(mail.sentAt)})},
        {.gap = 8, .x = room.left + 10, .y = 12, .anchor = anchor::topLeft});
    room.top += bodyTop;
    if (!mail.attachments.empty())
        room.bottom = addAttachments(model, mail) - 20;
    addBody(runtimeData().getChannelOpen() ? mail.body : withoutBraces(mail.body), room);
}

float MailDetail::addAttachments(MailViewModel& model, const MailEntry& mail)
{
    const auto grid = gUI::createAwardGrid(
        {.parent = content, .awards = mail.attachments, .maxRows = 2, .hasGlow = !mail.isRead, .size = 108});
    const auto button = gUI::createClaimButton(
        {.parent = content,
         .state = mail.isRead ? gUI::ClaimState::claimed : gUI::ClaimState::ready,
         .width = buttonSize.width,
         .height = buttonSize.height,
         .request =
             [&model, &mail](const gUI::Granted& granted) {
                 model.reqReadMail(mail.mailID, [granted, awards = mail.attachments] { granted(awards); });
             },
         .onDone =
             [grid](const Awards&) {
                 grid->closeLight();
                 gUI::showUnLockServant();
             }});
    return layout::column({grid, button}, {.y = area().bottom - 6, .anchor = anchor::bottom}).top;
}

void MailDetail::addBody(const std::string& body, Rect room)
{
    gUI::createPlate({.parent = content,
                      .kind = gUI::PlateKind::paper,
                      .width = room.width(),
                      .height = room.height(),
                      .y = room.center().y});
    const Rect page = room.inset(paperMargin);
    const auto pane = newScrollView(content, {.area = page, .padding = {.bottom = 6}})->content();
    const numlib::LinkedText parts = numlib::stringChangeUrl(body);
    layout::column({ui::newText({.parent = pane,
                                 .name = "body",
                                 .text = parts.head,
                                 .size = bodySize,
                                 .color = gColor::ink,
                                 .align = Align::left,
                                 .lineGap = 6,
                                 .width = page.width()}),
                    parts.link.empty() ? nullptr : addLink(pane, parts.link, page.width())},
                   {.anchor = anchor::topLeft});
}

} // namespace mail
