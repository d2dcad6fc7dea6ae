// The weekly battle of the alliances across servers: its week, who has been dispatched, the pairs, their settled
// results and the points that they earn. The battle's commands live beside this; the alliance's ranking reads the
// points through it.
#pragma once

#include "devserver/features/alliances.hpp"
#include "rules/allianceBattle.hpp"

namespace server {

namespace allianceFight {

/// The servers that take part, as the alliance's ranking lists them.
inline constexpr int servers[] = {1, 2, 3, 5};
/// The war days of each week, 1 Monday to 7 Sunday, and the battle's hour on them.
inline constexpr std::array<int, 3> warDays{2, 4, 6};
inline constexpr Seconds battleHour = 12;
/// After the battle time the result needs so long before it can be opened.
inline constexpr Seconds calcResultTime = 300;
/// The preparation ends this long before the battle.
inline constexpr Seconds preparationMargin = 12 * secondsPerHour;
/// Fewer dispatched members lose the battle without a fight.
inline constexpr int minJoinPerNum = 4;
/// The awards can be claimed until this long after they open, less the settling time.
inline constexpr Seconds claimWindow = 36 * secondsPerHour;
inline constexpr std::size_t keptRecords = 20;

bool takesPart(int areaType);
/// The battle that the week shows now: that of today when today is a war day, else of the next war day.
Seconds battleTimeAt(Seconds now);

} // namespace allianceFight

/// One dispatched member.
struct FightJoin {
    int userID = 0;
    int servantID = 0;
    Amount fightValue = 0;
    /// [kind] or, for the ambush, [1, 0, servantID, fight value].
    Value plan = Value::list(0);
    /// The order in which the members joined.
    int order = 0;
    /// The outfit that the war's replays dress the servant in; 0 the classic look.
    int skinID = 0;

    SAVED(userID, servantID, fightValue, plan, order, skinID)
};

/// One alliance of a pair, as the records and the line-ups name it.
struct FightSide {
    int areaType = 0;
    int allianceID = 0;
    std::string name;
    int lv = 1;
    Amount total = 0;

    SAVED(areaType, allianceID, name, lv, total)
};

/// A settled battle of one pair: the line-up as it was fought, the winner first.
struct SettledFight {
    Seconds battleTime = 0;
    FightSide winner;
    FightSide loser;
    Value team;

    SAVED(battleTime, winner, loser, team)
};

/// What an alliance's last battle left it.
struct FightAftermath {
    Seconds battleTime = 0;
    bool isWin = false;
    /// The enemy record: [area, id (-999 none), name, level, rank, state, dispatched].
    Value enemy;
    /// Its level, on which the awards grow; the own level without an opponent.
    int enemyLV = 1;
    std::set<int> participants;
    std::set<int> claimedPersonal;
    std::string allianceClaimer;
    /// The line-up, own side first, for "040003_GC" after the battle.
    Value team;

    SAVED(battleTime, isWin, enemy, enemyLV, participants, claimedPersonal, allianceClaimer, team)
};

/// What the role's alliance gets as its next opponent, for the journeys.
enum class OpponentMode { normal = 0, none = 1, few = 2, empty = 3 };

struct AllianceFightWorld {
    bool isSeeded = false;
    /// The battle to which `joins` belong.
    Seconds joinsFor = 0;
    std::map<int, std::vector<FightJoin>> joins;
    /// The alliances whose simulated members have dispatched for `joinsFor`.
    std::set<int> botsDispatched;
    /// By alliance: its opponent for `pairedFor` (-999 none).
    Seconds pairedFor = 0;
    std::map<int, int> opponents;
    std::map<int, Amount> points;
    /// The battle time from which an alliance first takes part.
    std::map<int, Seconds> firstBattle;
    std::map<int, FightAftermath> aftermath;
    std::deque<SettledFight> records;
    std::map<int, OpponentMode> modes;
    int nextOrder = 0;
    Seconds settledFor = 0;

    SAVED(isSeeded, settledFor, joinsFor, joins, botsDispatched, pairedFor, opponents, points, firstBattle, aftermath,
          records, modes, nextOrder)
};

namespace allianceFight {

/// The servants that a player has sent to the battles of a month.
struct FightServants {
    int month = -1;
    std::set<int> servants;

    SAVED(month, servants)
};

int monthOf(Seconds time);
/// The role's, emptied when the month has turned.
FightServants& fightServantsOf(const Context& context, int month);
Amount fightValueOf(const Context& context, const Role& player, int servantID);
/// The best servants of a simulated member, strongest first, as (fight value, servant); made-up ones when he has few.
std::vector<std::pair<Amount, int>> botServants(const Context& context, const Role& player);
/// A simulated member's bag record: most use one, a few the ambush with their second servant.
Value botPlan(int userID, const std::vector<std::pair<Amount, int>>& servants);
/// The simulated members of the alliance who have not yet dispatched do so, once for each battle.
void dispatchBots(const Context& context, AllianceFightWorld& world, const Alliance& alliance);
int positionIn(const Alliance& alliance, int userID);
/// The alliance's line-up entry from its dispatched members, in fighting order.
allianceBattle::AllianceEntry entryOf(const Context& context, const AllianceFightWorld& world,
                                      const Alliance& alliance);
/// The same from any list of dispatched members, such as those of a round of the war.
allianceBattle::AllianceEntry entryFrom(const Context& context, const Alliance& alliance, std::vector<FightJoin> joins);
/// The role's dispatch into a join list, the weekly battle's or a war round's. Servant 0 recalls the role's servant,
/// refused without one or once a bag of valuables is used; another takes the role's row, or a new one at the end of
/// the order, and is refused while it waits in the row's ambush.
void dispatchServant(std::vector<FightJoin>& joins, const FightJoin& sent, int& nextOrder);
/// The join rows of the wire: [user, position, nickname, servant, fight value, bag record, order].
Value joinRows(const Context& context, const Alliance& alliance, const std::vector<FightJoin>& joins);
int rankOf(const AllianceFightWorld& world, int allianceID);
/// The enemy record of an opponent; that of no opponent for an id of 0 or less.
Value enemyRecord(const Context& context, const AllianceFightWorld& world, int enemyID);

} // namespace allianceFight

/// The battle's state after its clock has been followed: battles past are settled, the pairs drawn.
AllianceFightWorld& allianceFightWorld(const Context& context);
/// The points that the ranking shows.
Amount allianceFightPoints(const Context& context, const Alliance& alliance);

} // namespace server
