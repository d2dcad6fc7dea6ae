#include "scene/map/raid/damageRank.hpp"

#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/userModel.hpp"
#include "scene/map/raid/fightParts.hpp"
#include "scene/map/raid/raidTexts.hpp"

#include <fmt/format.h>

namespace raid {
namespace {

constexpr int rankLevel = 12;
constexpr Millis popInTime = 300;
constexpr float noteY = 30;
constexpr float headingsY = 110;
constexpr float firstRowY = 170;
constexpr float rowHeight = 70;
constexpr std::size_t shownRows = 10;
constexpr float placeX = -240, nameX = 0, damageX = 230;
constexpr int medals = 3;

Color colorOf(int place)
{
    switch (place) {
    case 1: return gColor::red;
    case 2: return gColor::deepYellow;
    case 3: return gColor::green;
    default: return gColor::lightWhite;
    }
}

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
    for (const auto& [text, x] : {std::pair{"Рейтинг", placeX}, {"Никнейм игрока", nameX}, {"Общий урон", damageX}})
        ui::newStrokeText(
            {.parent = content, .text = text, .size = 22, .color = gColor::deepYellow, .x = x, .y = headingsY});
    for (std::size_t index = 0; index < std::min(model.damageRank.size(), shownRows); ++index) {
        const BossDamageRow& row = model.damageRank[index];
        const int place = static_cast<int>(index) + 1;
        const float y = firstRowY + static_cast<float>(index) * rowHeight;
        if (place <= medals) {
            newImage(content, fmt::format("assets/image/other/rank{}.png", place), placeX, y)->setScale(0.6f);
        } else {
            newImage(content, "assets/image/other/rank4.png", placeX, y)->setScale(0.6f);
            ui::newStrokeText({.parent = content, .text = std::to_string(place), .size = 24, .x = placeX, .y = y});
        }
        ui::newText({.parent = content,
                     .name = fmt::format("row{}", place),
                     .text = row.name,
                     .size = 22,
                     .color = colorOf(place),
                     .x = nameX,
                     .y = y});
        ui::newText({.parent = content,
                     .text = std::to_string(row.damage),
                     .size = 22,
                     .color = colorOf(place),
                     .x = damageX,
                     .y = y});
    }
    const float ownY = area().bottom - 40;
    ui::newText({.parent = content,
                 .name = "own",
                 .text = fmt::format("Никнейм: {}   Рейтинг: {}   Общий урон: {}", userModel().nickName,
                                     model.myDamageRank, model.myDamage),
                 .size = 20,
                 .fitWidth = area().width() - 20,
                 .y = ownY});
    if (model.bossAward.empty())
        return;
    // The reward has reached the record with the answer; it is only shown, and only once.
    const Awards reward = std::exchange(model.bossAward, {});
    after(popInTime, [this, place = model.bossRank, reward] { showRankReward(this, place, reward, rankLevel + 1); });
}

void showRankReward(Handle<Group> parent, int place, const Awards& reward, int level)
{
    const PointSplit split = getIntergralNunInReward(reward);
    const auto popup = parent->add<battle::ResultPopup>(level);
    popup->setName("rankReward");
    popup->addLine({{"Поздравляем с успешным прохождением события "}});
    popup->addLine(
        {{"["}, {std::string(texts::bossWindow), gColor::deepYellow}, {fmt::format("] и занятием {} места", place)}});
    if (split.points > 0)
        addPointLines(*popup, split.points);
    if (!split.rest.empty())
        popup->addAwards({.awards = split.rest});
    popup->frame("victory", true, battle::victoryParticles);
}

} // namespace raid
