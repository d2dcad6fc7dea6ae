/*
 * Builds the entry screen and keeps it in step with the clock. create() lays out the widgets, then
 * refreshActivityType() shows either the enter button or the plate with the phase line; it runs
 * again at the model's time boundaries, from the phase line's callback and when the grid reports
 * its end. enter() sends the request for the tomb, and openGrid() then puts the grid on this view.
 * The refreshes work through stored handles, so the widgets must be made before the first of them.
 */
#include "gamelib/tomb/tombView.hpp"

#include "data/storageData.hpp"
#include "engine/display/image.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/eventPanels/entryLines.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/tomb/digGrid.hpp"
#include "gamelib/tomb/tombRanking.hpp"
#include "gamelib/tomb/tombRules.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/timelib.hpp"
#include "rules/tombs.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace tomb {
namespace {

/// Set once a participant has seen the tomb fall in, until an entry screen finds the event over.
constexpr StoredKey firstVisit{Shelf::data, "isFirstImperial"};
constexpr float detailsTop = 660;
constexpr std::string_view detailsPanel = "assets/tomb/detailsPanel.png";
/// The window on the entrance, and how far down the entrance its foot lies.
constexpr Size entranceViewSize{710, 400};
constexpr float entranceViewBottom = 630;
constexpr float detailsWidth = 640;
constexpr float passWidth = 630;
/// From the heading's middle to the first line's top.
constexpr float detailsBelowHeading = 40;
/// From the story's title to the dates' top, below the story.
constexpr float storyScheduleTop = 236;
/// Wide enough for "Рейтинговые награды" at the buttons' own size.
constexpr float footButtonWidth = 270;

} // namespace

int TombView::level() const
{
    return entryLevel;
}

void TombView::leave()
{
    gUI::homeORmap();
}

void TombView::create()
{
    gMusic().rePlayBGM("imperial");
    const TombVariant& variant = model().variant;
    if (variant.group.isCross)
        gReq::resetKuafu();
    const auto frame = gUI::createScreenFrame({.parent = this,
                                               .text = variant.title,
                                               .path = std::string(vaultPicture),
                                               .rules = rulesOf(variant.group.isCross),
                                               .ruleStyle = 19,
                                               .onClose = gUI::homeORmap});
    const auto content = frame->content;
    addEntranceView(content);
    phasePlate = content->add<Group>();
    phasePlate->setPosition({stageCenter.x, 560});
    newImageRect(phasePlate, "assets/tomb/phasePlate.png", {520, 56});
    phaseLine = eventPanels::newPhaseLine(phasePlate);
    const auto button = gUI::createCommonButton({.parent = content,
                                                 .name = "enter",
                                                 .text = "Войти в гробницу",
                                                 .width = 300,
                                                 .height = 80,
                                                 .x = stageCenter.x,
                                                 .y = 470,
                                                 .onRelease = [this] { enter(); }});
    animations::breathingScale(button, {.showScale = 1.05f, .hideScale = 0.95f});
    enterButton = button;
    addDetails(content);
    // Decided once, while the screen is built: the shop button is not added later if the player
    // becomes a participant with the screen open.
    if (model().isPlayer())
        gUI::createCommonButton({.parent = content,
                                 .name = "shop",
                                 .text = "Лавка события",
                                 .btnType = gUI::Btn::jade,
                                 .width = footButtonWidth,
                                 .x = 200,
                                 .y = 1230,
                                 .onRelease = [this] { model().openShop({}); }});
    const auto rewards = gUI::createCommonButton({.parent = content,
                                                  .name = "rewards",
                                                  .text = "Рейтинговые награды",
                                                  .btnType = gUI::Btn::gold,
                                                  .width = footButtonWidth,
                                                  .x = 550,
                                                  .y = 1230,
                                                  .onRelease = [this] { openRewards(); }});
    rewardsButton = rewards;
    // Until this call both the enter button and the plate are visible, so it has to follow the
    // creation of both.
    refreshActivityType();
    // The day's hours begin and end, and the event ends, while the door is open.
    gFunc::atEachBoundary(this, [this] { return model().nextChange(); }, [this] { refreshActivityType(); });
    refreshRedImg();
    // The grid's pictures are requested while the player is still on this screen, ahead of their
    // first use.
    renderer().prepareAhead(gridPictures(variant, model().isPlayer()));
}

void TombView::addEntranceView(Handle<Group> content)
{
    // A window on the grid's own entrance, whose pictures are thus decoded before the grid opens.
    const auto view = newContainer(content, entranceViewSize, stageCenter.x, 335);
    // The shift puts the stage's middle at the window's middle and the entrance's foot on the
    // window's lower edge: 400 / 2 - 630 = -430, so a point at 630 lands at 200, half the window's
    // height below its centre.
    createEntrance(newGroup(view, -stageCenter.x, entranceViewSize.height / 2 - entranceViewBottom));
}

void TombView::addDetails(Handle<Group> content)
{
    const TombVariant& variant = model().variant;
    const auto schedule = model().schedule();
    float y = detailsTop;
    // The panel's middle lies at 660 + 180 = 840; being 420 high, it runs from 630 to 1050, and
    // the text starts 30 inside it.
    newImageRect(content, std::string(detailsPanel), {690, 420}, stageCenter.x, detailsTop + 180);
    // The local tomb fills the panel with its story and dates; the servers and the pass concern
    // only the tomb across servers.
    if (!variant.group.isCross) {
        addStory(content, y);
        return;
    }
    ui::newText({.parent = content,
                 .text = "Детали события: ",
                 .size = 28,
                 .color = gColor::golden,
                 .isBold = true,
                 .x = 50,
                 .y = y,
                 .anchor = anchor::left});
    // The first line's top is at 660 + 40 = 700. The same `lines` goes through the calls below, so
    // their order is the order on the screen.
    eventPanels::DetailLines lines(content, {50, y + detailsBelowHeading}, detailsWidth);
    eventPanels::addServersLine(lines,
                                {.label = "Участвующие серверы: ", .servers = model().servers(), .separator = ", "});
    // Without a schedule only the dates and hours drop out; the pass line still follows.
    if (schedule)
        eventPanels::addScheduleLines(lines, {.schedule = *schedule,
                                              .datesLabel = "Время проведения события: ",
                                              .hoursLabel = "Часы проведения: ",
                                              .hours = timelib::formatHours(schedule->pStart, schedule->pEnd),
                                              .color = gColor::green});
    eventPanels::addPassLine(lines, {.passItem = model().passItem(),
                                     .isPlayer = model().isPlayer(),
                                     .lacking = "»: участвовать в событии нельзя",
                                     .width = passWidth});
}

// With `y` at 660 the story starts at 690 and the dates at 660 + 236 = 896. These distances are
// fixed and do not follow the text's height, so a story taller than about 200 would run into the
// dates.
void TombView::addStory(Handle<Group> content, float y)
{
    ui::newText({.parent = content,
                 .name = "storyTitle",
                 .text = "Охрана могил императоров",
                 .size = 28,
                 .color = gColor::golden,
                 .isBold = true,
                 .x = stageCenter.x,
                 .y = y});
    ui::newText({.parent = content,
                 .name = "story",
                 .text = "Землетрясение раскололо своды древней гробницы, и вокруг неё уже рыщут грабители. Государь "
                         "повелевает вам взять их под стражу, раскопать завалы и доставить уцелевшие сокровища в "
                         "казну. Верных слуг ждёт щедрая награда.",
                 .size = 22,
                 .width = 650,
                 .x = 50,
                 .y = y + 30,
                 .anchor = anchor::topLeft});
    const auto schedule = model().schedule();
    // The story stands on its own when there is no schedule to show.
    if (!schedule)
        return;
    eventPanels::DetailLines lines(content, {50, y + storyScheduleTop}, detailsWidth);
    eventPanels::addScheduleLines(lines, {.schedule = *schedule,
                                          .datesLabel = "Время проведения события: ",
                                          .hoursLabel = "Часы проведения: ",
                                          .hours = timelib::formatHours(schedule->pStart, schedule->pEnd),
                                          .color = gColor::yellow});
}

// Reads the status once and sets the button, the plate and the line from it, so the three agree
// with each other. It may be called repeatedly, because it replaces the phase line instead of
// adding another.
void TombView::refreshActivityType()
{
    phaseTimer.cancel();
    const auto status = model().getTimeStatus();
    using enum eventPhase::Daily;
    enterButton->setVisible(status.state == inHours);
    phasePlate->setVisible(status.state != inHours);
    // A line of its own, so that no countdown of the phase before goes on writing in it.
    phaseLine.remove();
    phaseLine = eventPanels::newPhaseLine(phasePlate);
    // The callback leads back here, so the end of one phase brings up the next without the screen
    // being reopened.
    eventPanels::showShutPhase(phaseLine, status, whileShown([this] { refreshActivityType(); }));
    // Clearing the mark lets a participant's first entry into the next event play the collapse
    // again.
    if (status.state == over)
        storageData().set(firstVisit, 0);
}

// Checks the time afresh, because the button shows only what the last refresh found. The grid
// opens from the request's success callback, never directly from the tap.
void TombView::enter()
{
    const auto schedule = model().schedule();
    // The daily state and the end of the event are tested separately; without a schedule the state
    // alone decides.
    if (model().getTimeStatus().state != eventPhase::Daily::inHours ||
        (schedule && timelib::getCurTime() > schedule->aEnd)) {
        gUI::showTextOption({.text = "Событие завершено", .showType = gUI::ShowType::okAlone});
        enterButton->setVisible(false);
        return;
    }
    // Both callbacks hold a copy of the shield, the failure one for no other purpose, so touches
    // stay blocked until the request is done with them.
    const Guard shield = ui::touchShield("tombEntry");
    model().reqIntoImperial(whileShown([this, shield] { openGrid(); }), [shield](const Value&) {});
}

void TombView::openGrid()
{
    add<DigGrid>(DigGridOptions{.model = model(), .onEnded = whileShown([this] { refreshActivityType(); })});
    // The collapse is for participants only, and once per event. A missing mark reads as 0, which
    // counts as not yet seen.
    if (!model().isPlayer() || storageData().get(firstVisit).int32Or(0) != 0)
        return;
    // Marked and saved before the effect starts, so that closing the game halfway through does not
    // bring it back at the next entry.
    storageData().set(firstVisit, 1);
    storageData().save(firstVisit.shelf);
    gMusic().playEffect("collapse");
    // The empty callback owns a copy of the shield and thus keeps touches blocked while the
    // collapse holds on to it.
    const Guard shield = ui::touchShield("tombCollapse");
    createCollapse(ui::layers().popups, [shield] {});
}

void TombView::refreshRedImg()
{
    // The list passed to the callback is ignored: the dot follows getRed(), which is read from the
    // model only after the answer has come.
    model().reqEnterAwardList(whileShown(
        [this](const std::vector<eventKit::BoardRecord>&) { gUI::setRedDot(rewardsButton, model().getRed()); }));
}

void TombView::openRewards()
{
    // The panel is built inside the callback, so its bands and pass texts are read from the model
    // after the award list has arrived. Without a schedule nothing opens.
    model().reqEnterAwardList(whileShown([this](const std::vector<eventKit::BoardRecord>&) {
        const auto schedule = model().schedule();
        if (!schedule)
            return;
        TombModel& tomb = model();
        const TombVariant& variant = tomb.variant;
        // The 1 and 2 are the board numbers under which bands are read and rewards claimed. The
        // boards and reqRecords refer to the model itself, so it must live as long as the panel.
        // Closing the panel asks for the list again, since a claim may have changed the dot.
        eventKit::openRewardPanel({.boards = {rewardBoard(tomb, 1), rewardBoard(tomb, 2), killBoard(tomb)},
                                   .reqRecords = [&tomb](auto onDone) { tomb.reqEnterAwardList(std::move(onDone)); },
                                   .schedule = *schedule,
                                   .phases = variant.group.phases,
                                   .dotsOnTabs = true,
                                   .onClosed = whileShown([this](bool) { refreshRedImg(); })});
    }));
}

// Keep this in step with the large pictures create() draws; one missing here would not be readied
// by prepareEntry().
std::vector<std::string> entryPictures()
{
    return {std::string(vaultPicture), std::string("assets/tomb/entrance.jpg"), std::string(detailsPanel)};
}

// Call this before the screen opens: create() itself readies only the grid's pictures.
void prepareEntry()
{
    renderer().prepareAhead(entryPictures());
}

} // namespace tomb
