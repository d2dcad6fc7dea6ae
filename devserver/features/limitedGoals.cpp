// The limited-time goals. An activity counts what the player has done since it began, and pays once at each goal; the
// simulated players' counts grow by the hour, for the ranking.
#include "rules/limitedGoals.hpp"
#include "devserver/core/registry.hpp"
#include "rules/commands/limitedGoals.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"

namespace server {
namespace {

using namespace limitedGoals;

// Kinds of hook meet here: commands and this red dot bring the role's rounds up to date through
// followRounds before they read progress, since progressOf reads a round but never opens one.
constexpr int redDotFlag = 13;
constexpr int rankedPlaces = 50;

// One role's count for one run of an activity. The run is known by its start time, so a stored
// round whose start differs from the schedule's belongs to another run and counts for nothing.
struct Round {
    /// The activity's `aStart`.
    Seconds round = 0;
    // The role's lifetime total when the round opened. Progress is the later total less this:
    // 12000 against a base of 5000 gives 7000.
    Amount base = 0;
    // Empty while the round runs. It holds the lifetime total at the end, not the progress, so
    // `base` is still to be subtracted.
    std::optional<Amount> closing;
    // The goals already paid, by the amount they ask for and not by their position in the table.
    std::set<Amount> claimed;

    SAVED(round, base, closing, claimed)
};

// Keeps one round for each activity type, so a new run of a type overwrites the one before.
struct Rounds {
    std::map<int, Round> byType;

    SAVED(byType)
};

// Any type other than 1 and 2 counts battles won.
Deed counted(int type)
{
    switch (type) {
    case 1: return Deed::spendCoins;
    case 2: return Deed::spendFood;
    default: return Deed::winBattle;
    }
}

// The growth at a zeal of 100 percent; progressOf scales it for each simulated player.
Amount hourlyGrowth(int type)
{
    return type == 3 ? 1 : 25000;
}

// The count over the role's whole career, and 0 for a deed he has never done.
Amount total(const Role& role, int type)
{
    const auto found = role.deeds.find(counted(type).name);
    return found != role.deeds.end() ? found->second : 0;
}

// Empty when the table has no such group, which makes every loop over the schedules do nothing.
std::vector<ActiveTimeDetail> schedules(const Context& context)
{
    const auto* group = context.tables().find<ActiveTimeRow>(scheduleGroup);
    return group ? group->activeDetail : std::vector<ActiveTimeDetail>();
}

// Both ends are included. Listing goes by `shownUntil`, while counting stops at `aEnd`, so the two
// need not end together.
bool isListed(const ActiveTimeDetail& schedule, Seconds now)
{
    return schedule.aStart <= now && now <= schedule.shownUntil;
}

/// Freezes the role's rounds that have ended on the counts he holds now. Runs whenever he is touched, before anything
/// can change them, so that a round closes on what he had at its end.
void closeRounds(Context& context)
{
    const Role& role = context.role();
    if (role.isSimulated())
        return;
    for (const ActiveTimeDetail& schedule : schedules(context)) {
        const auto& rounds = role.states.get<Rounds>().byType;
        const auto found = rounds.find(schedule.smallType);
        // The start must match, or a round left from an earlier run would be frozen by this one's
        // end. The check on `closing` makes the first freeze final: without it each later touch
        // would raise the count with what was done after the end.
        if (context.now() >= schedule.aEnd && found != rounds.end() && found->second.round == schedule.aStart &&
            !found->second.closing)
            context.state<Rounds>().byType[schedule.smallType].closing = total(role, schedule.smallType);
    }
}

/// Opens the role's rounds and freezes their counts at the end.
void followRounds(Context& context)
{
    // A simulated player's progress comes from the clock alone, so he has no rounds to keep.
    const Role& role = context.role();
    if (role.isSimulated())
        return;
    for (const ActiveTimeDetail& schedule : schedules(context)) {
        if (context.now() < schedule.aStart)
            continue;
        Round& round = context.state<Rounds>().byType[schedule.smallType];
        // Replacing the whole struct also empties `claimed` and `closing`, so the goals of a new
        // run can be claimed again. An unchanged start leaves the round as it is, which makes
        // repeated calls harmless to the count.
        if (round.round != schedule.aStart)
            round = {.round = schedule.aStart, .base = total(role, schedule.smallType)};
    }
    // Must follow the loop: a round first opened after `aEnd` is then closed on the same total
    // that became its base, and its progress stays 0.
    closeRounds(context);
}

// Null when the role has no round of this type or only one from another run. The pointer leads
// into the role's own state, so it should not be held across a change to the rounds.
const Round* roundOf(const Role& role, const ActiveTimeDetail& schedule)
{
    const auto& rounds = role.states.get<Rounds>().byType;
    const auto found = rounds.find(schedule.smallType);
    return found != rounds.end() && found->second.round == schedule.aStart ? &found->second : nullptr;
}

Amount progressOf(const Context& context, const Role& role, const ActiveTimeDetail& schedule)
{
    const int type = schedule.smallType;
    if (role.isSimulated()) {
        // A percentage from 20 to 180, fixed by player and type so that his pace stays the same
        // from one call to the next. User 10 in type 1 gives 370 + 17 = 387, the remainder by 161
        // is 65, and the zeal is 85.
        const Amount zeal = 20 + (Amount{role.userID} * 37 + Amount{type} * 17) % 161;
        // The clamp gives 0 before the start and the full length after the end, so the count stops
        // growing when the activity does.
        const Seconds run = std::clamp(context.now(), schedule.aStart, schedule.aEnd) - schedule.aStart;
        // Only whole hours count, and the division comes last to lose as little as possible. With
        // a zeal of 85, ten hours give 25000 * 10 * 85 / 100 = 212500 in type 1, and 850 / 100 = 8
        // in type 3.
        return hourlyGrowth(type) * (run / secondsPerHour) * zeal / 100;
    }
    const Round* round = roundOf(role, schedule);
    // A closed round uses its frozen total and a running one the present total; without a round
    // the progress is 0.
    return round ? round->closing.value_or(total(role, type)) - round->base : 0;
}

const ActiveTimeDetail* findSchedule(const Context& context, int type)
{
    const auto* group = context.tables().find<ActiveTimeRow>(scheduleGroup);
    return group ? group->find(type) : nullptr;
}

// For commands that name a type: refuses one that has no schedule or is not listed now, so the
// callers need no null check.
const ActiveTimeDetail& scheduleOf(const Context& context, int type)
{
    const ActiveTimeDetail* schedule = findSchedule(context, type);
    require(schedule && isListed(*schedule, context.now()), "Событие ещё не началось");
    return *schedule;
}

Value enter(Request& request)
{
    // Opens the rounds before they are read; a round not yet opened would show as 0 progress.
    followRounds(request);
    Value info = Value::list();
    for (const ActiveTimeDetail& schedule : schedules(request)) {
        if (!isListed(schedule, request.now()))
            continue;
        const Round* round = roundOf(request.role(), schedule);
        info.push(Value::list(schedule.smallType, progressOf(request, request.role(), schedule),
                              Value::listOf(round ? round->claimed : std::set<Amount>())));
    }
    return {{"info", info}};
}

Value ranking(Request& request)
{
    // Only the caller's rounds are brought up to date. Other real players are ranked by their
    // rounds as they stand.
    followRounds(request);
    const ActiveTimeDetail& schedule = scheduleOf(request, request.integer("limitType"));
    struct Scored {
        const Role* role;
        Amount progress;
    };
    std::vector<Scored> ranked;
    for (const Role* role : request.players(request.role().areaType))
        if (const Amount progress = progressOf(request, *role, schedule); progress > 0)
            ranked.push_back({role, progress});
    // The sort is stable, so players with equal progress keep the order in which they were listed.
    std::ranges::stable_sort(ranked, std::greater{}, &Scored::progress);
    // The place is found before the list is cut, so a player in place 73 still learns it, though
    // only 50 rows are sent. Place 0 means that he has no progress and is not in the list.
    const auto own = std::ranges::find(ranked, &request.role(), &Scored::role);
    const int place = own == ranked.end() ? 0 : static_cast<int>(own - ranked.begin()) + 1;
    ranked.resize(std::min<std::size_t>(ranked.size(), rankedPlaces));
    return {{"rank",
             Value::listOf(
                 ranked, [](const Scored& it) { return Value::list(it.role->nickName, it.role->vipLV, it.progress); })},
            {"info", Value::list(place, progressOf(request, request.role(), schedule))}};
}

Value claim(Request& request)
{
    followRounds(request);
    const int type = request.integer("limitType");
    const ActiveTimeDetail& schedule = scheduleOf(request, type);
    const Amount wanted = request.integer("goal");
    // The goals and rewards come from a different table than the schedule, so a scheduled type may
    // still have no row here.
    const auto& goals = required(request.tables().find<ActiveLimitRow>(type), "Нет такого события").reward;
    const auto goal = std::ranges::find(goals, wanted, &LimitGoal::goal);
    require(goal != goals.end(), "Нет такой цели");
    require(progressOf(request, request.role(), schedule) >= wanted, "Не выполнены требования");
    // The insertion both tests and records the claim, which is why it comes after the checks on
    // goal and progress: a goal refused there must not be marked as paid.
    require(request.state<Rounds>().byType[type].claimed.insert(wanted).second, "Награда уже получена");
    return {{"reward", request.grant(goal->rewardFormat)}};
}

bool hasGoalToClaim(Context& context)
{
    if (context.role().isSimulated())
        return false;
    followRounds(context);
    for (const ActiveTimeDetail& schedule : schedules(context)) {
        // A scheduled activity without a reward row is passed over here, while `claim` refuses it.
        const auto* config = context.tables().find<ActiveLimitRow>(schedule.smallType);
        const Round* round = roundOf(context.role(), schedule);
        if (config && isListed(schedule, context.now()) &&
            getRed(config->reward, progressOf(context, context.role(), schedule),
                   round ? round->claimed : std::set<Amount>()))
            return true;
    }
    return false;
}

} // namespace

// Touching a role only closes rounds; opening them is left to the new day, the commands and the
// red dot. Closing has to run on the touch, before the request can add to the deeds.
void registerLimitedGoals(Registry& registry)
{
    registry.on(limitedGoals::enter, enter);
    registry.on(limitedGoals::ranking, ranking);
    registry.on(limitedGoals::claim, claim);
    registry.mansionFlag(redDotFlag, hasGoalToClaim);
    // The player's progress in the goals that the argument names, as the hub and the ranking give it.
    registry.figure("limitedGoalProgress", [](const Context& context, const Arguments& args) -> std::optional<Amount> {
        // Unlike the commands, this does not ask whether the activity is listed, and it opens no
        // round: a scheduled type without a round gives 0, and an unscheduled one gives no figure.
        const ActiveTimeDetail* schedule = findSchedule(context, static_cast<int>(numberAt(args, 0)));
        return schedule ? std::optional(progressOf(context, context.role(), *schedule)) : std::nullopt;
    });
    registry.onNewDay(followRounds);
    registry.onTouch(closeRounds);
}

} // namespace server
