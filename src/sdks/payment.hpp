// What can be bought for money, and paying for it through the channel.
#pragma once

#include "data/runtimeData.hpp"

namespace payment {

/// The channel's built-in products; a product's index is its position, from 1.
std::vector<ProductEntry> getProductList();

/// Fills `runtimeData().productList`, once a run, from an answer of "000001_R" and the store's local prices.
void setProductList(const Value& answer);
/// The same, asking the recharge server first unless the list is filled.
void reqProductList(Callback<> onComplete);

/// Which store's rules the recharge server is to apply.
int isObm();

/// Pays for the order. `onPaid` runs only on success; the order must then be verified with `gReq::checkRecharge`.
void lordBoxByIndex(int index, const std::string& orderID, Callback<> onPaid);

} // namespace payment
