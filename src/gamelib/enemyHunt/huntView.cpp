/*
 * Builds the hunt's entrance screen and leads from it to the search hub, the shop and the rewards.
 * `create` lays everything out once; after that `refreshPhase` swaps the way in and the phase
 * plate as the event's hours begin and end. Going in first asks the model for the hub's state and
 * checks the time again before the hub is added. Callbacks that touch the view after an answer or
 * a countdown are wrapped in `whileShown`, since the player may have left by then.
 */
#include "gamelib/enemyHunt/huntView.hpp"

#include "engine/display/image.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/enemyHunt/huntRewards.hpp"
#include "gamelib/enemyHunt/huntRules.hpp"
#include "gamelib/enemyHunt/searchHub.hpp"
#include "gamelib/eventPanels/entryLines.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/timelib.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace enemyHunt {
namespace {

// These paths serve both the drawing and `entryPictures`, so that the pictures prepared ahead are
// the ones the screen draws.
constexpr std::string_view entryBackdrop = "assets/enemyHunt/entryBg.png";
constexpr std::string_view entryPicture = "assets/enemyHunt/entryView.png";
constexpr std::string_view detailsPanel = "assets/enemyHunt/detailsPanel.png";

// The tops are those of the story's text; the panel's picture begins 30 above them.
constexpr float detailsTop = 760;
constexpr float detailsHeight = 460;
constexpr float crossDetailsTop = 712;
constexpr float crossDetailsHeight = 520;
constexpr float detailsWidth = 600;
/// From the heading's middle to the first line's top.
constexpr float detailsBelowHeading = 34;
constexpr float buttonsY = 1240;

} // namespace

int HuntView::level() const
{
    return mainLevel;
}

void HuntView::leave()
{
    gUI::homeORmap();
}

// The plate, its line and both kept buttons must exist before the refreshes at the end, which use
// them without a check.
void HuntView::create()
{
    gMusic().rePlayBGM("rootDemon");
    const HuntVariant& variant = model().variant;
    // The event's chat starts afresh with each visit.
    if (variant.group.isCross)
        gReq::resetKuafu();
    const auto frame = gUI::createScreenFrame({.parent = this,
                                               .text = variant.title,
                                               .path = std::string(entryBackdrop),
                                               .rules = rulesOf(variant.group.isCross),
                                               .ruleStyle = 4,
                                               .onClose = gUI::homeORmap});
    const auto content = frame->content;
    newImageRect(content, entryPicture, {710, 420}, stageCenter.x, 350);
    newImageRect(content, figurePicture(variant, enemyHunts::bossID), {300, 433}, stageCenter.x, 360);
    // The plate shares its place with the button that leads to the hunt, both centred at 640, so
    // only one of them may be visible at a time.
    phasePlate = content->add<Group>();
    phasePlate->setPosition({stageCenter.x, 640});
    newImageRect(phasePlate, "assets/enemyHunt/phasePlate.png", {520, 56});
    phaseLine = eventPanels::newPhaseLine(phasePlate);
    const auto button = gUI::createCommonButton({.parent = content,
                                                 .name = "go",
                                                 .text = "На охоту",
                                                 .width = 300,
                                                 .height = 80,
                                                 .x = stageCenter.x,
                                                 .y = 640,
                                                 .onRelease = [this] { enter(); }});
    animations::breathingScale(button, {.showScale = 1.05f, .hideScale = 0.95f});
    goButton = button;
    addDetails(content);
    // An observer has no shop; he may still claim the server's reward.
    if (model().isPlayer())
        gUI::createCommonButton({.parent = content,
                                 .name = "shop",
                                 .text = "Лавка",
                                 .btnType = gUI::Btn::jade,
                                 .x = 200,
                                 .y = buttonsY,
                                 .onRelease = [this] {
                                     gMusic().playEffect("button");
                                     model().openShop({});
                                 }});
    // Kept in a member because the red dot is set on it later. Without the shop's button beside
    // it, it moves to the middle.
    rewardsButton =
        gUI::createCommonButton({.parent = content,
                                 .name = "rewards",
                                 .text = "Награды",
                                 .btnType = gUI::Btn::gold,
                                 .x = model().isPlayer() ? 550.0f : stageCenter.x,
                                 .y = buttonsY,
                                 .onRelease = [this] {
                                     gMusic().playEffect("button");
                                     // Claims made in the panel can change what still waits, so
                                     // the dot is asked for afresh on closing; the flag that the
                                     // panel passes is not used.
                                     openHuntRewards(model(), whileShown([this](bool) { refreshRedImg(); }));
                                 }});
    refreshPhase();
    // The day's hours begin and end, and the event ends, while the door is open.
    gFunc::atEachBoundary(this, [this] { return model().nextChange(); }, [this] { refreshPhase(); });
    refreshRedImg();
}

// The request is made to bring the model up to date: the records handed over are ignored, and the
// dot follows `getRed` once the answer is there.
void HuntView::refreshRedImg()
{
    model().reqEnterAwardList(whileShown(
        [this](const std::vector<eventKit::BoardRecord>&) { gUI::setRedDot(rewardsButton, model().getRed()); }));
}

void HuntView::addDetails(Handle<Group> content)
{
    // Across servers the panel is taller, for the servers and the pass.
    const bool isCross = model().variant.group.isCross;
    const float top = isCross ? crossDetailsTop : detailsTop;
    const float height = isCross ? crossDetailsHeight : detailsHeight;
    // The picture is placed by its middle: on one server 760 - 30 + 230 = 960, so it spans 730 to
    // 1190; across servers 712 - 30 + 260 = 942, spanning 682 to 1202. Both end above the middle
    // of the buttons at 1240, and a taller panel would run into them.
    newImageRect(content, detailsPanel, {690, height}, stageCenter.x, top - 30 + height / 2);
    ui::newText({.parent = content,
                 .name = "story",
                 .text = "При дворе набирает силу коварный царедворец: он окружил себя демонами и колдунами и "
                         "замышляет отнять у государя власть над Поднебесной. Государь тайно призывает верных "
                         "слуг выследить его приспешников, истребить их одного за другим и вернуть трону его силу.",
                 .size = 22,
                 .width = detailsWidth,
                 .x = 75,
                 .y = top,
                 .anchor = anchor::topLeft});
    // The heading stands at 1010 on one server and at 927 across servers, where more lines have to
    // fit below it. The first line follows 34 lower, at 1044 or 961.
    const float headingY = top + (isCross ? 215 : 250);
    ui::newText({.parent = content,
                 .text = "Детали события: ",
                 .size = 26,
                 .color = gColor::orange,
                 .isBold = true,
                 .x = 75,
                 .y = headingY,
                 .anchor = anchor::left});
    // The helpers below add to this one object, so the order of the calls is the order of the
    // lines.
    eventPanels::DetailLines lines(content, {75, headingY + detailsBelowHeading}, detailsWidth);
    if (isCross)
        eventPanels::addServersLine(
            lines, {.label = "Участвующие серверы: ", .servers = model().servers(), .separator = ", "});
    // Without a schedule only the dates and hours are left out; the servers and the pass are still
    // told.
    if (const auto schedule = model().schedule()) {
        const std::string hours = timelib::formatHours(schedule->pStart, schedule->pEnd);
        eventPanels::addScheduleLines(lines, {.schedule = *schedule,
                                              .datesLabel = "Время проведения события: ",
                                              .hoursLabel = "Часы проведения: ",
                                              .hours = hours,
                                              .color = gColor::green});
    }
    if (isCross)
        eventPanels::addPassLine(lines, {.passItem = model().passItem(),
                                         .isPlayer = model().isPlayer(),
                                         .lacking = "»: участвовать в событии нельзя"});
}

// Works from the current status alone, so it can be called at any time after `create` has made the
// parts.
void HuntView::refreshPhase()
{
    const auto status = model().getTimeStatus();
    using enum eventPhase::Daily;
    goButton->setVisible(status.state == inHours);
    phasePlate->setVisible(status.state != inHours);
    // A line of its own, so that no countdown of the phase before goes on writing in it.
    phaseLine.remove();
    phaseLine = eventPanels::newPhaseLine(phasePlate);
    // The callback makes the same swap as an open phase does above, so the way in can appear
    // without another call of this method.
    eventPanels::showShutPhase(phaseLine, status, whileShown([this] {
                                   phasePlate->setVisible(false);
                                   goButton->setVisible(true);
                               }));
}

// The sound and the checks wait for the answer, so a press whose request brings none changes
// nothing here.
void HuntView::enter()
{
    model().reqEnterFight(
        enemyHunts::IntoType::fromMain, whileShown([this] {
            gMusic().playEffect("button");
            const auto schedule = model().schedule();
            // Checked after the answer, as the hours may run out while the request is under way. A
            // missing schedule does not bar the way by itself, and the comparison is strict: an
            // `aEnd` equal to the current second still lets the player in.
            if (model().getTimeStatus().state != eventPhase::Daily::inHours ||
                (schedule && schedule->aEnd < timelib::getCurTime())) {
                gUI::showTextOption({.parent = this, .text = "Событие завершено", .showType = gUI::ShowType::okAlone});
                return;
            }
            // The hub becomes a child of this view and works on the same model, whose state the
            // request has just renewed.
            add<SearchHub>(model());
        }));
}

// Holds just the three large pictures of the entrance; the boss's figure and the phase plate are
// not among them.
std::vector<std::string> entryPictures()
{
    return {std::string(entryBackdrop), std::string(entryPicture), std::string(detailsPanel)};
}

// Needs neither a view nor a model, so it can run before the screen is created, which is when it
// helps.
void prepareEntry()
{
    renderer().prepareAhead(entryPictures());
}

} // namespace enemyHunt
