// The state of the enemy hunt's days, which both twins share: the day's enemies and chests, the hunters, what they
// leave shared, and the blows, finds and simulated hunters that change them.
#pragma once

#include "devserver/core/sorties.hpp"
#include "devserver/features/enemyHuntDay.hpp"

namespace server::enemyHunt {

/// How many of each kind a day holds: the boss once, each other enemy and each chest so often.
constexpr int enemiesOfAKind = 4;
constexpr int chestsOfAKind = 3;
/// The search chances of a day, and the cap on what an alliance or a group shares at once.
constexpr int dailyChances = 6;
constexpr int sharedCap = 10;
/// The notices that the hub's ticker shows, the last ones.
constexpr std::size_t noticesShown = 8;
/// A blow earns a point for so much damage, and at least one.
constexpr Amount damagePerPoint = 100000;
/// Seconds during which the hub shows a fetched shared list again.
constexpr int sharedListSeconds = 30;
/// A simulated hunter takes up what was shared this long after it was, and strikes again as often: a third of the
/// enemy's full health a blow.
constexpr Seconds simulatedDelay = 1800;
constexpr Amount simulatedBlowShare = 3;

/// One enemy or chest of the day.
struct HuntNpc {
    int npcID = 0;
    Amount health = 0;
    /// Who killed the enemy or opened the chest; 0 while nobody has.
    int beatID = 0;
    std::string beatName;
    int beatServer = 0;
    Awards beatAwards;
    /// By user id.
    std::map<int, Amount> damage;
    /// Who met it and left it to his alliance or group, and when; `sharedBy` 0 while nobody has.
    std::string finderName;
    int sharedBy = 0;
    Seconds sharedAt = 0;
    /// The blows or openings that simulated hunters have made on it since.
    int simulatedTurns = 0;
    /// The order in which it was beaten, from 1.
    int beatOrder = 0;

    bool isResolved() const { return beatID != 0; }

    SAVED(npcID, health, beatID, beatName, beatServer, beatAwards, damage, finderName, sharedBy, sharedAt,
          simulatedTurns, beatOrder)
};

struct HuntNotice {
    std::string name;
    int npcID = 0;
    Awards awards;
    int server = 0;

    SAVED(name, npcID, awards, server)
};

/// One day of one server's hunt, or of one group's.
struct HuntDay {
    int day = -1;
    /// By instance index, from 1.
    std::map<int, HuntNpc> npcs;
    std::map<int, HuntNotice> notices;
    int beaten = 0;

    SAVED(day, npcs, notices, beaten)
};

struct HuntDays {
    /// By the day's key and twin.
    std::map<int, HuntDay> byKey;

    SAVED(byKey)
};

struct Hunters {
    Hunter local, cross;

    SAVED(local, cross)
};

/// What a day of the hunt counts: chances and signs bought, the servants' sorties.
struct HunterDay {
    int chancesBought = 0;
    int signs = 0;
    Sorties sorties;
    int searches = 0;
    std::map<int, int> bought;
    std::map<int, int> exchanged;

    SAVED(chancesBought, signs, sorties, searches, bought, exchanged)
};

struct HunterDays {
    HunterDay local, cross;

    SAVED(local, cross)
};

bool isCross(const HuntRules& rules);
HunterDay& today(const Context& context, const HuntRules& rules);
Value awardRows(const Awards& awards);
const ActiveTimeDetail& runningSchedule(const Context& context, const HuntRules& rules);
void requirePlaying(const Context& context, const HuntRules& rules);
const DemonNpcRow& npcRow(const Context& context, const HuntRules& rules, int npcID);
Awards killAwardOf(const Context& context, const HuntRules& rules, int npcID);
/// The day's enemies and chests, laid out afresh each day.
HuntDay& huntDay(const Context& context, const HuntRules& rules);
HuntNpc& npcAt(const Context& context, const HuntRules& rules, int index);
int sharedCount(const Context& context, const HuntRules& rules);
/// What the role met goes to its alliance's or group's shared list, while that has room.
void share(const Context& context, const HuntRules& rules, HuntNpc& npc);
/// The find that the player leaves is shared.
void leaveFind(const Context& context, const HuntRules& rules, Hunter& hunter);
void addNotice(const Context& context, const HuntRules& rules, int npcID, const Awards& awards);
void markBeaten(const Context& context, const HuntRules& rules, HuntNpc& npc, const Awards& awards);
/// A row per id: the boss's health in percent and who killed it, else how many of the id are left today.
Value npcRows(const Context& context, const HuntRules& rules);
/// The ticker's rows: across servers the awards at [4] and the server after them, on one server the awards at [5].
Value noticeRows(const Context& context, const HuntRules& rules);
/// The first five of the counts: chances, their clock, bought today, the shared ones and their cap.
Value chanceInfo(const Context& context, const HuntRules& rules);
/// One blow by the context's player; gives the damage dealt and the score it earned.
std::pair<Amount, Amount> strike(const Context& context, const HuntRules& rules, HuntNpc& npc, Amount damage);
/// The chest goes to the context's player, its key spent by the caller.
void takeChest(const Context& context, const HuntRules& rules, HuntNpc& npc);
/// The simulated hunters of the day, those of other servers first.
std::vector<const Role*> simulatedHunters(const Context& context, const HuntRules& rules);
/// What lies shared is taken up by simulated hunters who share it: every so often one strikes a shared enemy, or
/// opens a shared chest before anybody else does.
void followTime(const Context& context, const HuntRules& rules);
Value enemyRow(const Context& context, const HuntRules& rules, int index, const HuntNpc& npc);
/// Whether the player may fight or open it: met by his own search, or shared with him.
bool mayFight(const Context& context, const HuntRules& rules, const Hunter& hunter, int index, const HuntNpc& npc);
int signPercent(const Context& context, const HuntRules& rules);

} // namespace server::enemyHunt
