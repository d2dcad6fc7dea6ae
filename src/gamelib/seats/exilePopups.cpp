/*
 * Builds the popups through which an occupant is sent away and called back, with the texts,
 * pictures and portraits taken from an ExileLook. The list hands a chosen occupant to its
 * callback, the confirmation asks about that one, and the announcement tells of the result; the
 * recall popup only sets a stage. None of them sends a request or changes the model: they report
 * through callbacks, and the screen that opens them decides when they go. The look is passed by
 * reference and has to outlive the popups built from it.
 */
#include "gamelib/seats/exilePopups.hpp"

#include "engine/display/image.hpp"
#include "gamelib/seats/seatBoard.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace seats {
namespace {

// The levels rise in the order in which the popups can cover one another: the announcement is
// added while the confirmation is still open, so it needs the higher one.
constexpr int confirmationLevel = backLevel::popup + 1;
constexpr int announcementLevel = backLevel::popup + 2;
constexpr int recallLevel = backLevel::popup + 3;

/// The conditions in a well that is as high as they are, up to a height from which they scroll.
Handle<Group> addConditions(Handle<Group> parent, float width, const std::vector<ui::TextOptions>& conditions)
{
    // The inset is kept on all four sides, so a width of 600 leaves 556 for the text, and the well
    // grows to at most 380 + 44 = 424.
    constexpr float inset = 22;
    constexpr float highest = 380;
    const float textWidth = width - 2 * inset;
    const auto well = gUI::createPlate({.parent = parent, .kind = gUI::PlateKind::well});
    const auto scroll = newScrollView(well, {.area = Rect::at({}, {textWidth, highest})});
    layout::Objects lines;
    // Each line is copied, because the caller's options are const and still lack the parent, width
    // and anchor.
    for (ui::TextOptions line : conditions) {
        line.parent = scroll->content();
        line.width = textWidth;
        line.anchor = anchor::topLeft;
        lines.push_back(ui::newText(line));
    }
    // The height is known only once the lines are wrapped and stacked. The scroll view therefore
    // starts at its greatest height and is cut down here: 200 of text gives a view of 200, while
    // 500 gives 380 and scrolls.
    const float height = std::min(layout::column(lines, {.gap = 12, .anchor = anchor::topLeft}).height(), highest);
    scroll->setSize({textWidth, height});
    // The view is placed by its top left corner, so half its size is taken off to centre it in the
    // well.
    scroll->setPosition(-textWidth / 2, -height / 2);
    well->setSize({width, height + 2 * inset});
    return well;
}

} // namespace

CandidateList::CandidateList(const ExileSeatViewModel& model, const ExileLook& look, Callback<int> onSend)
    : ServantListWindow({.text = std::string(look.pickerTitle),
                         .nameColor = look.nameColor,
                         .headHeight = 90,
                         .subject = look.subject})
{
    // Fetched once, so that the number in the head and the lines below come from the same list.
    const std::vector<int> candidates = model.candidates();
    layout::column({gUI::createValueLine({.parent = head,
                                          .text = std::string(look.countCaption),
                                          .value = numlib::grouped(candidates.size()),
                                          .size = 24,
                                          .valueColor = gColor::green}),
                    ui::newText({.parent = head,
                                 .text = fmt::format("{}{}{}", look.keptBefore, model.config().kept, look.keptAfter),
                                 .size = 20,
                                 .color = gColor::muted})},
                   {.gap = 6, .y = -6});
    // The button passes on the occupant and leaves the list open, so a cancelled confirmation
    // leads back to it.
    showServants(candidates, look.factsOf, [&look, onSend](Handle<gUI::ServantLine> line, int occupantID) {
        line->addButton("send", std::string(look.sendText), [=] { onSend(occupantID); });
    });
}

ExileConfirmation::ExileConfirmation(const ExileLook& look, int occupantID,
                                     const std::vector<ui::TextOptions>& conditions, Callback<> onConfirm)
    : Popup({.level = confirmationLevel, .dim = 0.6f, .popsOut = false})
{
    setName("confirmation");
    const auto box = gUI::createCommonBox({.parent = panel, .text = std::string(look.title)});
    const auto buttons = newGroup(box->content);
    // "ok" only calls onConfirm and does not dismiss the popup, since the request may still be
    // refused or fail; "cancel" is the button that closes it.
    layout::row({gUI::createCommonButton(
                     {.parent = buttons, .name = "ok", .text = "Подтвердить", .onRelease = std::move(onConfirm)}),
                 gUI::createCommonButton({.parent = buttons,
                                          .name = "cancel",
                                          .text = "Отмена",
                                          .btnType = gUI::Btn::jade,
                                          .onRelease = [this] { dismiss(); }})},
                {.gap = 40});
    layout::column({look.subject.createPortrait(box->content, occupantID), look.createNameImg(box->content, occupantID),
                    addConditions(box->content, box->area().width(), conditions), buttons},
                   {.gap = 18, .y = 10, .anchor = anchor::top});
    // Comes after the column has been laid out, because the box takes its size from what it holds.
    box->fitToContent();
}

ExileAnnouncement::ExileAnnouncement(const ExileLook& look, int occupantID, int days)
    : Popup({.level = announcementLevel, .dim = 0.85f, .popsIn = false, .popsOut = false, .closesOnTap = true})
{
    setName("announcement");
    gMusic().playEffect("fight_fail");
    // Created before the text, whose place depends on the picture's height: 62 above the lower
    // edge, so y is 238 for a picture 600 high.
    const auto picture = newImage(panel, artPath(look.art, "sent.png"));
    ui::newText({.parent = panel,
                 .texts = {{std::string(look.sentBefore)},
                           {look.subject.nameOf(occupantID), gColor::deepYellow},
                           {std::string(look.sentBetween)},
                           {russian::counted(days, russian::days), gColor::deepYellow},
                           {"."}},
                 .size = 26,
                 .fitWidth = 650,
                 .y = picture->height() / 2 - 62});
    // The fade starts from touchOnlyAlpha, and isAtRest stays false for the whole second, during
    // which dismiss does nothing.
    setAlpha(touchOnlyAlpha);
    tween({.alpha = 1, .time = 1000, .onComplete = [this] { isAtRest = true; }});
}

void ExileAnnouncement::dismiss()
{
    // The exchange also clears the flag, so a second tap during the fade-out starts no second
    // tween and close is called once.
    if (std::exchange(isAtRest, false))
        tween({.alpha = touchOnlyAlpha, .time = 500, .onComplete = [this] { close(); }});
}

RecallPopup::RecallPopup(std::string_view theme)
    : Popup({.level = recallLevel, .dim = 1, .popsOut = false, .closesOnTap = true})
{
    constexpr float lightY = -110;
    constexpr Millis turn = 15000;
    setName("recalled");
    // The theme picks only the disc; rays and dais are the same for all themes. Disc and rays
    // share lightY, so that the light turns about the disc's centre, once in 15 seconds.
    newImage(panel, fmt::format("assets/image/celebration/{}/disc.png", theme), 0, lightY);
    animations::circle(newImage(panel, "assets/image/celebration/rays.png", 0, lightY), turn);
    newImage(panel, "assets/image/celebration/dais.png", 0, 270);
}

} // namespace seats
