/*
 * Plays out a battle whose outcome is already known when the scene is built. The constructor works
 * out what each side has left, sets up the field and the versus panel, and starts both after a
 * short pause. The field reports its progress to the panel, so the soldier counts fall in step
 * with the figures. The caller's callback is handed to the field's animation.
 */
#include "scene/map/dailyWaves/battleScene.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/battle/soldierBattle.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "ui/gColor.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace dailyWaves {
namespace {

constexpr Size fieldSize{722, 900};
/// In the window on the field, below its horizon.
constexpr Rect armiesArea{-410, -180, 410, 460};
constexpr float fieldY = -115;
// The upper edge of the field: -115 - 450 = -565.
constexpr float headingY = fieldY - fieldSize.height / 2;
constexpr float versusY = 475;
constexpr int groundCount = 6;
constexpr int progressCircles = 8;
constexpr Millis popInTime = 200;

/// The first six enemies lead troops of their own, but for the second, who has no sheet.
int troopsOf(int npcID)
{
    // From 7 upwards all enemies share the last kind: 3 gives 3, 12 gives 7, while 2 falls back to
    // 1.
    constexpr int lastKind = 7;
    return npcID == 2 ? 1 : std::min(npcID, lastKind);
}

} // namespace

BattleScene::BattleScene(const Clash& clash, const Outcome& outcome, Callback<> onFought)
    : Popup({.closesOnBack = false})
{
    setName("battleScene");
    const Enemy& enemy = clash.enemy;
    const bool isWin = outcome.isWin();
    // One side ends at 0. On a win the player keeps the count in the user model; on a loss the
    // enemy keeps rivalLeft.
    const Amount mineLeft = isWin ? userModel().soldier : 0;
    const Amount enemyLeft = isWin ? 0 : outcome.rivalLeft;

    const auto window = newContainer(panel, fieldSize, 0, fieldY);
    // Waves start at 1 and the grounds repeat after six: wave 6 gives picture 6, and wave 7 gives
    // (7 - 1) % 6 + 1 = 1.
    newImage(window, fmt::format("assets/image/battle/field/{}.jpg", (clash.wave - 1) % groundCount + 1), 0, 70);
    // Shares the window's centre and is 8 larger each way, so it stands out by 4 on every side.
    ui::newSprite9Image({.parent = panel,
                         .path = wavesArt("frame"),
                         .width = fieldSize.width + 8,
                         .height = fieldSize.height + 8,
                         .y = fieldY});
    addHeading();

    const auto versus = battle::createVersusPanel(
        {.parent = panel,
         .player = clash.player,
         .enemy = {enemy.name, fmt::format("Волна {}", clash.wave), enemy.npcPower, enemy.soldier},
         .npcID = enemy.npcID,
         .fullBar = enemy.soldier,
         .shortensEnemySoldiers = true,
         .y = versusY});
    // The progress callback holds copies of the panel's handle and both final counts, as it runs
    // after the constructor's locals are gone.
    const auto field = battle::createSoldierBattle(
        {.parent = window,
         .figures = battle::getRoleFigure({.mine = clash.player.soldiers,
                                           .enemy = enemy.soldier,
                                           .enemyKind = troopsOf(enemy.npcID),
                                           .tierSoldiers = userModel().soldier}),
         .style = battle::expeditionStyle,
         .area = armiesArea,
         .onProgress = [=](double share) { versus->countDown(mineLeft, enemyLeft, share); }});
    // Waits for the popup to appear before anything moves. The versus panel and the field start in
    // the same step, so neither runs ahead.
    after(popInTime, [=] {
        versus->showVersus();
        field->showAnimations(isWin, onFought);
    });
}

void BattleScene::addHeading()
{
    gUI::createPlate({.parent = panel,
                      .text = "Начать сражение",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 30,
                      .width = 400,
                      .height = 62,
                      .y = headingY});
    // Lies at -565 + 68 = -497, over the upper part of the field.
    const auto strip = gUI::createPlate(
        {.parent = panel, .kind = gUI::PlateKind::pill, .width = 330, .height = 46, .y = headingY + 68});
    layout::Objects circles;
    for (int index = 0; index < progressCircles; ++index) {
        const auto circle = newCircle(strip, {}, 12, index == 0 ? gColor::orange : gColor::lacquer);
        circle->setStroke(gColor::goldLine, 2);
        circles.emplace_back(circle);
    }
    // The circles are all made at one point and only this call spreads them, so it has to follow
    // the loop.
    layout::row(circles, {.gap = 14});
}

} // namespace dailyWaves
