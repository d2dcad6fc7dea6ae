/*
 * Runs the capital's screen, with one map level at the back and popups over it. Moving to another
 * level asks the model for its map, closes a pair of doors, builds the level behind them and opens
 * them again. When the capital has been read anew, open parts are told through `renewed`, and a
 * settlement waiting in the model is then shown unless it has been already.
 */
#include "scene/home/capital/battlefieldView.hpp"

#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "scene/home/capital/capitalLevel.hpp"
#include "scene/home/capital/holdingsPopup.hpp"
#include "scene/home/capital/houseDetail.hpp"
#include "scene/home/capital/settlementView.hpp"
#include "scene/home/capital/teamFightView.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"

namespace capital {
namespace {

constexpr Millis doorTime = 400, doorFade = 200;

/// Entering an institute has its sound; the overview has none.
std::string_view levelSound(Kind kind)
{
    // A residence leaves the switch and gives an empty name, which changeHouseType takes as no
    // sound.
    switch (kind) {
    case Kind::culture: return "battleShu";
    case Kind::politics: return "weiwu";
    case Kind::trade: return "battleShang";
    case Kind::residence: break;
    }
    return {};
}

} // namespace

void BattlefieldView::create()
{
    // Back does nothing here, over the capital's dialogs too: the screen is left by the overview's exit.
    gUI::holdBack(this);
    gMusic().rePlayBGM("college");
    createMainView({});
    // The residences' plunders and the servants' dispatches start anew at midnight, and the capital is read anew
    // after an item's use lost its answer.
    gFunc::everyDay(this, [this] { model().reqRenew(whileShown([this] { showRenewed(); })); });
    model().reread.connect(this, [this] { showRenewed(); });
}

void BattlefieldView::showRenewed()
{
    // Comes first, so that what stands open is told to redraw before a settlement is laid over it.
    renewed.emit();
    openSettlementOnce();
}

void BattlefieldView::createMainView(const LevelOptions& options)
{
    if (level)
        level.remove();
    level = add<CapitalLevel>(*this, options);
    // Added last, the new level would cover popups that are still open, so it goes behind them.
    level->toBack();
}

void BattlefieldView::changeHouseType(Kind kind)
{
    // The doors start once the map has been answered, so the old level stays in view during the
    // wait.
    model().reqMap(
        kind, {1, 1}, whileShown([this, kind] {
            const auto doors = newGroup(this, 0, 0);
            doors->setName("doors");
            ui::newMaskLayer(doors, 0.1f);
            // A leaf is half the stage wide and placed by its centre. On a stage 720 wide the left
            // one moves from -180 to 180 and the right one from 900 to 540, so they meet at 360.
            const auto left = newImageRect(doors, art::path("doorLeft"), {stageSize.width / 2, stageSize.height},
                                           -stageSize.width / 4, stageCenter.y);
            const auto right = newImageRect(doors, art::path("doorRight"), {stageSize.width / 2, stageSize.height},
                                            stageSize.width * 1.25f, stageCenter.y);
            gMusic().playEffect("openDoor");
            left->tween({.x = stageSize.width / 4, .time = doorTime});
            // Both leaves take the same time, so the end of this one stands for both.
            right->tween({.x = stageSize.width * 0.75f, .time = doorTime, .onComplete = [this, doors, kind] {
                              doors.remove();
                              createMainView({.kind = kind});
                              // The second pair starts where the first one stopped, which hides
                              // the change of level behind it.
                              const auto opening = newGroup(this, 0, 0);
                              opening->setName("doors");
                              ui::newMaskLayer(opening, 0.1f);
                              const auto leftLeaf =
                                  newImageRect(opening, art::path("doorLeft"), {stageSize.width / 2, stageSize.height},
                                               stageSize.width / 4, stageCenter.y);
                              const auto rightLeaf =
                                  newImageRect(opening, art::path("doorRight"), {stageSize.width / 2, stageSize.height},
                                               stageSize.width * 0.75f, stageCenter.y);
                              gMusic().playEffect("openDoor");
                              // Waits 200 ms and fades for 200, so the fade ends together with the
                              // 400 ms slide.
                              for (const auto& leaf : {leftLeaf, rightLeaf})
                                  leaf->tween({.alpha = 0, .time = doorFade, .delay = doorFade});
                              leftLeaf->tween({.x = -stageSize.width / 4, .time = doorTime});
                              rightLeaf->tween(
                                  {.x = stageSize.width * 1.25f, .time = doorTime, .onComplete = [opening, kind] {
                                       // The mask is a child of this group and goes with it, so it
                                       // covers the new level no longer than the doors do.
                                       opening.remove();
                                       if (const auto sound = levelSound(kind); !sound.empty())
                                           gMusic().playEffect(sound);
                                   }});
                          }});
        }));
}

void BattlefieldView::openHouseDetail(const BuildingRef& building, Callback<> onClosed)
{
    const auto popup = add<HouseDetail>(*this, building);
    popup->onClosed = std::move(onClosed);
}

void BattlefieldView::openHoldings(Callback<> onClosed)
{
    add<HoldingsPopup>(*this, std::move(onClosed));
}

void BattlefieldView::openSettlementOnce()
{
    if (model().settlementAwards.empty() || model().isShowAward)
        return;
    // Set before the view is added, so a further showRenewed finds it true and opens no second
    // settlement.
    model().isShowAward = true;
    add<SettlementView>(*this);
}

void BattlefieldView::openTeamFight(const BuildingRef& building, std::string enemyName, int enemyArea)
{
    add<TeamFightView>(*this, building, std::move(enemyName), enemyArea);
}

} // namespace capital
