// The horse race's squad ranking and its rewards by band, claimed once the results are settled.
#include "devserver/core/registry.hpp"
#include "devserver/features/squadBoard.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/rideRewardTeamRow.hpp"

namespace server {
namespace {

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

const ActiveTimeDetail& scheduleOf(const Context& context)
{
    const auto* group = context.tables().find<ActiveTimeRow>(eventPhase::horseRacePhases.group);
    const ActiveTimeDetail* schedule = eventPhase::scheduleOf(group, eventPhase::horseRacePhases);
    refuseUnless(schedule != nullptr, "Событие завершено");
    return *schedule;
}

/// The best first; none of an earlier round.
std::vector<SquadStanding> rankingOf(const Context& context)
{
    const SquadBoard& board = context.world<SquadBoard>();
    if (board.round != scheduleOf(context).aStart)
        return {};
    std::vector<SquadStanding> squads = board.squads;
    std::ranges::stable_sort(squads, std::ranges::greater{}, &SquadStanding::metres);
    return squads;
}

/// From 1; 0 for a role in no squad.
int placeOf(const std::vector<SquadStanding>& squads, int userID)
{
    for (std::size_t index = 0; index < squads.size(); ++index)
        if (std::ranges::find(squads[index].members, userID) != squads[index].members.end())
            return static_cast<int>(index) + 1;
    return 0;
}

RaceClaim& claimOf(const Context& context)
{
    RaceClaim& claim = context.state<RaceClaim>();
    if (const Seconds round = scheduleOf(context).aStart; claim.round != round)
        claim = {.round = round};
    return claim;
}

Value placeValue(int place)
{
    return place > 0 ? Value(place) : Value(std::string(unranked));
}

Value awardList(Request& request)
{
    const int place = placeOf(rankingOf(request), request.role().userID);
    const std::string flag = claimOf(request).isClaimed ? "1" : "0";
    return {{"info", Value::list(Value::list(placeValue(place), 0, 0), Value::list(placeValue(place), 0, flag))}};
}

Value rankList(Request& request)
{
    refuseUnless(request.integer("rankType", 1, 2) == squadRanking, "Личного рейтинга нет");
    const auto squads = rankingOf(request);
    Value rank = Value::list();
    for (const SquadStanding& squad : squads)
        rank.push(Value::list(squad.name, squad.squadID, squad.metres, squad.captainID));
    const int place = placeOf(squads, request.role().userID);
    Value mine = place > 0 ? Value::list(place, squads[static_cast<std::size_t>(place) - 1].metres,
                                         squads[static_cast<std::size_t>(place) - 1].name)
                           : Value::list("", "", "");
    return {{"rank", std::move(rank)}, {"myRank", std::move(mine)}};
}

Value claim(Request& request)
{
    refuseUnless(request.integer("rankType", 1, 2) == squadRanking, "Личного рейтинга нет");
    const ActiveTimeDetail& schedule = scheduleOf(request);
    refuseUnless(eventPhase::settledAt(schedule) < request.now() && request.now() <= schedule.iEnd,
                 "Сейчас не время получать награды");
    RaceClaim& raceClaim = claimOf(request);
    refuseUnless(!raceClaim.isClaimed, "Награда уже получена");
    const auto squads = rankingOf(request);
    const int place = placeOf(squads, request.role().userID);
    refuseUnless(place > 0, "Вы не состоите в отряде");
    const bool isCaptain = squads[static_cast<std::size_t>(place) - 1].captainID == request.role().userID;
    const auto rewards = request.table<RideRewardTeamRow>();
    const RideRewardTeamRow* reward = nullptr;
    for (const RideRewardTeamRow& row : rewards)
        if (row.minRank <= place && place <= row.maxRank && (row.positionId == captainsRow) == isCaptain)
            reward = &row;
    refuseUnless(reward != nullptr, "Место отряда вне наградного рейтинга");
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
