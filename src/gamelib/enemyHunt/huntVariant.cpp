#include "gamelib/enemyHunt/huntVariant.hpp"

#include "rules/enemyHunts.hpp"

#include <fmt/format.h>

namespace enemyHunt {
namespace {

const std::vector<std::string> bossTaunts{
    "Лишь только я достойна править миром!", "Знаешь ли ты, скольких людей я погубила?",
    "В моих глазах ты всего лишь насекомое.", "Своим положением я обязана хитрым уловкам! "};
const std::vector<std::string> enemyTaunts{
    "Убив его, вы заслужите благодарность императрицы!",
    "Сдавайся, и твое тело не тронут!",
    "Вы понятия не имеете о влиянии императрицы.",
    "Раб поклялся верой и правдой служить императрице.",
    "Если склонишь голову пред императрицей, то сохранишь свое богатство и почести.",
    "Мой меч поразит тебя!"};

} // namespace

const HuntVariant localHunt{
    .isCross = false,
    .commands = {.enter = "091600",
                 .shop = "091601",
                 .exchange = "091602",
                 .buy = "091603",
                 .hub = "091604",
                 .search = "091605",
                 .buyChance = "091606",
                 .chest = "091607",
                 .join = "091608",
                 .blow = "091609",
                 .awardList = "091610",
                 .ranking = "091611",
                 .personalClaim = "091612",
                 .allianceClaim = "091613",
                 .shared = "091615",
                 .restore = "100000"},
    .layout = {.chanceGold = 9, .noticeAwards = 5},
    .phases = enemyHunts::localPhases,
    .scene = "map.rootDemonView",
    .title = "Охота на демонов",
    .npc = [](const TableSet& tables, int npcID) { return tables.find<DemonNpcRow>(npcID); },
    .spanOf = [](const OfficeRow& office) { return office.demonSpanMinutes; },
    .pictureSet = "local",
    .enemyQuestion = " уничтожить немедленно?",
    .fightLook = {.healthLabel = "HP: ",
                  .chooseText = "Вступить в бой",
                  .emptyHint = "Нажмите для\nвыбора советника",
                  .rankNaming = eventPanels::RankNaming::titled,
                  .taunts = [](int npcID) { return npcID == enemyHunts::bossID ? bossTaunts : enemyTaunts; }},
};

std::string figurePicture(const HuntVariant& variant, int npcID)
{
    return fmt::format("assets/enemyHunt/{}/role{}.png", variant.pictureSet, npcID);
}

std::string titlePicture(const HuntVariant& variant, int npcID)
{
    return fmt::format("assets/enemyHunt/{}/name{}.png", variant.pictureSet, npcID);
}

std::string chestPicture(int npcID, bool isOpen)
{
    return fmt::format("assets/enemyHunt/award{}{}.png", npcID - enemyHunts::firstChestID + 1, isOpen ? "_over" : "");
}

} // namespace enemyHunt
