// What the alliance's handlers share: a member's own state, the lists that most answers carry, and the checks.
#pragma once

#include "devserver/core/sorties.hpp"
#include "devserver/features/alliances.hpp"
#include "rules/tables/rows/alliancePositionRow.hpp"

namespace server {

inline constexpr Amount createCost = 500;
inline constexpr Amount renameCost = 200;
/// After leaving, no alliance can be joined for so long.
inline constexpr Seconds exitCoolTime = 4 * secondsPerHour;
inline constexpr int buildProtectHours = 8;
inline constexpr int fightOpenLevel = 3;
inline constexpr int landmarkOpenLevel = 2;
/// A head who has not been seen for so long hands over to the best of the others.
inline constexpr Seconds headAbsence = 15 * secondsPerDay;

/// A player's life with alliances, whichever he is in.
struct AllianceLife {
    Seconds exitTime = 0;
    /// The notices that wait for his next request: [type, arguments].
    std::deque<Value> messages;
    std::set<int> appliedTo;
    /// Exchanges by offer, in the week `exchangeWeek`.
    int exchangeWeek = -1;
    std::map<int, int> exchanged;
    /// Set when he joins, and on every entry for the new member admitted meanwhile.
    bool isAdmitted = false;
    bool isAssigned = false;
    bool hasSeenRecharge = false;

    SAVED(exitTime, messages, appliedTo, exchangeWeek, exchanged, isAdmitted, isAssigned, hasSeenRecharge)
};

/// The boss sorties of today, shared by every instance.
struct AllianceSorties {
    Sorties sorties;

    SAVED(sorties)
};

/// The alliance of the player who sent the request; refuses without one.
Alliance& ownAlliance(const Request& request);
AllianceMember& ownMember(const Request& request);
/// Refuses unless the player's position has the right.
void requireRight(const Request& request, bool AlliancePositionRow::* right);

Value baseInfo(const Context& context, const Alliance& alliance);
Value selfInfo(const Context& context, const Alliance& alliance, int userID);
Value settings(const Context& context);
Value records(const Context& context, const Alliance& alliance, std::size_t count = 10);
/// `aBase` and `notice`, with `info` for a member.
Value allianceAnswer(const Context& context, const Alliance& alliance);

/// Adds a player to an alliance, as a member of the lowest position.
void admit(const Context& context, Alliance& alliance, int userID);
/// Takes him out, with half of his spendable contribution, and tells him with `message` when it is not his doing.
void dismiss(const Context& context, Alliance& alliance, int userID, std::optional<Value> message = {});
/// Leaves a notice for a player's next request.
void tell(const Context& context, int userID, Value message);
/// Whether the player may join again, after his last leaving.
bool isCooling(const Context& context, int userID);
int memberLimit(const Context& context, const Alliance& alliance);

} // namespace server
