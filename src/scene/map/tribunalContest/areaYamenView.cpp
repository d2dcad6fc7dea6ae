/*
 * Builds the contest hall and keeps it in step with the schedule. The first showing and every
 * rebuild go through createMultiMainView(), which takes the duel state and the schedule, makes the
 * frame, checks the time and then lets fill() draw the part that depends on them. A check each
 * second redraws that part when fighting ends, and once the contest is over it shows a dialog that
 * leads to the home scene. What must happen once per visit, such as opening the details, hangs on
 * flags in the model, which a rebuild does not reset.
 */
#include "scene/map/tribunalContest/areaYamenView.hpp"

#include "gamelib/chat/chat.hpp"
#include "gamelib/crossServer/activeDetails.hpp"
#include "gamelib/crossServer/rankViews.hpp"
#include "gamelib/crossServer/resultBanner.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/duelFlow/hallPanel.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "rules/crossServer.hpp"
#include "rules/servantDuelCommands.hpp"
#include "scene/active/crossRank/api.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace tribunalContest {
namespace {

using duelFlow::duelArt;
using duelFlow::HallState;

constexpr float figureY = 800, panelY = 450, bannerY = 240, hintY = 560;
/// Below the taller ranking of many servers.
constexpr float rankedDrop = 70;
constexpr float figureScale = 0.72f;
constexpr std::string_view homeScene = "home.homeView";

bool isStanding(HallState state)
{
    return state == HallState::waiting || state == HallState::accepted;
}

// Null when the scene was opened without the hub. create() turns back in that case, so the code
// that runs after it dereferences the result without a check.
std::shared_ptr<crossServer::CrossRankModel> hubModel(const AreaYamenViewModel& model)
{
    return model.params<crossRank::ContestParams>().model;
}

/// The contest of a server's players and the tournament of whole servers.
std::string_view contestName(const AreaYamenViewModel& model)
{
    return model.activeType() == servantDuel::duelContestType ? "Конкурс трибунала" : "Турнир трибунала";
}

} // namespace

void AreaYamenView::create()
{
    // The contest lives on the hub's model; opened without it, as by a link, it goes to the hub.
    if (!hubModel(model()))
        return toHub();
    gMusic().rePlayBGM("yamen");
    // The day's cases, warrants and series come with the entry, which a new day gives anew; the details, shown at the
    // visit's start, stay shut.
    gFunc::everyDay(this, [this] { model().reqEnter(whileShown([this] { createMultiMainView(); })); });
    createMultiMainView();
    // Offered only here and not in createMultiMainView(), so a rebuild of the hall does not open
    // the award again.
    if (model().counters().lastCombo > 0 && model().isRewardUnclaimed())
        duelFlow::createComboAwardView(*this, model().counters().lastCombo);
}

// Discards the whole hall and builds it anew. A change of the duel state needs this and not just
// fill(), because fill() draws from the builtState taken here.
void AreaYamenView::createMultiMainView()
{
    builtState = model().getState();
    if (model().isPlayer && isStanding(builtState))
        gMusic().playEffect("weiwu");
    // The time checks and the countdown all use this copy until the next build; without a
    // configured schedule it is a default one.
    schedule = model().getRankActiveConfig().value_or(ActiveTimeDetail{});
    mainGroup.remove();
    mainGroup = newGroup(this);
    mainGroup->setName("contestHall");
    // The new group would otherwise lie above whatever is already open on this view.
    mainGroup->toBack();
    ui::newMaskLayer(mainGroup);
    const int type = model().activeType();
    gUI::createScreenFrame({.parent = mainGroup,
                            .text = std::string(contestName(model())),
                            .path = duelArt("contest.jpg"),
                            .onClose = [this] { toHub(); }});
    gUI::sceneJump(mainGroup, duelFlow::duelLevel::hall, [this] {
        gMusic().playEffect("button");
        toHub();
    });
    gUI::createIconButton({.parent = mainGroup,
                           .name = "details",
                           .text = "Детали",
                           .path = "assets/image/scene/multiListRank/other/details.png",
                           .x = 90,
                           .y = 1000,
                           .onRelease = [this] { openDetails(); }});
    if (type >= 201)
        multiUI::multiPersonalRank(
            {.parent = mainGroup, .model = *hubModel(model()), .activeType = type, .scoreList = model().aeraTotalInfo})
            ->setPosition(stageCenter.x, bannerY);
    content = newGroup(mainGroup);
    // Reset so that the check below judges the new content afresh. isClosed is not reset: the
    // closing dialog appears once per view, and after it a rebuild starts no timer.
    isFightingOver = false;
    isOverHandled = false;
    // Has to precede fill(), which reads isFightingOver. If fighting is already over, the check
    // fills the content itself, and the call below merely replaces the result.
    checkStatus();
    if (!isClosed)
        statusCheck = mainGroup->every(1000, [this] { checkStatus(); });
    fill();
    if (model().isShowDetails) {
        // Cleared before the details open, so a rebuild while they are shown does not open them a
        // second time.
        model().isShowDetails = false;
        openDetails([this, type] {
            if (type != servantDuel::duelContestType)
                return;
            // Until the details are first closed, fill() leaves the banner out, so its animation
            // plays here in full view. The holder is read from the member at that moment, so after
            // a redraw the banner lands in the current one.
            if (model().isFirstEnterYaMen && bannerHolder)
                addBanner(true);
            model().isFirstEnterYaMen = false;
        });
    }
}

void AreaYamenView::checkStatus()
{
    const Seconds now = timelib::getCurTime();
    // With aEnd at 1000 and shownUntil at 1600, nothing happens at 999, fighting is over from 1000
    // to 1600, and the contest closes from 1601. At 1600 both conditions hold, and this branch
    // wins by returning.
    if (schedule.aEnd <= now && now <= schedule.shownUntil) {
        isFightingOver = true;
        model().isActiveOver = true;
        // The check comes here each second until the contest closes, but the content is redrawn
        // only the first time.
        if (!std::exchange(isOverHandled, true) && content)
            fill();
        return;
    }
    // The flag is set as it is tested, so the dialog cannot be stacked by a later check.
    if (schedule.shownUntil <= now && !std::exchange(isClosed, true)) {
        statusCheck.cancel();
        gUI::showTextOption({.text = fmt::format("{} уже завершён", contestName(model())),
                             .showType = gUI::ShowType::okAlone,
                             .okListener = [] { gFunc::gotoScene(homeScene); }});
    }
}

// Draws everything that differs between a running and a finished fight. It clears the content
// first, so it can be called repeatedly; bannerHolder is a child of the content and is made anew
// each time.
void AreaYamenView::fill()
{
    content->removeChildren();
    if (model().isPlayer) {
        // For these types the servant moves from 800 to 870 and the panel from 450 to 520, which
        // leaves room for the ranking.
        const float drop = model().activeType() >= 201 ? rankedDrop : 0;
        if (builtState != HallState::noServant && model().counters().ownServantID > 0 && !isFightingOver)
            duelFlow::hallServant(
                *this,
                {.parent = content, .state = builtState, .at = {stageCenter.x, figureY + drop}, .scale = figureScale});
        duelFlow::addVisitsButton(*this, content, {660, 1000});
        if (!isFightingOver)
            duelFlow::hallPanel(*this, content, stageCenter.x, panelY + drop);
    }
    // Exactly one of the two panels is shown: a participant has the hall's panel while fighting
    // runs, and everyone else, or everyone after the end, has the hint.
    if (!model().isPlayer || isFightingOver)
        addHintPanel();
    bannerHolder = newGroup(content, stageCenter.x, bannerY);
    // On later builds the banner is put up without its animation, which belongs to the first
    // closing of the details.
    if (!model().isFirstEnterYaMen && model().activeType() == servantDuel::duelContestType)
        addBanner(false);
    multiUI::chatSystem({.parent = content,
                         .activeType = model().activeType(),
                         .areaType = model().areaType,
                         .at = {stageCenter.x, 1130}});
    duelFlow::noticeBoard(*this, content, [this] { createMultiMainView(); });
}

void AreaYamenView::addHintPanel()
{
    const auto panel = gUI::createPlate({.parent = content,
                                         .name = "hint",
                                         .kind = gUI::PlateKind::panel,
                                         .width = 690,
                                         .height = 250,
                                         .x = stageCenter.x,
                                         .y = hintY});
    // At `aEnd` itself fighting is over, and the hint names the winner.
    const bool isRunning = timelib::getCurTime() < schedule.aEnd;
    const auto [first, second] = model().getNoEntryHint(isRunning ? 2 : 1);
    const auto countdown =
        ui::newStrokeText({.parent = panel, .name = "countdown", .size = 26, .color = gColor::deepYellow, .y = -70});
    // Compares the time on each tick, so the label goes over from the end of fighting to the time
    // left for rewards without a redraw. With aEnd at 1000 and shownUntil at 1600, it counts 100
    // at 900 and 400 at 1200.
    const auto show = [countdown, this] {
        const Seconds now = timelib::getCurTime();
        countdown->setText(now <= schedule.aEnd
                               ? std::string(eventKit::endCountdownText) + timelib::format(schedule.aEnd - now)
                               : "До получения награды осталось: " + timelib::format(schedule.shownUntil - now));
    };
    show();
    countdown->every(1000, show);
    ui::newStrokeText({.parent = panel, .name = "hint1", .text = first, .size = 22, .fitWidth = 640, .y = 5});
    ui::newStrokeText({.parent = panel,
                       .name = "hint2",
                       .text = second,
                       .size = 22,
                       .color = gColor::green,
                       .fitWidth = 640,
                       .y = 60});
}

void AreaYamenView::addBanner(bool isPlay)
{
    // The holder may already carry a banner, which the new one replaces.
    bannerHolder->removeChildren();
    multiUI::createResultAnimation({.parent = bannerHolder,
                                    .data = model().aeraTotalInfo,
                                    .areaType = model().areaType,
                                    .isEnd = isFightingOver,
                                    .isPlay = isPlay});
}

void AreaYamenView::openDetails(Callback<> onClosed)
{
    // Needs the hub's model, which create() has checked. An empty onClosed is the case of the
    // details button; the visit's first opening passes the step that plays the banner.
    multiUI::createActiveDetails({.parent = this,
                                  .model = *hubModel(model()),
                                  .activeType = model().activeType(),
                                  .isPlayer = model().isPlayer,
                                  .areaRank = model().getAreaRank(),
                                  .onClosed = std::move(onClosed)});
}

void AreaYamenView::toHub()
{
    gFunc::gotoScene(crossRank::hubSceneName);
}

} // namespace tribunalContest
