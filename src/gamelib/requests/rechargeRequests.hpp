// A purchase in three steps: the order, the payment through the channel, and the server's verification.
#pragma once

#include "util/lifetime.hpp"
#include "util/value.hpp"

struct RechargeResult {
    bool isVipChanged = false;
    Seconds monthCardEnd = 0;
    Seconds yearCardEnd = 0;
    Amount goldGained = 0;
};

namespace gReq {

/// Opens an order for the product at `index`, and gives its id for `payment::lordBoxByIndex`.
void reqBefoRecharge(int index, Callback<const std::string&> onOrder);
/// Has the server credit those of the orders that are paid, and takes the new totals into the player record.
void checkRecharge(const std::vector<std::string>& orderList, Callback<const RechargeResult&> onComplete);

/// All three steps. `runtimeData().productList` must be filled.
void buyProduct(int index, Callback<const RechargeResult&> onComplete);

} // namespace gReq
