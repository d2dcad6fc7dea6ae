// The special funds on offer: bought once with gold, each pays a daily reward on the missions screen for its term.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/missionRows.hpp"

#include <set>

namespace specialFunds {

/// The funds' event, from its start to its end, both included.
std::optional<ActiveTimeDetail> getActiveTime();
bool getIsOpen();

class SpecialFundsViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqBuy(const SpecialFundRow& fund, Callback<> onBought);

    bool getIsBuyFoun(int founID) const { return tBuy.contains(founID); }
    /// Those on offer: the ones not bought first, each part in table order.
    std::vector<SpecialFundRow> getSortFundsIndex() const;

private:
    std::set<int> tBuy;
};

} // namespace specialFunds
