// The three recharge rewards: the day's tiers, the rebate of the period, and the days with a recharge; what the
// player has recharged for each, what he has claimed, and the claims.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/rechargeAwardRows.hpp"

#include <set>

namespace rechargeAwards {

enum class Schedule { rebate = 3, daily = 5, days = 10 };

/// The first window of the group, if it has one.
std::optional<ActiveTimeDetail> windowOf(Schedule group);
// Strictly between the bounds.
bool checkDayRechargeOpen();
bool checkRechargeRebateOpen();
/// Within the bounds.
bool accumulativeRechargeOpen();
bool getIsOpen();

/// The position, from 0, of the first tier that can be claimed, else of the one after the last claimed.
int scrollLayer(const std::vector<RechargeDaysRow>& tiers, int days, const std::set<int>& taken);
/// False while every tier pays gold alone, or any pays a plain amount.
bool isRewardList(const std::vector<RebateRow>& tiers);

class RechargeAwardViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqRechargeAward(Amount rmb, Callback<const Awards&> onClaimed);
    void reqRechargeRebateGetAward(const RebateRow& tier, Callback<const Awards&> onClaimed);
    void reqAccumulativeRechargeAward(int day, Callback<const Awards&> onClaimed);

    bool isAddRedEvery() const;
    bool isAddRed() const;
    bool isAccumulativeRedEvery() const;
    /// The table's positions, from 0, of the daily tiers to list.
    std::vector<int> getOpenActiveIndexs() const;
    /// Whether the daily tier at that position is open: the first one, one that waits for none, or one whose tier
    /// before it was claimed today.
    bool isUnlocked(int position) const;
    /// The position, from 0, of the days' tier to show first.
    int getScrollLayer() const;
    /// Whether the rebate pays lists of awards rather than gold alone.
    bool getIsNewTotalRecharge() const;

    Amount rechargeRMB = 0;
    std::set<Amount> rechargeLevel;
    Amount rebateRMB = 0;
    std::set<Amount> rebatesTaken;
    int rechargeDays = 0;
    std::set<int> daysTaken;
};

} // namespace rechargeAwards
