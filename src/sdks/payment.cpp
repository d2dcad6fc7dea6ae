/*
 * Builds the product list and places orders. The built-in list from getProductList() is overlaid
 * by setProductList() with the server's offers and the store's local prices, and is then kept in
 * the runtime data. The shop's texts and lordBoxByIndex() read that copy, so reqProductList() has
 * to finish before an order is placed. Prices are whole hundredths of the currency throughout.
 */
#include "sdks/payment.hpp"

#include "engine/platform/nativeBridge.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/commands/payment.hpp"
#include "sdks/channel.hpp"
#include "sdks/sdk.hpp"
#include "util/prices.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

#include <cmath>

namespace payment {
namespace {

/// The store's currency and prices by index; absent unless it names the currency and prices every gold product.
Value getPriceLocal()
{
    // Text that cannot be parsed becomes an empty value, which fails at the first index below and
    // so counts as no local prices.
    Value prices = Value::parse(nativeBridge().getPurchaseLocal()).value_or(Value());
    for (int index = 1; index <= goldProductCount; ++index)
        if (prices[std::to_string(index)].isAbsent())
            return {};
    return prices["code"].isPresent() ? prices : Value();
}

// Turns a price in units into hundredths; a missing or negative one gives the fallback, while 0 is
// accepted. Rounding matters: 19.99 * 100 falls just under 1999 in floating point, and cutting it
// off would give 1998.
Amount hundredthsOr(const Value& price, Amount fallback)
{
    const double units = price.numberOr(-1);
    return units < 0 ? fallback : std::llround(units * 100);
}

} // namespace

std::vector<ProductEntry> getProductList()
{
    std::vector<ProductEntry> products;
    const auto add = [&](const char* name, const char* storeId, Amount gold, Amount price) {
        // The id is the position in the list, from 1. It selects the server's offer and the local
        // price and is the index for lordBoxByIndex(), so inserting or reordering entries changes
        // what every later id means.
        products.push_back({.id = static_cast<int>(products.size()) + 1,
                            .productName = name,
                            .productId = storeId,
                            .gold = gold,
                            .showPrice = price,
                            .price = price});
    };
    // Sent to the store as they stand, whatever the cards show: the names and the list prices, in hundredths of its
    // currency.
    add("60 слитки", "vemdo_rs_60yb", 60, 99);              // as sent
    add("300 слитки", "vemdo_rs_300yb", 300, 499);          // as sent
    add("680 слитки", "vemdo_rs_680yb", 680, 999);          // as sent
    add("2040 слитки", "vemdo_rs_1980yb", 2040, 2999);      // as sent
    add("3400 слитки", "vemdo_rs_3280yb", 3400, 4999);      // as sent
    add("6800 слитки", "vemdo_rs_6480yb", 6800, 9999);      // as sent
    add("Месячная карта", "vemdo_rs_yueka", 280, 499);      // as sent
    add("Годовая карта", "vemdo_rs_nianka", 2880, 4699);    // as sent
    add("Месячная карта", "nihao_erba_1206", 280, 2800);    // as sent
    add("Годовая карта", "nihao_erbaba_1206", 2880, 28800); // as sent
    return products;
}

Value productListRequest()
{
    const RuntimeData& runtime = runtimeData();
    return {{"cmd", purchases::listProducts.code},
            {"channelID", runtime.channelID},
            {"areaType", runtime.areaType.value_or(0)}};
}

void setProductList(const Value& answer)
{
    const Value localPrices = getPriceLocal();
    // Stands before the early return, so the currency is renewed even when the list is already
    // there.
    if (localPrices.isPresent())
        runtimeData().priceUnit = localPrices["code"].textOr();
    // The list is filled once; later answers do not alter it.
    if (!runtimeData().productList.empty())
        return;

    std::vector<ProductEntry> products = getProductList();
    for (ProductEntry& product : products) {
        const Value& offer = answer["values"].at(product.id);
        // A gold amount from the server also replaces the store id: 300 gives "300yb". Without
        // one, the built-in amount and id stay.
        if (offer.at(2).isPresent()) {
            product.gold = offer.at(2).integer();
            product.productId = fmt::format("{}yb", product.gold);
        }
        // The two prices are kept apart: price goes into the order, while showPrice is what
        // priceText() displays.
        product.price = hundredthsOr(offer.at(4), product.price);
        product.showPrice = hundredthsOr(localPrices[std::to_string(product.id)], product.showPrice);
    }
    runtimeData().productList = std::move(products);
}

void reqProductList(Callback<> onComplete)
{
    const auto take = [onComplete = std::move(onComplete)](const Value& answer) {
        setProductList(answer);
        tryCall(onComplete);
    };
    // With the list in place no request is sent. The empty answer only renews the currency, and
    // onComplete runs before this function returns.
    if (!runtimeData().productList.empty())
        return take({});
    gNet().call({.data = productListRequest(), .ackFunc = take});
}

bool isChineseEdition()
{
    return runtimeData().isChineseEdition();
}

std::string priceText(const ProductEntry& product)
{
    // Until the store has named a currency, the edition decides between CNY and roubles.
    return prices::text(product.showPrice,
                        runtimeData().priceUnit.value_or(isChineseEdition() ? "CNY" : std::string(prices::roubles)));
}

std::string shownName(const ProductEntry& product)
{
    // Gold is named by its amount, so the name follows a change made by the server's offer.
    if (product.id <= goldProductCount)
        return russian::counted(product.gold, russian::goldIngots);
    // Matches the exact text set in getProductList(); if that name changes, this one has to change
    // with it. The name sent with the order is not affected.
    return product.productName == "Месячная карта" ? "Карта месяца" : product.productName; // as sent
}

int isObm()
{
    return runtimeData().isIOS() ? 1 : 2;
}

void lordBoxByIndex(int index, const std::string& orderID, Callback<> onPaid)
{
    const RuntimeData& runtime = runtimeData();
    const UserModel& user = userModel();
    // The index counts from 1. An index of 0 or beyond the list, or a list not yet filled, makes
    // at() throw.
    const ProductEntry& product = runtime.productList.at(static_cast<std::size_t>(index - 1));
    const int areaType = runtime.areaType.value_or(0);
    const AreaEntry* area = runtime.getAreaConfig(areaType);
    // The area's own entry supplies the server number if there is one, else the current areaType.
    // The extension still carries the unconverted areaType.
    const int serverID = area ? area->areaType : areaType;
    const Value extension{{"areaType", areaType},         {"userID", user.userID}, {"deviceID", runtime.deviceID},
                          {"cVer", runtime.ver},          {"idfa", runtime.idfa},  {"gameID", runtime.gameID},
                          {"subAppID", runtime.subAppID}, {"orderID", orderID},    {"isObm", isObm()}};
    const BridgePayment order{.productID = product.id,
                              .productName = product.productName,
                              .shownName = shownName(product),
                              .productDesc = product.productName,
                              .price = product.price,
                              .extension = extension.dump(),
                              .channelUrl = runtime.other().chUrl,
                              .uid = runtime.uid,
                              .roleID = user.userID,
                              .zoneID = serverID,
                              .serverID = serverID,
                              .roleName = user.nickName,
                              .roleLevel = user.officeLV,
                              .serverName = area ? area->name : runtime.areaName,
                              .vipLV = user.vipLV};
    // An order that is paid after its role has left is verified at that role's next visit to the recharge screen.
    sdk().channel().lordBox(order, [visit = user.visit(), onPaid = std::move(onPaid)] {
        // The callback can run long after this function, so it holds the visit by value and
        // reports the payment only while that visit lasts.
        if (visit.isAlive())
            tryCall(onPaid);
    });
}

} // namespace payment
