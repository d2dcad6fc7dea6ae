// The gift shop. Its limits are daily ones, so the shelves are full again every morning.
#include "rules/commands/shop.hpp"
#include "devserver/core/registry.hpp"
#include "rules/tables/rows/shopRows.hpp"

namespace server {
namespace {

// Both kinds of purchase find their offer with offerOf and go through sell, which checks, charges
// and grants. The counters live in the day's state and are passed to sell by reference, so the
// answers show them already raised. Packages have a common daily limit on top of the limit of each
// offer.
constexpr int packagesPerDay = 8;

struct Purchases {
    // By `giftID`.
    std::map<int, int> singles;
    std::map<int, int> packages;
    int packagesInAll = 0;

    SAVED(singles, packages, packagesInAll)
};

Value pairsOf(const std::map<int, int>& counts)
{
    return Value::listOf(counts, [](const auto& count) { return Value::list(count.first, count.second); });
}

Value enter(Request& request)
{
    const Purchases& bought = request.today<Purchases>();
    return {{"one", pairsOf(bought.singles)},
            {"two", Value::list(packagesPerDay, bought.packagesInAll)},
            {"favour", pairsOf(bought.packages)}};
}

// Serves both tables, whose rows need a giftID and isOnSale. An unknown gift and one outside its
// time of sale get the same refusal.
template <class Row>
Row offerOf(Request& request)
{
    const auto offers = request.table<Row>();
    const auto offer = std::ranges::find(offers.rows(), request.integer("giftID"), &Row::giftID);
    require(offer != offers.end() && offer->isOnSale(request.now()), "Этого товара нет в продаже");
    return *offer;
}

void sell(Request& request, const ShopOffer& offer, const Awards& goods, int& bought)
{
    require(request.role().vipLV >= offer.vip, "Недостаточный уровень VIP");
    // isSoldOut sees the number bought before this purchase: with 2 already bought it is asked
    // about 2, and the counter becomes 3.
    require(!offer.isSoldOut(bought++), "Товар закончился");
    request.pay(Resource::gold, offer.cost);
    request.grant(goods);
    request.count(Deed::buyInShop);
}

Value buySingle(Request& request)
{
    const auto gift = offerOf<GiftRow>(request);
    // A gift not yet bought today gets a new entry of 0 here.
    int& bought = request.today<Purchases>().singles[gift.giftID];
    sell(request, gift, {gift.propFormat}, bought);
    return {{"info", Value::list(request.role().gold, bought)}};
}

Value buyPackage(Request& request)
{
    const auto package = offerOf<FavourableRow>(request);
    Purchases& bought = request.today<Purchases>();
    // Raised before the comparison, so the eighth package of the day passes and the ninth is
    // refused.
    require(++bought.packagesInAll <= packagesPerDay, "На сегодня наборы закончились");
    sell(request, package, package.giftFormat, bought.packages[package.giftID]);
    return {{"info", Value::list(request.role().gold, bought.packagesInAll)}};
}

} // namespace

void registerShop(Registry& registry)
{
    registry.on(shop::enter, enter);
    registry.on(shop::buySingle, buySingle);
    registry.on(shop::buyPackage, buyPackage);
}

} // namespace server
