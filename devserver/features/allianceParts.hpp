// What the alliance's handlers share: a member's own state, the lists that most answers carry, and the checks.
#pragma once

#include "devserver/core/registry.hpp"
#include "devserver/core/sorties.hpp"
#include "devserver/features/alliances.hpp"
#include "rules/allianceRules.hpp"
#include "rules/tables/rows/allianceBossRow.hpp"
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

/// The types of `myMsg`.
using allianceRules::MemberNotice;

/// A player's life with alliances, whichever he is in.
struct AllianceLife {
    Seconds exitTime = 0;
    /// The notices that wait for his next request: [type, arguments].
    std::deque<Value> messages;
    std::set<int> appliedTo;
    /// Exchanges by offer, in the week `exchangeWeek`.
    int exchangeWeek = -1;
    std::map<int, int> exchanged;
    bool isAssigned = false;
    bool hasSeenRecharge = false;

    SAVED(exitTime, messages, appliedTo, exchangeWeek, exchanged, isAssigned, hasSeenRecharge)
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

/// A moment of game time as the alliance's records show it: "05/03 09:30", or the time of day alone.
std::string recordTime(Seconds time);
std::string dayTime(Seconds time);

/// Adds a player to an alliance, as a member of the lowest position.
void admit(const Context& context, Alliance& alliance, int userID);
/// Takes him out, with half of his spendable contribution, and tells him with `message` when it is not his doing.
void dismiss(const Context& context, Alliance& alliance, int userID, std::optional<Value> message = {});
/// Leaves a notice for a player's next request.
void tell(const Context& context, int userID, Value message);
/// Whether the player may join again, after his last leaving.
bool isCooling(const Context& context, int userID);
int memberLimit(const Context& context, const Alliance& alliance);
/// The influence of all its members.
Amount influenceOf(const Context& context, const Alliance& alliance);

/// What has happened in the alliance since it was last looked at: the simulated members' constructions and fights,
/// the bosses' escapes, a head too long away.
void followTime(const Context& context, Alliance& alliance);
/// A member's construction of today: its gains, and the alliance's wealth and experience. The cost is paid.
void buildFor(const Context& context, Alliance& alliance, AllianceMember& member, int buildID);
/// The instances of a new day are all asleep; one left awake yesterday has escaped.
void newBossDay(const Context& context, Alliance& alliance);
/// From half past eleven an awake instance has escaped.
void markEscapes(const Context& context, Alliance& alliance);
/// One blow at an awake boss: the log, the damage ranking, the fighter's contribution and, for the last blow, the
/// kill award and the alliance's experience. Gives the fighter's result, as `my` of a fight answer has it.
Value strike(const Context& context, Alliance& alliance, const AllianceBossRow& row, int userID, int servantID,
             Amount damage);
/// The simulated members' recharges, on the recharge event's first two days.
void rechargeOfSimulated(const Context& context, Alliance& alliance);
/// The recharge event's classes that the member may claim, and whether the event is new to him.
Value claimable(const Context& context, const Alliance& alliance, int userID);
bool isRechargeNews(const Context& context, int userID);
/// Hands the headship to the most active of the highest position when the head has been away too long.
void passHeadship(const Context& context, Alliance& alliance);

/// Time is followed in the sender's alliance when the command arrives.
void followsAlliance(Registry& registry, std::string_view cmd);
/// An alliance command. A notice that ends the player's membership is all that its answer carries; other notices go
/// with the answer, which therefore is not checked against the definition's answer fields. Time is followed first.
void onAlliance(Registry& registry, const WireCommand& command, std::function<Value(Request&)> handler);

} // namespace server
