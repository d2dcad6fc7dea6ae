/*
 * Shows an already decided trade as an animation: two mirrored boxes, each with a coin counter
 * running from the amount before to the amount after, above scales that tip to the winner. The
 * result is settled before this is built, so nothing here changes the run or the player record.
 * The caller passes the player's coins from before the trade, while the amount after is read from
 * the player record, which must therefore be up to date by then. The comparison of the two
 * starting amounts sets both the counting times and how the scales tip.
 */
#include "scene/map/dailyWaves/contest.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "scene/map/dailyWaves/postMarker.hpp"
#include "scene/map/dailyWaves/scales.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace dailyWaves {
namespace {

constexpr double clearMargin = 1.1;
constexpr float titleY = -560;
constexpr Size boxSize{290, 290};
constexpr Point boxAt{210, -330};
constexpr float pivotY = -20;

struct Trader {
    std::string name;
    Amount brains = 0;
    Amount moneyBefore = 0;
    Amount moneyAfter = 0;
    Millis countTime = 0;
};

// Fills one side's box from the same layout; the side only picks the name and the sign of the x
// offset. The emblem arrives as a child of the panel and is moved into the box before it is fitted
// and placed.
void addBox(Handle<Group> parent, Pan side, Handle<DisplayObject> emblem, const Trader& trader)
{
    const auto box = gUI::createPlate({.parent = parent,
                                       .name = side == Pan::left ? "mine" : "theirs",
                                       .kind = gUI::PlateKind::panel,
                                       .width = boxSize.width,
                                       .height = boxSize.height,
                                       .x = side == Pan::left ? -boxAt.x : boxAt.x,
                                       .y = boxAt.y});
    box->insert(emblem);
    emblem->shrinkToFit({160, 120});
    emblem->setY(-66);
    const float width = box->inner().width();
    ui::newText({.parent = box, .text = trader.name, .size = 26, .color = gColor::golden, .fitWidth = width, .y = 22});
    const auto addLine = [&](const char* caption, Amount amount, float y) {
        return gUI::createValueLine({.parent = box,
                                     .text = caption,
                                     .value = numlib::Y(amount),
                                     .width = width,
                                     .y = y,
                                     .anchor = anchor::center});
    };
    addLine("Интеллект: ", trader.brains, 64);
    const auto counter = addLine("Монеты: ", trader.moneyBefore, 100);
    // The end value is capped at resourceMax, so the counter never runs towards more than that.
    // The counter handle is captured by copy because the animation goes on after this function has
    // returned.
    animations::changeValue(
        counter, {.fromValue = static_cast<double>(trader.moneyBefore),
                  .toValue = static_cast<double>(std::min(trader.moneyAfter, resourceMax)),
                  .time = trader.countTime,
                  .onChange = [=](double coins) { counter->setValue(numlib::Y(static_cast<Amount>(coins))); }});
}

} // namespace

// The winner comes from isWin and not from the coins, so a side with fewer coins can win, and that
// is then narrow. Against a loser with 1000 coins, a winner with 1200 is clear and one with 1050
// is narrow.
Status getAnimationsStatus(bool isWin, Amount myLastMoney, Amount enemyMoney)
{
    const auto outweighs = [](Amount winner, Amount loser) {
        return static_cast<double>(loser) * clearMargin <= static_cast<double>(winner);
    };
    if (isWin)
        return outweighs(myLastMoney, enemyMoney) ? Status::clearWin : Status::narrowWin;
    return outweighs(enemyMoney, myLastMoney) ? Status::clearLoss : Status::narrowLoss;
}

Contest::Contest(const TradeLevelRow& post, Amount myLastMoney, const Outcome& outcome, Callback<> onWeighed)
    : Popup({.popsIn = false, .closesOnBack = false})
{
    setName("contest");
    const bool isWin = outcome.isWin();
    const Status status = getAnimationsStatus(isWin, myLastMoney, post.money);
    const bool isClear = status == Status::clearWin || status == Status::clearLoss;
    // The loser's counter stops first in both cases, and a clear result runs faster for both
    // sides: 2690 and 2120 against 3000 and 2400.
    const Millis winnerTime = isClear ? 2690 : 3000;
    const Millis loserTime = isClear ? 2120 : 2400;

    newImage(panel, "assets/image/scene/trade/market.jpg");
    gUI::createPlate({.parent = panel,
                      .text = "Торги",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 34,
                      .width = 340,
                      .height = 70,
                      .y = titleY});
    addBox(panel, Pan::left, figures::createHead(panel),
           {userModel().nickName, player::getAttrs()[Attribute::brains], myLastMoney, userModel().money,
            isWin ? winnerTime : loserTime});
    addBox(panel, Pan::right, createBuilding(panel, post),
           {post.levelName, post.brains, post.money, outcome.rivalLeft, isWin ? loserTime : winnerTime});
    newImage(panel, "assets/image/battle/vs.png", 0, boxAt.y);

    // The argument is the distance from the pivot up to the lower edge of the boxes: -20 + 330 -
    // 145 = 165. It follows the box constants, so moving the boxes keeps the scales in line.
    const auto scales = panel->add<Scales>(pivotY - boxAt.y - boxSize.height / 2);
    scales->setY(pivotY);
    scales->weigh(isWin ? Pan::left : Pan::right, isClear, std::move(onWeighed));
}

} // namespace dailyWaves
