/*
 * Keeps the player's purchase counts, picks the offers that are on sale and carries out purchases.
 * `reqEnter` fills the counts from the server, the `obstacleTo` overloads judge an offer by them
 * and by the user's record, and both kinds of purchase go through `buy`, which updates that record
 * before the counts. If a purchase loses its answer, the counts are read again and `renewed` tells
 * the view.
 */
#include "scene/home/shop/shopViewModel.hpp"

#include "data/serverData.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/shop.hpp"

namespace shop {
namespace {

// Position 1 of a pair is the id and position 2 the count. A negative count becomes 0, and if an
// id comes twice the later pair wins.
std::map<int, int> countsFrom(const Value& pairs)
{
    std::map<int, int> counts;
    for (const Value& pair : pairs.items())
        counts[pair.at(1).int32()] = std::max(pair.at(2).int32(), 0);
    return counts;
}

// An id the server did not list has been bought 0 times; `find` answers that without adding an
// entry.
int countOf(const std::map<int, int>& counts, int giftID)
{
    const auto found = counts.find(giftID);
    return found == counts.end() ? 0 : found->second;
}

template <class Row>
std::vector<Row> onSale()
{
    std::vector<Row> offers = serverData().table<Row>().rows();
    // The clock is read once, so all rows are judged against the same moment. Erasing keeps the
    // order of the rest.
    std::erase_if(offers, [now = timelib::getCurTime()](const Row& offer) { return !offer.isOnSale(now); });
    return offers;
}

} // namespace

std::vector<GiftRow> singlesOnSale()
{
    return onSale<GiftRow>();
}

std::vector<FavourableRow> packagesOnSale()
{
    std::vector<FavourableRow> packages = onSale<FavourableRow>();
    std::ranges::sort(packages, {}, &FavourableRow::giftID);
    return packages;
}

std::optional<Seconds> packagesEnd()
{
    const auto packages = serverData().table<FavourableRow>();
    // An empty table has no largest element to dereference, so it must be ruled out first.
    if (packages.empty())
        return {};
    return std::ranges::max_element(packages.rows(), {}, &FavourableRow::endTime)->endTime;
}

void ShopViewModel::reqEnter(Callback<> onEntered)
{
    call(shop::enter, {}, [=, this](const Value& answer) {
        // Both maps are replaced whole, so an id missing from the new answer falls back to 0.
        single = countsFrom(answer["one"]);
        favour = countsFrom(answer["favour"]);
        packageMaxBuyTimes = answer["two"].at(1).int32();
        packageBuyTimes = answer["two"].at(2).int32();
        onEntered();
    });
}

void ShopViewModel::reqBuySingle(const GiftRow& gift, Callback<> onComplete)
{
    buy(shop::buySingle.code, gift, {gift.propFormat}, [=, this](int bought) {
        // For a single item the answer's count belongs to that item and is stored as it is.
        single[gift.giftID] = bought;
        onComplete();
    });
}

void ShopViewModel::reqBuyPackage(const FavourableRow& package, Callback<> onComplete)
{
    buy(shop::buyPackage.code, package, package.giftFormat, [=, this, giftID = package.giftID](int boughtInAll) {
        // Here the answer counts purchases over all packages, so the package's own count is raised
        // by hand: with 2 in all and 1 of this one, an answer of 3 leaves 3 and 2.
        packageBuyTimes = boughtInAll;
        ++favour[giftID];
        onComplete();
    });
}

void ShopViewModel::buy(std::string_view cmd, const ShopOffer& offer, const Awards& goods, Callback<int> onBought)
{
    // The answer arrives after this method has returned, so `offer` and `goods` are captured by
    // value; the list of goods that `reqBuySingle` passes is a temporary.
    call(
        {{"cmd", cmd}, {"giftID", offer.giftID}},
        [=](const Value& answer) {
            const Amount gold = answer["info"].at(1).integer();
            const int bought = std::max(answer["info"].at(2).int32(), 0);
            userModel().award(goods);
            // After the goods, as the answer's total includes any gold among them.
            userModel().setTotal(AwardEntry::resource(Resource::gold, gold));
            logServerUtil().logGoldUse(offer.cost);
            onBought(bought);
        },
        rereadAfterLoss(keepingAlive([this] { reqEnter([this] { renewed.emit(); }); })));
}

// The first obstacle found is the one reported, so the order matters: VIP level, gold, then the
// limit. Gold equal to the cost is enough.
Obstacle ShopViewModel::obstacleTo(const GiftRow& gift) const
{
    if (gift.vip > userModel().vipLV)
        return Obstacle::singleVip;
    if (gift.cost > userModel().gold)
        return Obstacle::gold;
    return gift.isSoldOut(timesBought(gift)) ? Obstacle::limit : Obstacle::none;
}

Obstacle ShopViewModel::obstacleTo(const FavourableRow& package) const
{
    if (package.cost > userModel().gold)
        return Obstacle::gold;
    // The end time itself is already too late.
    if (package.endTime <= timelib::getCurTime())
        return Obstacle::expired;
    // Until `reqEnter` has been answered both numbers are 0, and 0 >= 0 reports the limit, so no
    // package passes before the counts are known.
    if (packageBuyTimes >= packageMaxBuyTimes)
        return Obstacle::limit;
    if (package.isSoldOut(timesBought(package)))
        return Obstacle::packageLimit;
    return package.vip > userModel().vipLV ? Obstacle::packageVip : Obstacle::none;
}

int ShopViewModel::timesBought(const GiftRow& gift) const
{
    return countOf(single, gift.giftID);
}

int ShopViewModel::timesBought(const FavourableRow& package) const
{
    return countOf(favour, package.giftID);
}

} // namespace shop
