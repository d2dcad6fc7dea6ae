// The recharge rewards: tiers of the day's recharge, of the rebate period's, and of the days with a recharge. The
// server counts what is recharged on each game day.
#include "rules/commands/rechargeAwards.hpp"
#include "devserver/core/registry.hpp"
#include "rules/dailyRecharge.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/rechargeAwardRows.hpp"

namespace server {
namespace {

// The values are the ids of the `ActiveTimeRow` entries that give each event its window.
enum class Group { rebate = 3, daily = 5, days = 10 };
constexpr int redDotFlag = 11;

/// Gold ingots recharged, by game day, and the tiers taken in the present rounds of the rebate and the days.
struct Recharges {
    // The key times `secondsPerDay` is taken as the start of that day. Entries are kept from round
    // to round; `rechargedIn` picks the days that belong to a window.
    std::map<int, Amount> byDay;
    // Tiers are remembered by the amount or the day count that the client names in its claim, not
    // by their row number.
    std::set<Amount> rebatesTaken;
    std::set<int> daysTaken;
    /// The starts of the rounds whose tiers those are; each new round of an event offers its tiers anew.
    Seconds rebateRound = 0;
    Seconds daysRound = 0;

    SAVED(byDay, rebatesTaken, daysTaken, rebateRound, daysRound)
};

struct DailyTaken {
    std::set<Amount> tiers;

    SAVED(tiers)
};

// Gives the first entry of the event's schedule, or nothing when the event has no row or no
// entries. Callers treat nothing as an event that is not running and has no recharges.
std::optional<ActiveTimeDetail> windowOf(const Context& context, Group group)
{
    const ActiveTimeRow* row = context.tables().find<ActiveTimeRow>(static_cast<int>(group));
    if (!row || row->activeDetail.empty())
        return {};
    return row->activeDetail.front();
}

/// The role's recharges, with the tiers of an earlier round of the rebate or the days let go.
Recharges& recharges(Context& context)
{
    // Claims and lists go through here rather than reading the state directly. Otherwise tiers
    // taken in an earlier round would still count as taken in the new one.
    Recharges& state = context.state<Recharges>();
    const auto follow = [&](Group group, Seconds& round, auto& taken) {
        const auto window = windowOf(context, group);
        // Any change of the start begins a new round, an earlier start as well. If the saved start
        // is 1000 and the window now starts at 5000, 5000 is saved and the set is emptied; the
        // next call finds them equal and changes nothing. Without a window the old marks stay.
        if (window && window->aStart != round) {
            round = window->aStart;
            taken.clear();
        }
    };
    follow(Group::rebate, state.rebateRound, state.rebatesTaken);
    follow(Group::days, state.daysRound, state.daysTaken);
    return state;
}

bool isRunning(const Context& context, Group group)
{
    const auto window = windowOf(context, group);
    // Both ends are excluded: at the very second of `aStart` or `aEnd` the event does not run.
    return window && window->aStart < context.now() && context.now() < window->aEnd;
}

/// The days of the window with a recharge, and what they brought.
std::pair<int, Amount> rechargedIn(const Context& context, Group group)
{
    const auto window = windowOf(context, group);
    // Both numbers start at 0, as the pair's default constructor sets them, so an event without a
    // window counts no days and no gold.
    std::pair<int, Amount> counted;
    if (!window)
        return counted;
    // A day counts whole when any part of it lies in the window. Day 100 runs from second 8640000
    // to 8726400, so a window that starts at 8700000 includes it, with what was recharged earlier
    // that day. A day that ends exactly at `aStart` or begins exactly at `aEnd` is left out.
    for (const auto& [day, gold] : context.state<Recharges>().byDay)
        if (gold > 0 && day * secondsPerDay + secondsPerDay > window->aStart && day * secondsPerDay < window->aEnd) {
            counted.first += 1;
            counted.second += gold;
        }
    return counted;
}

Amount rechargedToday(const Context& context)
{
    const auto& byDay = context.state<Recharges>().byDay;
    // Uses `find` because the map is const here and a day without a purchase has no entry.
    const auto found = byDay.find(context.day());
    return found == byDay.end() ? 0 : found->second;
}

Value enter(Request& request)
{
    // Must come before the lists are built, as it lets go of the tiers of an earlier round.
    const Recharges& state = recharges(request);
    return {{"info", Value::list(rechargedIn(request, Group::rebate).second, Value::listOf(state.rebatesTaken))},
            {"day", Value::list(rechargedToday(request), Value::listOf(request.today<DailyTaken>().tiers))},
            {"totalCharge", Value::list(rechargedIn(request, Group::days).first, Value::listOf(state.daysTaken))}};
}

Value claimDaily(Request& request)
{
    const Amount rmb = request.integer("rmb");
    const auto rows = request.table<DayRechargeRow>();
    const auto tier = std::ranges::find(rows, rmb, &DayRechargeRow::RMB);
    require(tier != rows.end(), "Нет такой награды");
    // Whether a tier is offered depends on the tier itself and on whether the daily event is
    // running, so the event's end need not close every tier.
    require(dailyRecharge::isOffered(*tier, isRunning(request, Group::daily)), "Событие завершено");
    require(rmb <= rechargedToday(request), "Не хватает пополнений за сегодня");
    auto& taken = request.today<DailyTaken>().tiers;
    // Works on the tier's position among the rows and on the set as it was before this claim, so
    // it has to stand before the `insert`.
    require(dailyRecharge::isUnlocked(rows.rows(), static_cast<std::size_t>(tier - rows.begin()), taken),
            "Сначала получите награду предыдущего уровня");
    // The last check, because it also marks the tier: a claim refused above leaves no mark.
    require(taken.insert(rmb).second, "Награда уже получена");
    return {{"reward", request.grant(tier->rewardFormat)}};
}

Value claimRebate(Request& request)
{
    const Amount rmb = request.integer("rmb");
    const auto rows = request.table<RebateRow>();
    const auto tier = std::ranges::find(rows, rmb, &RebateRow::RMB);
    require(tier != rows.end(), "Нет такой награды");
    require(isRunning(request, Group::rebate), "Событие завершено");
    require(rmb <= rechargedIn(request, Group::rebate).second, "Не хватает пополнений");
    require(recharges(request).rebatesTaken.insert(rmb).second, "Награда уже получена");
    const Value paid = request.grant(tier->paid());
    // For a tier that is not a list the client gets a single element of what was paid, not the
    // whole list.
    return {{"reward", tier->isList ? paid : paid.at(1)}};
}

Value claimDays(Request& request)
{
    const int day = request.integer("day");
    const auto rows = request.table<RechargeDaysRow>();
    const auto tier = std::ranges::find(rows, day, &RechargeDaysRow::totalDay);
    require(tier != rows.end(), "Нет такой награды");
    // The count is of days with a recharge, not of days in a row: recharges on days 100, 102 and
    // 105 of the window reach the tier for 3.
    require(day <= rechargedIn(request, Group::days).first, "Не хватает дней с пополнением");
    require(recharges(request).daysTaken.insert(day).second, "Награда уже получена");
    return {{"reward", request.grant(tier->rewardFormat)}};
}

bool hasClaimable(Context& context)
{
    const Amount today = rechargedToday(context);
    const auto& dailyTaken = context.today<DailyTaken>().tiers;
    for (const DayRechargeRow& tier : context.table<DayRechargeRow>())
        if (tier.RMB <= today && !dailyTaken.contains(tier.RMB))
            return true;
    const Amount total = rechargedIn(context, Group::rebate).second;
    // Asks `recharges` and not the raw state, so at the start of a new round the tiers of the last
    // one already count as not taken.
    for (const RebateRow& tier : context.table<RebateRow>())
        if (tier.RMB <= total && !recharges(context).rebatesTaken.contains(tier.RMB))
            return true;
    return false;
}

} // namespace

void registerRechargeAwards(Registry& registry)
{
    registry.on(rechargeAwards::enter, enter);
    registry.on(rechargeAwards::claimDaily, claimDaily);
    registry.on(rechargeAwards::claimRebate, claimRebate);
    registry.on(rechargeAwards::claimDays, claimDays);
    registry.onPurchase([](Context& context, const Purchase& purchase) {
        // The day's first purchase creates its entry at 0 and later ones add to it.
        context.state<Recharges>().byDay[context.day()] += purchase.gold;
    });
    registry.mansionFlag(redDotFlag, hasClaimable);
}

} // namespace server
