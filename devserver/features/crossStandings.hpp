// The standings of the digging and hunting events across servers: their players' scores summed by server, the places,
// the bands that the two rankings pay and the claims, which the tomb and the hunt across servers share.
#pragma once

#include "devserver/core/registry.hpp"

namespace server::crossStandings {

/// What a contest tells its standings.
struct Contest {
    /// Its activity among the cross-server schedules.
    int activeType = 0;
    /// Its players and their scores, the best first.
    std::function<std::vector<std::pair<const Role*, Amount>>(const Context&)> personal;
    /// Whether the role takes part.
    std::function<bool(const Context&)> takesPart;
};

/// The area that names the group of servers of an activity.
int groupArea(const Context& context, int activeType);
/// The players of every server of the contest's group.
std::vector<const Role*> groupPlayers(const Context& context, int activeType);
/// Whether the role holds the contests' pass.
bool holdsPass(const Context& context);

/// The two rankings, which are also the two claims.
enum class Kind { server = 1, personal = 2 };

struct ServerScore {
    int areaType = 0;
    Amount score = 0;
};

/// Every server of the group with its players' scores, the best first.
std::vector<ServerScore> serverRanking(const Context& context, const Contest& contest);
/// The role's server's place, from 1; 0 unranked.
int serverPlace(const Context& context, const Contest& contest);
/// The role's own place, from 1; 0 unranked or not taking part.
int personalPlace(const Context& context, const Contest& contest);

/// The role's own score in one of the two rankings, or its server's; nothing in the personal one for a role that does
/// not take part.
std::optional<Amount> ownScore(const Context& context, const Contest& contest, Kind kind);
/// The figure `name` that gives `ownScore` by the ranking that its argument names.
void registerScoreFigure(Registry& registry, std::string_view name, const Contest& contest);

/// [server, score, tie] rows; the tie is the server's number, so of equal scores the lower server stands first.
Value serverRows(const std::vector<ServerScore>& rows);
/// The personal ranking's answer: [server, name, 0, score, user id] rows, and the role's place with its score.
Value personalAnswer(const Context& context, const Contest& contest);

/// Pays the role's band of one ranking once the contest is settled, and marks it in `claimed`.
Value claim(Request& request, const Contest& contest, bool isSettled, std::set<int>& claimed);
/// Puts the contest's row, with its claims and its pass, into the hub's answer: over the row listed for it, or, with
/// `addMissing`, as a new one.
void amendHub(Value& answer, int activeType, const std::set<int>& claimed, bool addMissing);

} // namespace server::crossStandings
