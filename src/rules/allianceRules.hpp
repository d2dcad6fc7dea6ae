// What a member of an alliance may do, and when its bosses may be woken: the client asks before it sends, and the
// server decides by the same rules.
#pragma once

#include "rules/tables/rows/alliancePositionRow.hpp"
#include "rules/tables/rows/allianceRow.hpp"

#include <array>
#include <string_view>

class TableSet;

namespace allianceRules {

/// A smaller number is a higher position.
enum class Position { head = 1, deputy = 2, privileged = 3, member = 4 };
constexpr int lowestPosition = static_cast<int>(Position::member);

/// A position's name as every screen writes it, the same as the built-in table's; empty for no position.
constexpr std::string_view rankName(int position)
{
    constexpr std::array<std::string_view, lowestPosition> names{"Глава союза", "Зам. главы союза", "Элита",
                                                                 "Участник"};
    return position >= 1 && position <= lowestPosition ? names[position - 1] : std::string_view();
}

/// The row of the built-in table; a position without one has no rights at all.
AlliancePositionRow rightsOf(const TableSet& tables, int position);

/// Whether a member of position `own` may move a member of position `from` to position `to`. Only the head appoints
/// deputies; nobody touches a member of his own or a higher position.
bool mayAppoint(const TableSet& tables, int own, int from, int to);
/// The same for an expulsion.
bool mayExpel(const TableSet& tables, int own, int target);

/// The longest texts of an alliance, in characters: its name, a contact, and a declaration or notice.
constexpr int maxNameLength = 8;
constexpr int maxContactLength = 15;
constexpr int maxTextLength = 150;

/// What the head answers an application.
enum class Decision { accept = 1, refuse = 2, refuseAll = 3 };

/// What the server tells a player of his own membership at his next request.
enum class MemberNotice { alreadyIn = 1, expelled = 2, moved = 3, disbanded = 4, admitted = 5, appointed = 6 };

/// What an entry of the alliance's record tells of.
enum class RecordKind {
    founded = 0,
    built = 1,
    joined = 2,
    left = 3,
    expelled = 4,
    appointed = 5,
    noticeChanged = 6,
    bossWoken = 7,
    bossDefeated = 8,
    bossEscaped = 9,
    renamed = 10,
    freeEntry = 11,
    levelUp = 12,
    handedOver = 14,
    absentHead = 15,
};

/// A boss instance, and what it is woken with.
enum class BossState { asleep = 0, awake = 1, defeated = 2, escaped = 3 };
enum class BossOpening { wealth = 1, gold = 2 };

/// The elite instance, opened for wealth alone, from `eliteBossLevel` on.
constexpr int eliteBossLV = 1001;
constexpr int eliteBossLevel = 6;
/// An ordinary instance has a bossLV up to this.
constexpr int lastOrdinaryBossLV = 1000;

/// Instances may be woken from 00:53:20 to 23:00:00 of the game day, both included.
bool isBossWakingHour(Seconds now);
/// An active boss escapes at 23:30 of the day on which it was woken.
Seconds bossEscapeAt(Seconds now);
constexpr Seconds bossEscapeLead = 1800;

/// The highest level of the table `alliance`, and its row for a level, clamped into the table.
int topLevel(const TableSet& tables);
/// The experience needed for the next level; none at the top.
std::optional<Amount> nextLevelExp(const TableSet& tables, int lv);

} // namespace allianceRules
