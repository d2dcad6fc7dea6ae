// The parts of the fight panel: the result of a blow, the plate of a dead enemy and the damage ranking.
#pragma once

#include "gamelib/eventPanels/fightPanel.hpp"

namespace eventPanels {

struct FightResultOptions {
    Handle<Group> parent;
    int level = 13;
    std::string npcName;
    Amount damage = 0;
    Amount score = 0;
    /// The blow killed, and it was the player's: the kill's award shows.
    bool isOwnKill = false;
    Awards killAward;
    Callback<> onClosed;
};
/// "fightResult"; a tap anywhere closes it.
void openFightResult(FightResultOptions options);

struct KillPlateOptions {
    Handle<Group> parent;
    std::string npcName;
    int participants = 0;
    std::string killer;
    /// The player killed it while the panel was open: the plate lists what the kill paid.
    bool paysAward = false;
    Amount struckScore = 0;
    Awards killAward;
};
/// "killPlate", sliding in from above.
Handle<Group> createKillPlate(const KillPlateOptions& options);

struct DamageRankingOptions {
    Handle<Group> parent;
    std::vector<DamageRow> rows;
    PlayerKey self;
    RankNaming naming = RankNaming::withServer;
    std::string npcName;
};
/// "Рейтинг урона" over the lines "damage1" on, the player's in green and repeated at the foot while out of view.
void createDamageRanking(const DamageRankingOptions& options);

/// A line of the damage ranking, as the event names its player.
std::string damageLine(const DamageRow& row, RankNaming naming, const std::string& npcName);

} // namespace eventPanels
