// The horse race's squad ranking and its rewards by band, which every member claims once the results are settled.
#include "devserver/core/registry.hpp"
#include "devserver/features/horseRace.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/rideRewardTeamRow.hpp"

namespace server {
namespace {

// Ranks the squads of the role's server by metres and pays each member by the squad's place, once
// a round. The ranking is built anew from the squads for each request and is never stored. What is
// stored is the role's claim, tied to the start of the round.
constexpr std::string_view unranked = "10000+";
constexpr int squadRanking = 2;
/// The row of a band that the captain receives; the members receive the other.
constexpr int captainsRow = 1;

struct RaceClaim {
    Seconds round = 0;
    bool isClaimed = false;

    SAVED(round, isClaimed)
};

void refuseUnless(bool condition, std::string_view message)
{
    if (!condition)
        refuse(message, Stat::eventRefused);
}

/// A squad as the ranking shows it.
struct Standing {
    // Points into the squads kept by the horse race, so a ranking is for use within one request
    // and must not be stored.
    const horseRace::Squad* squad = nullptr;
    Amount metres = 0;
};

/// The squads of the role's server, the best first.
std::vector<Standing> rankingOf(Context& context)
{
    std::vector<Standing> standings;
    for (const auto& [captainID, squad] : horseRace::squadsOf(context).byCaptain) {
        const Role* captain = context.findPlayer(captainID);
        if (captain && captain->areaType == context.role().areaType)
            standings.push_back({&squad, squad.total()});
    }
    // Equal squads keep their stored order and still get different places.
    std::ranges::stable_sort(standings, std::ranges::greater{}, &Standing::metres);
    return standings;
}

/// From 1; 0 for a role in no squad.
int placeOf(const std::vector<Standing>& standings, int userID)
{
    const auto found = std::ranges::find_if(standings, [=](const Standing& it) { return it.squad->has(userID); });
    return found == standings.end() ? 0 : static_cast<int>(found - standings.begin()) + 1;
}

// A claim from another round is replaced by a fresh one, so nothing has to be reset when a race
// starts. A changed start time counts as a new round too.
RaceClaim& claimOf(Context& context)
{
    RaceClaim& claim = context.state<RaceClaim>();
    if (const Seconds round = horseRace::scheduleOf(context).aStart; claim.round != round)
        claim = {.round = round};
    return claim;
}

Value placeValue(int place)
{
    return place > 0 ? Value(place) : Value(std::string(unranked));
}

Value awardList(Request& request)
{
    // Both lists of the answer carry the squad's place, as there is no personal ranking.
    const int place = placeOf(rankingOf(request), request.role().userID);
    const std::string flag = claimOf(request).isClaimed ? "1" : "0";
    return {{"info", Value::list(Value::list(placeValue(place), 0, 0), Value::list(placeValue(place), 0, flag))}};
}

Value rankList(Request& request)
{
    refuseUnless(request.integer("rankType", 1, 2) == squadRanking, "Личного рейтинга нет");
    const auto squads = rankingOf(request);
    Value rank = Value::list();
    for (const Standing& standing : squads)
        rank.push(Value::list(standing.squad->name, 0, standing.metres, standing.squad->captainID));
    const int place = placeOf(squads, request.role().userID);
    Value mine = Value::list("", "", "");
    if (place > 0) {
        // Places count from 1 and indexes from 0; the check above keeps 0, for no squad, from
        // reaching this.
        const Standing& own = squads[static_cast<std::size_t>(place) - 1];
        mine = Value::list(place, own.metres, own.squad->name);
    }
    return {{"rank", std::move(rank)}, {"myRank", std::move(mine)}};
}

Value claim(Request& request)
{
    refuseUnless(request.integer("rankType", 1, 2) == squadRanking, "Личного рейтинга нет");
    const ActiveTimeDetail& schedule = horseRace::scheduleOf(request);
    // Claims open just after the results are settled and close after iEnd, which itself still
    // counts.
    refuseUnless(eventPhase::settledAt(schedule) < request.now() && request.now() <= schedule.iEnd,
                 "Сейчас не время получать награды");
    RaceClaim& raceClaim = claimOf(request);
    refuseUnless(!raceClaim.isClaimed, "Награда уже получена");
    const auto squads = rankingOf(request);
    const int place = placeOf(squads, request.role().userID);
    refuseUnless(place > 0, "Вы не состоите в отряде");
    const bool isCaptain = squads[static_cast<std::size_t>(place) - 1].squad->captainID == request.role().userID;
    const auto rewards = request.table<RideRewardTeamRow>();
    const RideRewardTeamRow* reward = nullptr;
    // A band has separate rows for captain and members. At place 3 in a band from 2 to 5, the
    // captain takes the row with positionId 1 and the others take the other row. A place outside
    // the bands leaves the pointer null.
    for (const RideRewardTeamRow& row : rewards)
        if (row.minRank <= place && place <= row.maxRank && (row.positionId == captainsRow) == isCaptain)
            reward = &row;
    refuseUnless(reward != nullptr, "Место отряда вне наградного рейтинга");
    // Set only after every check has passed, so a refused claim can be tried again.
    raceClaim.isClaimed = true;
    return {{"reward", request.grant(reward->rewardFormat)}};
}

} // namespace

void registerRaceRanks(Registry& registry)
{
    registry.on("091816", awardList);
    registry.on("091817", rankList);
    registry.on("091815", claim);
}

} // namespace server
