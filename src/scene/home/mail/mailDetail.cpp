/*
 * Lays out one opened mail as a letter window: subject and time, then the text on paper, then the
 * attachments if there are some. The constructor builds from top to bottom, since each part is
 * placed by the measured height of the one before, and fits the window last. Claiming goes from
 * the button through `MailViewModel::reqReadMail`, and the awards come back to the button once the
 * request completes. The window keeps references to the model and the mail, so both must outlive
 * it.
 */
#include "scene/home/mail/mailDetail.hpp"

#include "data/runtimeData.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace mail {
namespace {

constexpr float subjectWidth = 550;
// With attachments the paper may be 300 lower at most, which leaves the room for the award grid
// and its button.
constexpr float shortestPage = 200, tallestPage = 760, tallestPageAboveAwards = 460;
constexpr float paperMargin = 28;
constexpr float bodySize = 24;
constexpr Size buttonSize{220, 66};

/// The paper is as high as its text needs, and scrolls beyond `tallest`.
Handle<Group> addBody(Handle<Group> parent, const std::string& body, float width, float tallest)
{
    // Splits off the link, which gets a button of its own below the text.
    const numlib::LinkedText parts = numlib::stringChangeUrl(body);
    const float textWidth = width - 2 * paperMargin;
    const auto writing = newGroup(parent);
    const Rect written = layout::column({ui::newText({.parent = writing,
                                                      .name = "body",
                                                      .text = parts.head,
                                                      .size = bodySize,
                                                      .color = gColor::ink,
                                                      .align = Align::left,
                                                      .lineGap = 6,
                                                      .width = textWidth}),
                                         parts.link.empty() ? nullptr : gUI::createLinkButton(writing, parts.link)},
                                        {.anchor = anchor::topLeft});
    // The text is measured before the paper is made. With `tallest` at 460, writing 90 high gets
    // paper of 200 + 56 = 256, writing 300 high gets 356, and writing 900 high gets 516 and
    // scrolls.
    const auto paper =
        gUI::createPlate({.parent = parent,
                          .kind = gUI::PlateKind::paper,
                          .width = width,
                          .height = std::clamp(written.height(), shortestPage, tallest) + 2 * paperMargin});
    // The writing moves from `parent` into the scroll view. Its width was already reduced by both
    // margins, so it fits the inner area exactly.
    newScrollView(paper, {.area = paper->inner(paperMargin)})->content()->insert(writing);
    return paper;
}

} // namespace

MailDetail::MailDetail(MailViewModel& model, const MailEntry& mail)
    : WindowPopup({.name = "letter", .text = "Письмо", .width = 690})
{
    const Rect heading = layout::column(
        {ui::newText({.parent = content,
                      .text = "Тема: " + mail.title,
                      .size = 28,
                      .color = gColor::golden,
                      .align = Align::left,
                      .maxLines = 1,
                      .width = subjectWidth}),
         gUI::createValueLine({.parent = content, .text = "Время: ", .value = timelib::formatDate(mail.sentAt)})},
        {.gap = 8, .x = area().left + 10, .y = 12, .anchor = anchor::topLeft});
    const bool hasAwards = !mail.attachments.empty();
    // Where the channel is not open, the passages in braces are cut before `addBody` looks for a
    // link, so a link inside them goes too.
    const std::string body = runtimeData().getChannelOpen() ? mail.body : withoutBraces(mail.body);
    layout::column({addBody(content, body, area().width(), hasAwards ? tallestPageAboveAwards : tallestPage),
                    hasAwards ? addAttachments(model, mail) : nullptr},
                   {.y = heading.bottom + 16, .anchor = anchor::top});
    // Must come last, when the height of the content is settled.
    fitToContent();
}

// Builds the award grid and the claim button in one group, so that the constructor can place them
// as a single item. A mail already read shows its awards without glow and its button as claimed.
Handle<Group> MailDetail::addAttachments(MailViewModel& model, const MailEntry& mail)
{
    const auto parcel = newGroup(content);
    const auto grid = gUI::createAwardGrid(
        {.parent = parcel, .awards = mail.attachments, .maxRows = 2, .hasGlow = !mail.isRead, .size = 108});
    // The awards are copied into the callback, while the model and the mail are held by reference
    // until the button is pressed. `granted` runs only when the read request completes.
    const auto request = [&model, &mail](const gUI::Granted& granted) {
        model.reqReadMail(mail.mailID, [granted, awards = mail.attachments] { granted(awards); });
    };
    // The glow was set for an unread mail, so it has to be put out by hand once the awards are
    // taken.
    const auto onDone = [grid](const Awards&) {
        grid->closeLight();
        gUI::showUnLockServant();
    };
    layout::column(
        {grid, gUI::createClaimButton({.parent = parcel,
                                       .state = mail.isRead ? gUI::ClaimState::claimed : gUI::ClaimState::ready,
                                       .width = buttonSize.width,
                                       .height = buttonSize.height,
                                       .request = request,
                                       .onDone = onDone})});
    return parcel;
}

} // namespace mail
