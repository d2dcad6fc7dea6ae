/*
 * Defines the two constant descriptions that let the same tomb code serve the event of one server
 * and the event across servers. Code that holds a TombVariant reads its texts, tables, commands
 * and answer positions from there, and the enemy path builders below take the picture set from it.
 * Fields left out of an initializer keep their struct's defaults. Both objects are built during
 * static initialization, so static initializers in other files must not read them.
 */
#include "gamelib/tomb/tombVariant.hpp"

#include "gamelib/eventKit/eventShop.hpp"
#include "rules/tombs.hpp"

#include <fmt/format.h>

namespace tomb {
namespace {

/// The shop stands over the grid.
constexpr int shopLevel = 11;

} // namespace

// The empty layout leaves the defaults in force: no answer names a server (0), the chances left
// are the last value of a dig's answer (-1), and a ranking request names its kind in "rankType".
const TombVariant localTomb{
    .group = {.isCross = false,
              .phases = tombs::localPhases,
              .spanOf = [](const OfficeRow& office) { return office.imperialSpanMinutes; },
              .restoreSortie = tombs::tombSortie,
              .restoreWay = "Вернуть советника",
              .chestWay = "Сундук гробницы императора",
              .countsStateBonus = true,
              .offers = rowsAs<ImperialShopRow, eventShop::Offer>,
              .exchanges = rowsAs<ImperialExchangeRow, eventShop::Exchange>,
              .shopLevel = shopLevel},
    .commands = tombs::localCommands,
    .layout = {},
    .scene = "map.imperialView",
    .title = "Гробница императора",
    .npc = rowAs<ImperialConfigRow, TombNpc>,
    .chestTexts = {.takenBefore = "Вас опередили: тайник уже открыт игроком ", .takenAfter = ""},
    .fightLook = {.chooseText = "В сражение",
                  .emptyHint = "Нажмите, чтобы\nвыбрать советника",
                  .rankNaming = eventPanels::RankNaming::titled},
    .boardTabs = {"Личный рейтинг", "Рейтинг союза"},
    .boardScoreTexts = {"Всего получено баллов", "Всего получено баллов"},
    .pictureSet = "local",
    .floorPrompt = "Сколько этажей пропустить: ",
};

// These tabs follow the kinds of the ranking request, servers first. The reward panel puts the
// personal ranking first instead, which is why kindOf in tombRanking.cpp swaps the two numbers.
const TombVariant crossTomb{
    .group = {.isCross = true,
              .activeType = tombs::crossActiveType,
              .phases = tombs::crossPhases,
              .spanOf = [](const OfficeRow& office) { return office.areaImperialSpanMinutes; },
              .restoreSortie = tombs::tombSortie,
              .restoreWay = "Восстановить советника",
              .chestWay = "Открыть сундук с драгоценностями в гробнице императора",
              .countsStateBonus = false,
              .offers = rowsAs<AreaImperialShopRow, eventShop::Offer>,
              .exchanges = rowsAs<AreaImperialExchangeRow, eventShop::Exchange>,
              .shopLevel = shopLevel},
    .commands = tombs::crossCommands,
    .layout = {.plotServer = -1,
               .killerServer = 6,
               .openerServer = 4,
               .digServer = 8,
               .digChances = 4,
               .rankField = "rankID"},
    .scene = "active.areaImperialView",
    .title = "Межсерверная гробница",
    .npc = rowAs<AreaImperialConfigRow, TombNpc>,
    .chestTexts = {},
    .fightLook = {.killerName = eventPanels::killerWithServer},
    .boardTabs = {"Рейтинг сервера", "Личный рейтинг"},
    .boardScoreTexts = {"Всего получено баллов за событие", "Всего получено баллов"},
    .pictureSet = "cross",
    .floorPrompt = "На какой этаж подняться: ",
};

std::string figureSkeleton(const TombVariant& variant, int npcID)
{
    return fmt::format("imperial/{}/enemy{}", variant.pictureSet, npcID);
}

// For instance, enemy 3 of the local tomb gives "assets/tomb/local/title3.png".
std::string titlePicture(const TombVariant& variant, int npcID)
{
    return fmt::format("assets/tomb/{}/title{}.png", variant.pictureSet, npcID);
}

// Pictures number the chests from 1, so firstChestID itself gives "chest1.png" closed and
// "chest1open.png" open. The twins share these pictures, hence no variant.
std::string chestPicture(int npcID, bool isOpen)
{
    return fmt::format("assets/tomb/chest{}{}.png", npcID - tombs::firstChestID + 1, isOpen ? "open" : "");
}

} // namespace tomb
