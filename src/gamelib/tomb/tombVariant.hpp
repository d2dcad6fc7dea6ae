// What the tomb of one server and the tomb across servers differ in: their commands, tables, texts and pictures, when
// their play ends, how their servants' power is counted and what their second ranking ranks.
#pragma once

#include "gamelib/eventPanels/chestPopup.hpp"
#include "gamelib/eventPanels/fightPanel.hpp"
#include "gamelib/eventPanels/groupModel.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/rows/tombRows.hpp"
#include "rules/tables/tableSet.hpp"
#include "rules/tombs.hpp"

namespace tomb {

/// Positions, from 1 or from the end when negative, of what the answers of the twins lay out differently; 0 where a
/// twin's answer has none.
struct TombLayout {
    /// The server of the player named: a grid plot's beater, an enemy's killer, a chest's opener, a dig's beater.
    int plotServer = 0;
    int killerServer = 0;
    int openerServer = 0;
    int digServer = 0;
    /// The chances left, in a dig's answer.
    int digChances = -1;
    /// The field of a ranking's request that names its kind.
    std::string_view rankField = "rankType";
};

struct TombVariant {
    /// What the group model reads: the schedule, the shop and the restore.
    eventPanels::GroupRules group;
    /// Every command of the twin, which the group model sends too.
    tombs::Commands commands;
    TombLayout layout;
    std::string scene;
    std::string title;
    /// The enemies and chests, read from the twin's tables.
    const TombNpc* (*npc)(const TableSet&, int npcID) = nullptr;
    eventPanels::ChestTexts chestTexts;
    eventPanels::FightLook fightLook;
    /// The rank board's tabs, in the order of their kinds, and the score texts under them.
    std::vector<std::string> boardTabs;
    std::vector<std::string> boardScoreTexts;
    /// Below "assets/tomb/" the pictures of the twin's enemies, below "assets/bone/imperial/" their figures.
    std::string pictureSet;
    /// The floor chooser's question.
    std::string floorPrompt;
};

extern const TombVariant localTomb;
extern const TombVariant crossTomb;

/// The skeletal figure of an enemy, as `newSkeletonRole` names it.
std::string figureSkeleton(const TombVariant& variant, int npcID);
/// The picture of an enemy's title, or of a chest, closed or open.
std::string titlePicture(const TombVariant& variant, int npcID);
std::string chestPicture(int npcID, bool isOpen);

} // namespace tomb
