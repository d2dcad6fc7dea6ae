/*
 * Draws the arena's main screen from what the entry request left in the model, then asks for the
 * player's own standing and adds the reward section when that answer arrives. Both arenas run
 * through the same code and differ by the Variant and characters picked for the model's kind. The
 * participate button chooses the next screen from the event's phase. The reward section is kept in
 * a handle, so that a side backed on another screen can be shown here without building the screen
 * again.
 */
#include "scene/map/ring/ringView.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/eventPanels/entryLines.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"
#include "scene/map/ring/contestScreen.hpp"
#include "scene/map/ring/facing.hpp"
#include "scene/map/ring/finalStandings.hpp"
#include "scene/map/ring/rewardSection.hpp"
#include "scene/map/ring/ringArt.hpp"
#include "scene/map/ring/ringTexts.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace ring {
namespace {

constexpr float figureY = 430;
constexpr float sideX = 190;
constexpr float namePlateY = 640;
constexpr float timeLineY = 690;
constexpr Rect linesArea{10, 664, 740, 836};
constexpr Rect detailsArea{24, 748, 726, 832};
// With the numbers above this is x = 24 + 80 = 104 and y = 832 - 18 = 814, inside the lower left
// part of the details window.
constexpr Point moreDetailsAt{detailsArea.left + 80, detailsArea.bottom - 18};
constexpr float serversY = 1262;
constexpr Rect bottomPlate{10, 842, 740, 1225};
constexpr Rect serversArea{24, 1232, 500, 1310};

std::string serversText(int activeType)
{
    // The table may have no row for the type; the label is then built from an empty list instead
    // of a null row.
    const auto* row = serverData().tables().find<MultiAreaConfigRow>(activeType);
    return "Участвующие серверы: " + eventPanels::serverLabels(row ? row->areaList : std::vector<int>{}, ", ");
}

} // namespace

void RingView::create()
{
    gReq::resetKuafu();
    createMainView();
}

// Needs a finished entry: the kind, names, schedule and character ids all come from it. The
// background is added first, so that the pieces added after it lie on top.
void RingView::createMainView()
{
    const Variant& variant = variantOf(model().kind());
    gMusic().rePlayBGM(variant.music);
    newImageRect(this, artPath(variant.background, ".jpg"), stageSize, stageCenter.x, stageCenter.y);
    newImage(this, artPath("topPanel"), stageCenter.x, 64);
    newImage(this, artPath(variant.title), stageCenter.x, 64);
    const auto help = newImage(this, "assets/image/widget/helpArena.png", 60, 64);
    gFunc::setTap(help, [this] { createRulesView(); }, {.name = "help"});
    gUI::createRoundButton({.parent = this, .x = stageSize.width - 50, .y = 64, .onRelease = [this] { leave(); }});
    addFigures();
    addLines();
    gUI::createPlate({.parent = this,
                      .name = "bottomPlate",
                      .kind = gUI::PlateKind::panel,
                      .width = bottomPlate.width(),
                      .height = bottomPlate.height(),
                      .x = bottomPlate.center().x,
                      .y = bottomPlate.center().y});
    gUI::createCommonButton({.parent = this,
                             .name = "participate",
                             .text = "Участвовать",
                             .width = 200,
                             .x = stageSize.width - 130,
                             .y = serversY,
                             .onRelease = [this] { participate(); }});
    // The backed side, the winner and the player's place come only with this answer, so the reward
    // section waits for it while the rest of the screen already stands.
    model().reqMain(whileShown([this] { createRewardView(); }));
}

void RingView::createRulesView()
{
    gUI::Rules rules;
    for (const RuleEntry& entry : rulesOf(model().kind()))
        rules.push_back({std::string(entry.heading), std::string(entry.text)});
    gUI::systemRules(rules, levels::rules);
}

void RingView::createRewardView()
{
    // Until this runs the handle is empty, which refreshTeamInfo has to allow for.
    rewards = add<RewardSection>(model(), *this);
}

void RingView::addFigures()
{
    const Variant& variant = variantOf(model().kind());
    for (const int team : {1, 2}) {
        // Team 1 stands 190 from the left edge and team 2 the same distance from the right edge;
        // the figure and its name plate share this x.
        const float x = team == 1 ? sideX : stageSize.width - sideX;
        const auto figure = getDirectionRole({.parent = this,
                                              .kind = model().kind(),
                                              .id = model().characterOf(team),
                                              .directionNow = team == 1 ? Stand::left : Stand::right,
                                              .scaleX = variant.figureScale,
                                              .scaleY = variant.figureScale,
                                              .x = x,
                                              .y = figureY});
        figure->setName(fmt::format("side{}", team));
        createNamePlate(this, model().nameOf(team), x, namePlateY);
    }
    const auto versus = newImage(this, artPath("versus"), stageCenter.x, figureY);
    animations::upDownAction(versus);
}

void RingView::addLines()
{
    const Variant& variant = variantOf(model().kind());
    const ActiveTimeDetail& schedule = model().activeTimeConfig;
    gUI::createPlate({.parent = this,
                      .kind = gUI::PlateKind::shade,
                      .width = linesArea.width(),
                      .height = linesArea.height(),
                      .x = linesArea.center().x,
                      .y = linesArea.center().y});
    ui::newText({.parent = this,
                 .name = "eventTime",
                 .texts = {{"Время проведения события: ", gColor::golden},
                           {timelib::formatPeriod(schedule.aStart, schedule.aEnd)}},
                 .size = 22,
                 // A period across a new year names both years and runs longer.
                 .fitWidth = linesArea.width() - 24,
                 .x = stageCenter.x,
                 .y = timeLineY});
    // The window is 702 wide and 84 high, too low for the whole text, so caption and body are put
    // into its scrolling content and move together.
    const auto details = newScrollView(this, {.area = detailsArea});
    ui::newText({.parent = details->content(),
                 .text = "Детали события: ",
                 .size = 20,
                 .color = gColor::golden,
                 .anchor = anchor::topLeft});
    // The body starts at x = 702 - 530 = 172, which leaves the left of the window to the caption.
    // Its four pieces form one text, so the names and the red limit wrap with the words around
    // them.
    ui::newText({.parent = details->content(),
                 .name = "details",
                 .texts = {{std::string(variant.detailsLead), gColor::gray1},
                           {model().name1 + " и " + model().name2, gColor::green},
                           {std::string(variant.detailsRule), gColor::gray1},
                           {std::string(variant.detailsLimit), gColor::red}},
                 .size = 20,
                 .width = 530,
                 .x = detailsArea.width() - 530,
                 .anchor = anchor::topLeft});
    // The details run on below their window, which an arrow under their caption turns.
    gUI::addScrollHint(details, moreDetailsAt);
    // The list of servers grows with the table row, so it scrolls in a box 476 wide; the text
    // wraps at 470 to stay inside it.
    const auto servers = newScrollView(this, {.area = serversArea});
    ui::newText({.parent = servers->content(),
                 .name = "servers",
                 .text = serversText(model().activeType),
                 .size = 20,
                 .color = gColor::grayYellow,
                 .width = 470,
                 .anchor = anchor::topLeft});
}

// The final standings are requested only while model().rank is empty. Once an answer has filled
// it, later taps open the standings from the stored result, whereas the contest lists are
// requested anew at each tap.
void RingView::participate()
{
    // The phase is worked out at the tap, not when the screen was built, so a screen left open
    // across the start or the end of the event still leads to the right place.
    switch (model().getTimeStatus().phase) {
    case Phase::notStarted: gUI::toast("Событие ещё не началось"); break;
    case Phase::running:
    case Phase::settling: model().reqRing(whileShown([this] { createContestView(); })); break;
    case Phase::other:
        if (model().rank)
            createFinalRankView();
        else
            model().reqFinalRank(whileShown([this] { createFinalRankView(); }));
        break;
    }
}

void RingView::createContestView()
{
    // The screen gets this view along with the model, which gives it the way back to
    // refreshTeamInfo.
    add<ContestScreen>(model(), *this);
}

// In participate this is reached only with model().rank filled, either from before or by
// reqFinalRank just ahead of its callback. Another caller should keep to that order.
void RingView::createFinalRankView()
{
    add<FinalStandings>(model());
}

void RingView::refreshTeamInfo()
{
    // The contest can be opened before the main answer has come. There is no section to refresh
    // then, and createRewardView will build it from the model as it stands at that time.
    if (rewards)
        rewards->refreshTeamInfo();
}

} // namespace ring
