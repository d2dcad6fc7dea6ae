/*
 * Holds the player's recharge progress and claims for three kinds of reward and answers what is
 * open, claimable and next to show. reqEnter() fills the amounts and the sets of claimed tiers
 * from the server; the three claim requests then add to those sets, and the red-dot and scroll
 * queries read them against the server's tables. Opening hours come from the first window of a
 * schedule group, with bounds that are exclusive for the daily tiers and the rebate and inclusive
 * for the days.
 */
#include "scene/active/rechargeAwards/rechargeAwardViewModel.hpp"

#include "data/serverData.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/rechargeAwards.hpp"
#include "rules/dailyRecharge.hpp"

namespace rechargeAwards {
namespace {

template <class Number>
std::set<Number> setOf(const Value& list)
{
    std::set<Number> values;
    for (const Value& value : list.items())
        values.insert(static_cast<Number>(value.integer()));
    return values;
}

// For a window of 100 to 200 this is false at 100 and at 200 and true between them; without a
// window it is false.
bool isStrictlyWithin(Schedule group)
{
    const auto window = windowOf(group);
    const Seconds now = timelib::getCurTime();
    return window && window->aStart < now && now < window->aEnd;
}

} // namespace

std::optional<ActiveTimeDetail> windowOf(Schedule group)
{
    const ActiveTimeRow* row = serverData().table<ActiveTimeRow>().find(static_cast<int>(group));
    if (!row || row->activeDetail.empty())
        return {};
    return row->activeDetail.front();
}

bool checkDayRechargeOpen()
{
    return isStrictlyWithin(Schedule::daily);
}

bool checkRechargeRebateOpen()
{
    return isStrictlyWithin(Schedule::rebate);
}

bool accumulativeRechargeOpen()
{
    const auto window = windowOf(Schedule::days);
    const Seconds now = timelib::getCurTime();
    return window && window->aStart <= now && now <= window->aEnd;
}

// The days' schedule has no say: with that window alone open, this is false.
bool getIsOpen()
{
    return checkRechargeRebateOpen() || checkDayRechargeOpen();
}

void RechargeAwardViewModel::reqEnter(Callback<> onEntered)
{
    // Replaces the amounts and sets whole, so entering again does not pile up old claims;
    // onEntered runs last and finds them filled.
    call(rechargeAwards::enter, {}, [=, this](const Value& answer) {
        rebateRMB = answer["info"].at(1).integerOr(0);
        rebatesTaken = setOf<Amount>(answer["info"].at(2));
        rechargeRMB = answer["day"].at(1).integerOr(0);
        rechargeLevel = setOf<Amount>(answer["day"].at(2));
        rechargeDays = answer["totalCharge"].at(1).int32Or(0);
        daysTaken = setOf<int>(answer["totalCharge"].at(2));
        onEntered();
    });
}

void RechargeAwardViewModel::reqRechargeAward(Amount rmb, Callback<const Awards&> onClaimed)
{
    // The claim is recorded before onClaimed runs, because the red dots redrawn after a claim read
    // rechargeLevel.
    call(rechargeAwards::claimDaily, {{"rmb", rmb}}, [=, this](const Value& answer) {
        const Awards reward = awardsFrom(answer["reward"]);
        rechargeLevel.insert(rmb);
        userModel().award(reward);
        onClaimed(reward);
    });
}

void RechargeAwardViewModel::reqRechargeRebateGetAward(const RebateRow& tier, Callback<const Awards&> onClaimed)
{
    // A list tier is answered with a list of awards, any other with a single one, which is wrapped
    // so that both go on alike. The row is copied into the callback, so it need not outlive the
    // call.
    call(rechargeAwards::claimRebate, {{"rmb", tier.RMB}}, [=, this, isTable = tier.isList](const Value& answer) {
        const Awards reward = isTable ? awardsFrom(answer["reward"]) : Awards{AwardEntry::from(answer["reward"])};
        rebatesTaken.insert(tier.RMB);
        userModel().award(reward);
        onClaimed(reward);
    });
}

void RechargeAwardViewModel::reqAccumulativeRechargeAward(int day, Callback<const Awards&> onClaimed)
{
    call(rechargeAwards::claimDays, {{"day", day}}, [=, this](const Value& answer) {
        const Awards reward = awardsFrom(answer["reward"]);
        daysTaken.insert(day);
        userModel().award(reward);
        onClaimed(reward);
    });
}

bool RechargeAwardViewModel::isAddRedEvery() const
{
    // With 300 recharged, tiers of 60, 300 and 1000 and 60 claimed, the tier of 300 makes this
    // true; once it is claimed too, nothing waits.
    for (const DayRechargeRow& tier : serverData().table<DayRechargeRow>())
        if (tier.RMB <= rechargeRMB && !rechargeLevel.contains(tier.RMB))
            return true;
    return false;
}

bool RechargeAwardViewModel::isAddRed() const
{
    for (const RebateRow& tier : serverData().table<RebateRow>())
        if (tier.RMB <= rebateRMB && !rebatesTaken.contains(tier.RMB))
            return true;
    return false;
}

bool RechargeAwardViewModel::isAccumulativeRedEvery() const
{
    if (rechargeDays == 0 || !accumulativeRechargeOpen())
        return false;
    for (const RechargeDaysRow& tier : serverData().table<RechargeDaysRow>())
        if (tier.totalDay <= rechargeDays && !daysTaken.contains(tier.totalDay))
            return true;
    return false;
}

std::vector<int> RechargeAwardViewModel::getOpenActiveIndexs() const
{
    const bool isOpen = checkDayRechargeOpen();
    const auto& tiers = serverData().table<DayRechargeRow>().rows();
    std::vector<int> listed;
    for (int position = 0; position < std::ssize(tiers); ++position)
        if (dailyRecharge::isOffered(tiers[position], isOpen))
            listed.push_back(position);
    return listed;
}

bool RechargeAwardViewModel::isUnlocked(int position) const
{
    return dailyRecharge::isUnlocked(serverData().table<DayRechargeRow>().rows(), static_cast<std::size_t>(position),
                                     rechargeLevel);
}

// Take tiers of 1, 3 and 5 days and 3 days recharged: if day 1 alone is claimed the result is 1,
// the tier of 3 days; if both are claimed it is 2, the tier still ahead. With 5 days and all three
// claimed it stays at 2, since last + 1 would lie past the end.
int scrollLayer(const std::vector<RechargeDaysRow>& tiers, int days, const std::set<int>& taken)
{
    if (days == 0)
        return 0;
    int last = 0;
    for (int position = 0; position < std::ssize(tiers); ++position) {
        if (tiers[position].totalDay > days)
            continue;
        if (!taken.contains(tiers[position].totalDay))
            return position;
        last = position;
    }
    return last + 1 < std::ssize(tiers) ? last + 1 : last;
}

bool isRewardList(const std::vector<RebateRow>& tiers)
{
    if (std::ranges::any_of(tiers, [](const RebateRow& tier) { return !tier.isList; }))
        return false;
    // Every tier is a list by now. Two tiers of gold alone beside one with another item give 2
    // against 3, so true; an empty table gives 0 against 0, so false.
    const auto goldAlone = std::ranges::count_if(tiers, [](const RebateRow& tier) {
        return tier.rewards.size() == 1 && tier.rewards.front().id == static_cast<int>(Resource::gold);
    });
    return goldAlone != std::ssize(tiers);
}

int RechargeAwardViewModel::getScrollLayer() const
{
    return scrollLayer(serverData().table<RechargeDaysRow>().rows(), rechargeDays, daysTaken);
}

bool RechargeAwardViewModel::getIsNewTotalRecharge() const
{
    return isRewardList(serverData().table<RebateRow>().rows());
}

} // namespace rechargeAwards
