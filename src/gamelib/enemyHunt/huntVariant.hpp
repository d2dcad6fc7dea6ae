// What the enemy hunt of one server and the hunt across servers differ in: their commands, tables, texts, pictures
// and where their answers put what they share.
#pragma once

#include "gamelib/eventPanels/fightPanel.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/huntRows.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/tableSet.hpp"

namespace enemyHunt {

struct HuntCommands {
    std::string enter, shop, exchange, buy, hub, search, buyChance, chest, join, blow, awardList, ranking,
        personalClaim, allianceClaim, shared;
    /// The restore of a servant who has fought, with the hunt's sortie.
    std::string restore;
};

/// Positions, from 1, of what the answers of the twins lay out differently.
struct HuntLayout {
    /// The gold after a chance is bought, in its `info`.
    int chanceGold = 9;
    /// The awards of a notice, in its row.
    int noticeAwards = 5;
};

struct HuntVariant {
    bool isCross = false;
    HuntCommands commands;
    HuntLayout layout;
    eventPhase::PhaseOptions phases;
    std::string scene;
    std::string title;
    const DemonNpcRow* (*npc)(const TableSet&, int npcID) = nullptr;
    int (*spanOf)(const OfficeRow&) = nullptr;
    /// Below "assets/enemyHunt/": the pictures of the twin's enemies.
    std::string pictureSet;
    std::string enemyQuestion;
    eventPanels::FightLook fightLook;
};

extern const HuntVariant localHunt;

/// The pictures of an enemy's figure and title, and of a chest, closed or open.
std::string figurePicture(const HuntVariant& variant, int npcID);
std::string titlePicture(const HuntVariant& variant, int npcID);
std::string chestPicture(int npcID, bool isOpen);

} // namespace enemyHunt
