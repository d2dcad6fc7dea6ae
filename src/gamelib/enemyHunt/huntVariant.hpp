// What the enemy hunt of one server and the hunt across servers differ in: their commands, tables, texts, pictures
// and where their answers put what they share.
#pragma once

#include "gamelib/eventPanels/chestPopup.hpp"
#include "gamelib/eventPanels/fightPanel.hpp"
#include "gamelib/eventPanels/groupModel.hpp"
#include "rules/enemyHunts.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/huntRows.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/tableSet.hpp"

namespace enemyHunt {

/// The words of the shared list and of the hub's way into it.
struct SharedTexts {
    std::string finder;
    /// The search's question while the shared list is full.
    std::string capFull;
    std::string capQuestion;
    /// The folder of the list's icons, below "assets/enemyHunt/".
    std::string icons;
};

/// Positions, from 1, of what the answers of the twins lay out differently.
struct HuntLayout {
    /// The gold after a chance is bought, in its `info`.
    int chanceGold = 9;
    /// The awards of a notice, in its row.
    int noticeAwards = 5;
    /// The server of the player named: a notice's and an enemy's killer; 0 where the answer has none.
    int noticeServer = 0;
    int killerServer = 0;
    /// The hub's own line, and the field of a ranking's request that names its kind.
    std::string_view myLine = "my";
    std::string_view rankField = "rankType";
    /// The answers name the player's alliance: the entry's `info` at 8, the shared list's `other` at 1.
    bool namesAlliance = true;
    /// A join's request names the enemy, and stamps its time in this field.
    bool joinNamesNpc = false;
    std::string_view freshField = "fresh";
};

struct HuntVariant {
    /// What the group model reads: the schedule, the shop and the restore. Across servers its activity type names
    /// the schedule, the claims and the chat.
    eventPanels::GroupRules group;
    /// Every command of the twin, which the group model sends too.
    enemyHunts::Commands commands;
    HuntLayout layout;
    std::string scene;
    std::string title;
    const DemonNpcRow* (*npc)(const TableSet&, int npcID) = nullptr;
    const DemonKillAwardRow* (*killAward)(const TableSet&, int npcID) = nullptr;
    /// Below "assets/enemyHunt/": the pictures of the twin's enemies.
    std::string pictureSet;
    std::string enemyQuestion;
    eventPanels::ChestTexts chestTexts;
    eventPanels::FightLook fightLook;
    SharedTexts sharedTexts;
    /// The rank boards: the personal one, then the alliance's or the servers'.
    std::vector<std::string> boardTabs;
    std::vector<std::string> listButtons;
    std::vector<std::vector<std::string>> rankingColumns;
};

extern const HuntVariant localHunt;
extern const HuntVariant crossHunt;

/// The pictures of an enemy's figure and title, and of a chest, closed or open.
std::string figurePicture(const HuntVariant& variant, int npcID);
std::string titlePicture(const HuntVariant& variant, int npcID);
std::string chestPicture(int npcID, bool isOpen);
std::string iconPicture(const HuntVariant& variant, int npcID);

} // namespace enemyHunt
