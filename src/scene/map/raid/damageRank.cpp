/*
 * Shows the commander's damage ranking from what the model holds, with the player's own figures in
 * the foot, and then a waiting reward in a popup of its own. The constructor reads the model once
 * and asks for nothing, so the ranking must have been answered before the window is made.
 * `showRankReward` stands apart from the window, because the shop screen calls it too.
 */
#include "scene/map/raid/damageRank.hpp"

#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/userModel.hpp"
#include "scene/map/raid/fightParts.hpp"
#include "scene/map/raid/raidTexts.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace raid {
namespace {

constexpr int rankLevel = 12;
constexpr Millis popInTime = 300;
constexpr float noteY = 30;
constexpr float listTop = 100;
constexpr float rowHeight = 70;
// The list ends this far above the window's lower edge, and the own figures are centred in the
// strip, 30 above that edge.
constexpr float footHeight = 60;

} // namespace

DamageRank::DamageRank(RaidViewModel& model)
    : WindowPopup({.name = "damageRank", .text = "Рейтинг урона", .level = rankLevel, .width = 690, .height = 1050})
{
    ui::newText({.parent = content,
                 .text = "Игроки, занявшие первые 100 мест,\nмогут получить рейтинговые награды",
                 .size = 22,
                 .color = gColor::grayYellow,
                 .y = noteY,
                 .anchor = anchor::top});
    std::vector<gUI::RankLine> lines;
    for (const BossDamageRow& row : model.damageRank)
        lines.push_back({.cells = {row.name, numlib::grouped(row.damage)}});
    const Rect whole = area();
    gUI::createRankList({.parent = content,
                         .name = "damage",
                         .area = {whole.left, listTop, whole.right, whole.bottom - footHeight},
                         .columns = {{"Игрок", 3}, {"Общий урон", 2}},
                         .lines = std::move(lines),
                         .rowHeight = rowHeight});
    gUI::createFigureRow({.parent = content,
                          .name = "own",
                          .figures = {{{"Игрок: "}, {userModel().nickName, gColor::deepYellow}},
                                      {{"Рейтинг: "}, {numlib::grouped(model.myDamageRank), gColor::deepYellow}},
                                      {{"Общий урон: "}, {numlib::grouped(model.myDamage), gColor::deepYellow}}},
                          .size = 21,
                          .width = whole.width() - 20,
                          .y = whole.bottom - footHeight / 2});
    if (model.bossAward.empty())
        return;
    // The reward has reached the record with the answer; it is only shown, and only once.
    const Awards reward = std::exchange(model.bossAward, {});
    // Place and reward travel by value: the model's award has just been emptied, and its rank
    // could change during the 300 ms. One level higher puts the reward over this window.
    after(popInTime, [this, place = model.bossRank, reward] { showRankReward(this, place, reward, rankLevel + 1); });
}

void showRankReward(Handle<Group> parent, int place, const Awards& reward, int level)
{
    // Points are taken out of the reward and shown as text lines, the rest as award items, and an
    // empty half is left out. A reward of 500 points and one item gives two lines of +500 and one
    // item.
    const PointSplit split = getIntergralNunInReward(reward);
    const auto popup = parent->add<battle::ResultPopup>(level);
    popup->setName("rankReward");
    popup->addLine({{"Карательный поход на Хорзана завершён."}});
    popup->addLine({{"Поздравляем, вы заняли "}, {russian::place(place), gColor::deepYellow}, {"!"}});
    if (split.points > 0)
        addPointLines(*popup, split.points);
    if (!split.rest.empty())
        popup->addAwards({.awards = split.rest});
    popup->frame("victory", true, battle::victoryParticles);
}

} // namespace raid
