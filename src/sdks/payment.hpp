// What can be bought for money, and paying for it through the channel.
#pragma once

#include "data/runtimeData.hpp"

namespace payment {

/// The first products are gold; the rest are the month and year cards.
constexpr int goldProductCount = 6;

/// The channel's built-in products; a product's index is its position, from 1.
std::vector<ProductEntry> getProductList();

/// Asks the recharge server for its prices and for the orders that await verification.
Value productListRequest();
/// Fills `runtimeData().productList`, once a run, from the answer to that and the store's local prices.
void setProductList(const Value& answer);
/// The same, asking the recharge server first unless the list is filled.
void reqProductList(Callback<> onComplete);

/// The edition for the social network, priced in yuan.
bool isChineseEdition();
/// In the store's currency, as a Russian store writes it: "75 ₽", "75,99 ₽", "21 490 ₽"; another currency by
/// its code after the amount.
std::string priceText(const ProductEntry& product);

/// The product as the player reads it, on the recharge page and the welfare's cards: "60 золотых слитков", "Карта
/// месяца", "Годовая карта". The store knows it by its `productName`.
std::string shownName(const ProductEntry& product);

/// Which store's rules the recharge server is to apply.
int isObm();

/// Pays for the order. `onPaid` runs only on success; the order must then be verified with `gReq::checkRecharge`.
void lordBoxByIndex(int index, const std::string& orderID, Callback<> onPaid);

} // namespace payment
