// The daily tasks and the activity chests.
#include "rules/commands/missions.hpp"
#include "devserver/core/registry.hpp"
#include "rules/claimState.hpp"
#include "rules/tables/rows/missionRows.hpp"

namespace server {
namespace {

/// The city map's answer carries the mansion's flag 8 third.
constexpr int missionsRedDot = 8, cityMissionsRedDot = 3;
/// These two are done by holding the card.
constexpr int monthCardTask = 10, yearCardTask = 20;

// Mission 10 and mission 20 are left out because progressOf answers them from the card's end time.
// A mission missing from both places has no deed to count and keeps its starting value as its
// progress.
constexpr std::pair<int, Deed> taskDeeds[] = {
    {1, Deed::levelServant}, {2, Deed::collectCoins},    {3, Deed::collectFood},     {4, Deed::collectSoldiers},
    {5, Deed::handleAffair}, {6, Deed::winBattle},       {7, Deed::worship},         {8, Deed::bowInPalace},
    {9, Deed::raiseBook},    {11, Deed::visitWife},      {12, Deed::trainHeir},      {13, Deed::outing},
    {14, Deed::duel},        {15, Deed::studyInCollege}, {16, Deed::punishPrisoner}, {17, Deed::buildAlliance},
    {18, Deed::expedition},  {19, Deed::joinFeast},      {21, Deed::trade},
};

// One role's state for the day. Points add up as tasks are claimed, and opening a chest does not
// lower them, so one total can open several chests.
struct Day {
    std::set<int> claimedTasks;
    Amount points = 0;
    std::set<Amount> openedChests;

    SAVED(claimedTasks, points, openedChests)
};

// For the two card tasks the comparison itself becomes the count, 1 while the card runs and 0 once
// it ends; a card ending exactly now gives 0. Other tasks add today's count of their deed to
// `initGoal`.
Amount progressOf(const Context& context, const MissionRow& task)
{
    if (task.missionID == monthCardTask)
        return context.role().monthCardEnd > context.now();
    if (task.missionID == yearCardTask)
        return context.role().yearCardEnd > context.now();
    const auto found = std::ranges::find(taskDeeds, task.missionID, &std::pair<int, Deed>::first);
    return task.initGoal + (found == std::end(taskDeeds) ? 0 : context.doneToday(found->second));
}

bool isClaimable(const Context& context, const MissionRow& task)
{
    return claims::stateOf(progressOf(context, task), task.goal,
                           context.today<Day>().claimedTasks.contains(task.missionID)) == claims::State::ready;
}

// Chests are remembered by their goal, which serves as their identity both here and in the
// openChest request.
bool isClaimable(const Context& context, const MissionActiveRow& chest)
{
    const Day& day = context.today<Day>();
    return claims::stateOf(day.points, chest.goal, day.openedChests.contains(chest.goal)) == claims::State::ready;
}

Value enter(Request& request)
{
    const Day& day = request.today<Day>();
    // A count past the goal shows as the goal reached, as the main quest's does.
    const auto taskRow = [&](const MissionRow& task) {
        // Seven deeds against a goal of five are sent as 5; the third value is 1 once the reward
        // is taken, else 0.
        return Value::list(task.missionID, std::min(progressOf(request, task), task.goal),
                           day.claimedTasks.count(task.missionID));
    };
    return {{"mission", Value::listOf(request.table<MissionRow>(), taskRow)},
            {"active", Value::list(day.points, Value::listOf(day.openedChests))}};
}

Value claimTask(Request& request)
{
    const MissionRow& task = required(request.tables().find<MissionRow>(request.integer("missionID")));
    require(isClaimable(request, task), "Награда недоступна");
    Day& day = request.today<Day>();
    // The claim is recorded and its points added in the same step, so a repeated request fails
    // isClaimable and cannot raise the points twice.
    day.claimedTasks.insert(task.missionID);
    day.points += task.acitvePoint;
    return {{"info", Value::list(task.acitvePoint, request.grant(task.rewardFormat))}};
}

/// A chest gives its first entry and one of the others.
Value openChest(Request& request)
{
    const MissionActiveRow& chest = required(request.tables().find<MissionActiveRow>(request.integer("goal")));
    require(isClaimable(request, chest), "Сундук недоступен");
    request.today<Day>().openedChests.insert(chest.goal);
    const Awards& held = chest.rewardFormat;
    // The draw starts at 1 because entry 0 is already given, so a chest row needs at least two
    // entries.
    return {{"info", request.grant(Awards{held.at(0), held.at(request.random().between(1, std::ssize(held) - 1))})}};
}

// Uses the same isClaimable checks as claimTask and openChest, so the dot cannot disagree with
// what those commands accept. The generic lambda picks the overload for tasks or for chests.
bool hasAnythingToClaim(Context& context)
{
    const auto isReady = [&](const auto& row) { return isClaimable(context, row); };
    return std::ranges::any_of(context.table<MissionRow>(), isReady) ||
           std::ranges::any_of(context.table<MissionActiveRow>(), isReady);
}

} // namespace

void registerMissions(Registry& registry)
{
    registry.on(missions::enter, enter);
    registry.on(missions::claimTask, claimTask);
    registry.on(missions::openChest, openChest);
    registry.mansionFlag(missionsRedDot, hasAnythingToClaim);
    registry.mapFlag(cityMissionsRedDot, hasAnythingToClaim);
}

} // namespace server
