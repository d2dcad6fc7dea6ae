// An alliance battle decided from the two line-ups alone, with no random draw, so that the server's settling and every
// client that replays it see the same duels. The weekly battle and the war share it; the war's differences are options.
//
// HP are whole numbers. Each bonus is a product in doubles rounded down, in the very order written here: the position
// and HP bags divide after multiplying, poison divides its percentage first (so -7 % of 100 is -8).
#pragma once

#include "util/value.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace allianceBattle {

using Hp = std::int64_t;

/// The alliance id of a side that found no opponent.
inline constexpr std::int64_t noOpponent = -999;
/// Duels a fighter may win in a row before it leaves, unless its bag says otherwise.
inline constexpr int defaultStreakCap = 5;
inline constexpr int bagKindCount = 8;

enum class BagKind {
    none = 0,
    ambush = 1,
    vigour = 2,
    fury = 3,
    poison = 4,
    banner = 5,
    drum = 6,
    fire = 7,
    combo = 8,
};

/// The bag a member used; element 2 of its wire array is not read.
struct Bag {
    int kind = 0;
    /// Only for the ambush: the servant who fights on, and his fight value, which is his HP unchanged.
    int ambushServantID = 0;
    Hp ambushFightValue = 0;
    /// The war's outfit of the ambush servant.
    int ambushSkinID = 0;

    BagKind bagKind() const { return static_cast<BagKind>(kind); }
    bool operator==(const Bag&) const = default;
};

struct Member {
    std::int64_t userID = 0;
    /// 1 leader, 2 deputy, 3 elite, 4 member.
    int positionID = 0;
    std::string nickName;
    int servantID = 0;
    Hp fightValue = 0;
    Bag plan;
    /// The war's outfit of the servant; 0 none.
    int skinID = 0;
};

/// The look of an alliance's representative, drawn over its half of the participants.
struct Representative {
    int bodyID = 0;
    int honorID = 0;
    int officeLV = 0;
};

struct AllianceEntry {
    int areaID = 0;
    /// `noOpponent` when there is none.
    std::int64_t allianceID = 0;
    std::string name;
    int lv = 0;
    /// In fighting order.
    std::vector<Member> members;
    Representative representative;

    bool hasOpponent() const { return allianceID > 0; }
};

/// Left is always the screen's own side.
using LineUp = std::array<AllianceEntry, 2>;

enum class Side { left = 1, right = 2 };
constexpr int indexOf(Side side)
{
    return side == Side::left ? 0 : 1;
}
constexpr Side other(Side side)
{
    return side == Side::left ? Side::right : Side::left;
}

/// One bag kind as the battle reads it.
struct PlanEntry {
    std::string name;
    /// A percentage for the bag's effect; 0 for kinds whose row gives none.
    int value = 0;
    /// The streak cap of a fighter with this bag.
    int winNum = defaultStreakCap;
    /// The status sprite shown when the bag takes effect; empty for kinds without one.
    std::string_view spriteName;
};

/// One row of a bag table, as both contests' tables have it.
struct PlanRow {
    int planID = 0;
    /// 1: `value` is a percentage; 2: extra wins for the streak cap.
    int planType = 0;
    int value = 0;
    std::string name;
    int propID = 0;
    bool isShow = false;
};

/// Kinds 1 to 8. Row k of the table is bag k.
class PlanConfig {
public:
    PlanConfig() = default;
    explicit PlanConfig(const std::vector<PlanRow>& rows);

    /// An empty entry for a kind outside 1 to 8.
    const PlanEntry& of(int kind) const;

private:
    std::array<PlanEntry, bagKindCount + 1> kinds;
};

/// The HP bonus of each alliance position, in percent of the fight value, by alliance level.
class PositionBonus {
public:
    /// `byLevel[lv]` holds the bonuses of positions 1 to 4.
    void set(int lv, std::array<int, 4> positions);
    /// Absent for a level or position that the table lacks.
    std::optional<int> of(int lv, int positionID) const;

private:
    std::vector<std::optional<std::array<int, 4>>> byLevel;
};

struct BattleTables {
    PlanConfig plans;
    PositionBonus positions;

    /// `getAllianceAdd`: a level or position that the table lacks adds nothing.
    int allianceAdd(int lv, int positionID) const { return positions.of(lv, positionID).value_or(0); }
};

/// What sets the war's battles apart from the weekly one.
enum class Variant { battle, war };

/// One fighter as it goes into a duel: after the opponent's poison and the tie rule.
struct Snapshot {
    std::int64_t userID = 0;
    std::string nickName;
    int allianceLV = 0;
    int positionID = 0;
    int servantID = 0;
    /// The member's bag; once his ambush servant is in, a bag of kind 0.
    Bag plan;
    Hp baseHealth = 0;
    Hp health = 0;
    Hp fullHealth = 0;
    /// The war's outfit, and the side's server.
    int skinID = 0;
    int server = 0;

    bool operator==(const Snapshot&) const = default;
};

/// Left and right, before one duel.
using DuelRecord = std::array<Snapshot, 2>;

struct HurtRow {
    std::string name;
    int killNum = 0;
    /// For every duel of the member's servants, the HP of its loser.
    Hp totalHurt = 0;
    Side side = Side::left;
    std::int64_t userID = 0;
    int server = 0;

    bool operator==(const HurtRow&) const = default;
};

struct FightOutcome {
    std::vector<DuelRecord> duels;
    /// Left rows and right rows, most damage first.
    std::array<std::vector<HurtRow>, 2> hurtRanks;
    bool isLeftWin = false;
};

/// Whether both sides have someone to fight; a battle that fails this has no duels.
bool bothHaveMembers(const LineUp& lineUp);

/// The whole battle. A side without members takes no duel; the other wins when it has members, and the right side
/// when neither has.
FightOutcome calculateFightStream(const LineUp& lineUp, const BattleTables& tables, Variant variant = Variant::battle);

/// The sums of the fight values of each side's members.
std::array<Hp, 2> sideTotals(const LineUp& lineUp);

/// Of the wire: the positional forms that both sides send and read.
Bag bagFrom(const Value& plan);
Value bagValue(const Bag& bag);
Member memberFrom(const Value& row);
Value memberValue(const Member& member, Variant variant);
/// An empty array, the right entry of a battle without opponent, reads as no opponent with no members.
AllianceEntry allianceEntryFrom(const Value& entry);
Value allianceEntryValue(const AllianceEntry& entry, Variant variant);
LineUp lineUpFrom(const Value& team);
Value lineUpValue(const LineUp& lineUp, Variant variant);

} // namespace allianceBattle
