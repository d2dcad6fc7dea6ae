#include "gamelib/tomb/tombVariant.hpp"

#include "gamelib/eventKit/eventShop.hpp"
#include "model/labels.hpp"
#include "rules/tombs.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace tomb {
namespace {

template <class Row>
const TombNpc* npcOf(const TableSet& tables, int npcID)
{
    return tables.find<Row>(npcID);
}

} // namespace

const TombVariant localTomb{
    .isCross = false,
    .commands = {.enter = "091700",
                 .grid = "091701",
                 .dig = "091702",
                 .chest = "091703",
                 .join = "091704",
                 .blow = "091705",
                 .ranking = "091706",
                 .claim = "091707",
                 .shop = "091708",
                 .exchange = "091709",
                 .buy = "091710",
                 .buyChance = "091711",
                 .awardList = "091712",
                 .restore = "100000"},
    .layout = {},
    .phases = tombs::localPhases,
    .scene = "map.imperialView",
    .title = "Гробница императора",
    .npc = npcOf<ImperialConfigRow>,
    .offers = eventKit::rowsOf<ImperialShopRow, eventShop::Offer>,
    .exchanges = eventKit::rowsOf<ImperialExchangeRow, eventShop::Exchange>,
    .spanOf = [](const OfficeRow& office) { return office.imperialSpanMinutes; },
    .chestTexts = {
        .question = [](const std::string& name) { return "Вы нашли " + name + ". Открыть?"; },
        .takenBefore = "Вас опередил ",
        .takenAfter = " и открыл тайник",
        .rewardLine = [](const std::string& name) { return "Поздравляем! Открыто: " + name + ". Получено:"; }},
    .fightLook = {.healthLabel = "Здоровье: ",
                  .chooseText = "В сражение",
                  .emptyHint = "Нажмите, чтобы\nвыбрать советника",
                  .rankNaming = eventPanels::RankNaming::titled},
    .boardTabs = {"Личный рейтинг", "Рейтинг союза"},
    .boardScoreTexts = {"Всего получено баллов", "Всего получено баллов"},
    .pictureSet = "local",
    .floorPrompt = "Выберите число уровней для пропуска: ",
    .countsStateBonus = true,
    .chestWay = "Сундук гробницы императора",
};

const TombVariant crossTomb{
    .isCross = true,
    .activeType = tombs::crossActiveType,
    .commands = {.enter = "080100_RC",
                 .grid = "080101_RC",
                 .dig = "080102_RC",
                 .chest = "080103_RC",
                 .join = "080104_RC",
                 .blow = "080105_RC",
                 .ranking = "080106_RC",
                 .claim = "010112_RC",
                 .shop = "080108_RC",
                 .exchange = "080109_RC",
                 .buy = "080110_RC",
                 .buyChance = "080111_RC",
                 .awardList = "080112_RC",
                 .restore = "080113_RC"},
    .layout = {.plotServer = -1,
               .killerServer = 6,
               .openerServer = 4,
               .digServer = 8,
               .digChances = 4,
               .rankField = "rankID"},
    .phases = tombs::crossPhases,
    .scene = "active.areaImperialView",
    .title = "Гробница императора: межсерверная",
    .npc = npcOf<AreaImperialConfigRow>,
    .offers = eventKit::rowsOf<AreaImperialShopRow, eventShop::Offer>,
    .exchanges = eventKit::rowsOf<AreaImperialExchangeRow, eventShop::Exchange>,
    .spanOf = [](const OfficeRow& office) { return office.areaImperialSpanMinutes; },
    .chestTexts = {},
    .fightLook = {.killerName =
                      [](const eventPanels::EnemyState& enemy) {
                          return russian::withNote(enemy.killerName, gFunc::getPlatString(enemy.killer.server));
                      }},
    .boardTabs = {"Рейтинг сервера", "Личный рейтинг"},
    .boardScoreTexts = {"Всего получено баллов за событие", "Всего получено баллов"},
    .pictureSet = "cross",
    .floorPrompt = "Выберите этаж, на который вы хотите подняться: ",
    .countsStateBonus = false,
    .chestWay = "Открыть сундук с драгоценностями в гробнице императора",
};

std::string figureSkeleton(const TombVariant& variant, int npcID)
{
    return fmt::format("imperial/{}/enemy{}", variant.pictureSet, npcID);
}

std::string titlePicture(const TombVariant& variant, int npcID)
{
    return fmt::format("assets/tomb/{}/title{}.png", variant.pictureSet, npcID);
}

std::string chestPicture(int npcID, bool isOpen)
{
    return fmt::format("assets/tomb/chest{}{}.png", npcID - tombs::firstChestID + 1, isOpen ? "open" : "");
}

} // namespace tomb
