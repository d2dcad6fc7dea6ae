/*
 * Defines the two constant descriptions of the hunt, for one server and across servers, and builds
 * picture paths for its enemies and chests. The model holds one description by reference, and the
 * screens read their texts and tables through it. The table readers are function pointers of one
 * signature, so a caller gets the same row type from either twin. Fields that a description leaves
 * out keep the defaults declared in the header.
 */
#include "gamelib/enemyHunt/huntVariant.hpp"

#include "gamelib/eventKit/eventShop.hpp"
#include "rules/enemyHunts.hpp"

#include <fmt/format.h>

namespace enemyHunt {
namespace {

// The bosses of both twins draw on this list, as its lines name no lord; only the other enemies
// have a list for each twin.
const std::vector<std::string> bossTaunts{
    "Только я достоин править Поднебесной!", "Знаешь ли ты, сколько душ на моей совести?",
    "Для меня ты всего лишь букашка.", "Хитрость привела меня к власти, она же тебя и погубит!"};
// The lord's servants are beasts, witches and ghosts, men and women: their words suit either.
const std::vector<std::string> enemyTaunts{"Повелитель Хорзан щедро наградит нас за твою голову!",
                                           "Сдавайся, пока не поздно!",
                                           "Ты и не знаешь, как велика сила нашего повелителя!",
                                           "Служу повелителю Хорзану верой и правдой!",
                                           "Склони голову перед повелителем, и сохранишь богатство и почести.",
                                           "От меня не уйдёшь!"};
// The counterpart of `enemyTaunts` across servers, where the lord is the prince of darkness; a
// line that names a lord belongs in the list of its own twin.
const std::vector<std::string> crossEnemyTaunts{"Князь тьмы щедро наградит нас за твою голову!",
                                                "Сдавайся, и я пощажу тебя!",
                                                "Ты и не знаешь, как велика сила князя тьмы!",
                                                "Клянусь служить князю тьмы верой и правдой!",
                                                "Склони голову перед князем тьмы, и обретёшь богатство и почести.",
                                                "От меня не уйдёшь!"};

/// The shop stands over the panel that opened it.
constexpr int shopLevel = 13;

} // namespace

// Designated initialisers must follow the order in which the structs declare their fields, so a
// field moved in the header has to move here and in `crossHunt` too. The layout leaves
// `noticeServer` and `killerServer` at 0, which means that these answers carry no server. `taunts`
// tests for the boss's id alone, so any other id gets the servants' words.
const HuntVariant localHunt{
    .group = {.isCross = false,
              .phases = enemyHunts::localPhases,
              .spanOf = [](const OfficeRow& office) { return office.demonSpanMinutes; },
              .restoreSortie = enemyHunts::huntSortie,
              .restoreWay = "Вернуть советника",
              .chestWay = "Колдовство после открытия сундука с сокровищами",
              .countsStateBonus = true,
              .offers = rowsAs<DemonShopRow, eventShop::Offer>,
              .exchanges = rowsAs<DemonExchangeRow, eventShop::Exchange>,
              .shopLevel = shopLevel},
    .commands = enemyHunts::localCommands,
    .layout = {.chanceGold = 9, .noticeAwards = 5},
    .scene = "map.rootDemonView",
    .title = "Охота на демонов",
    .npc = rowAs<DemonNpcRow>,
    .killAward = rowAs<DemonKillAwardRow>,
    .pictureSet = "local",
    .enemyQuestion = ". Уничтожить?",
    .chestTexts = {.takenBefore = "", .takenAfter = "", .noKey = "Не хватает предметов для открытия сундука"},
    .fightLook = {.chooseText = "В бой",
                  .emptyHint = "Нажмите, чтобы\nвыбрать советника",
                  .rankNaming = eventPanels::RankNaming::titled,
                  .taunts = [](int npcID) { return npcID == enemyHunts::bossID ? bossTaunts : enemyTaunts; }},
    .sharedTexts = {.finder = "Находка игрока ",
                    .capFull = "Список общих врагов союза полон",
                    .capQuestion = "Выступить против них?",
                    .icons = "icon"},
    .boardTabs = {"Личный рейтинг", "Рейтинг союза"},
    .listButtons = {"Личный рейтинг", "Рейтинг союза"},
    .rankingColumns = {{"Игрок", "Баллы"}, {"Название союза", "Баллы"}},
};

// Layout positions count from 1: in a notice's row the awards stand fourth and the server fifth,
// where the local twin has the awards fifth, so the layouts can't be exchanged. `npc` and
// `killAward` name the cross-server tables but hand out the local row types, which the function
// pointers of `HuntVariant` demand.
const HuntVariant crossHunt{
    .group = {.isCross = true,
              .activeType = enemyHunts::crossActiveType,
              .phases = enemyHunts::crossPhases,
              .spanOf = [](const OfficeRow& office) { return office.areaDemonSpanMinutes; },
              .restoreSortie = enemyHunts::huntSortie,
              .restoreWay = "Вернуть советника",
              .chestWay = "Межсерверный сундук мистика",
              .countsStateBonus = false,
              .offers = rowsAs<AreaDemonShopRow, eventShop::Offer>,
              .exchanges = rowsAs<AreaDemonExchangeRow, eventShop::Exchange>,
              .shopLevel = shopLevel},
    .commands = enemyHunts::crossCommands,
    .layout = {.chanceGold = 8,
               .noticeAwards = 4,
               .noticeServer = 5,
               .killerServer = 6,
               .myLine = "myrank",
               .rankField = "rankID",
               .namesAlliance = false,
               .joinNamesNpc = true,
               .freshField = "freshTime"},
    .scene = "active.areaRootDemonView",
    .title = "Межсерверная охота",
    .npc = rowAs<AreaDemonNpcRow, DemonNpcRow>,
    .killAward = rowAs<AreaDemonKillAwardRow, DemonKillAwardRow>,
    .pictureSet = "cross",
    .enemyQuestion = ". Уничтожить?",
    .chestTexts = {.takenBefore = "", .takenAfter = "", .noKey = "Не хватает предметов для открытия сундука"},
    .fightLook = {.chooseText = "В бой",
                  .emptyHint = "Нажмите, чтобы\nвыбрать советника",
                  .rankNaming = eventPanels::RankNaming::withServerStruck,
                  .killerName = eventPanels::killerWithServer,
                  .killedByOther = "Этот враг уже повержен",
                  .restoreText1 = "Потратить",
                  .hidesEmptyKillAward = true,
                  .taunts = [](int npcID) { return npcID == enemyHunts::bossID ? bossTaunts : crossEnemyTaunts; }},
    .sharedTexts = {.finder = "Находка игрока ",
                    .capFull = "Список общих врагов сервера полон",
                    .capQuestion = "Выступить против них?",
                    .icons = "areaIcon"},
    .boardTabs = {"Личный рейтинг", "Рейтинг сервера"},
    .listButtons = {"Личный рейтинг", "Рейтинг сервера"},
    .rankingColumns = {{"Игрок", "Сервер", "Баллы"}, {"Сервер", "Баллы"}},
};

// The twins use the same file names in different folders: id 3 gives "local/role3.png" or
// "cross/role3.png" below "assets/enemyHunt/".
std::string figurePicture(const HuntVariant& variant, int npcID)
{
    return fmt::format("assets/enemyHunt/{}/role{}.png", variant.pictureSet, npcID);
}

std::string titlePicture(const HuntVariant& variant, int npcID)
{
    return fmt::format("assets/enemyHunt/{}/name{}.png", variant.pictureSet, npcID);
}

// Chests are numbered from 1, starting at `firstChestID`: that id gives "award1.png" closed and
// "award1_over.png" open, and the id two above it "award3.png" closed. No variant is taken, so
// both twins share these pictures.
std::string chestPicture(int npcID, bool isOpen)
{
    return fmt::format("assets/enemyHunt/award{}{}.png", npcID - enemyHunts::firstChestID + 1, isOpen ? "_over" : "");
}

// The folder comes from `sharedTexts.icons`, not from `pictureSet`: id 3 gives "icon/3.png" on one
// server and "areaIcon/3.png" across servers.
std::string iconPicture(const HuntVariant& variant, int npcID)
{
    return fmt::format("assets/enemyHunt/{}/{}.png", variant.sharedTexts.icons, npcID);
}

} // namespace enemyHunt
