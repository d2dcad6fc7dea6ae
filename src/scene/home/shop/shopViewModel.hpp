// How much of each offer the player has bought, and the two kinds of purchase.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/shopRows.hpp"
#include "util/signal.hpp"

#include <map>

namespace shop {

/// Why an offer cannot be bought.
enum class Obstacle { none, gold, singleVip, packageVip, limit, packageLimit, expired };

/// The offers whose sale window is open now: singles in the table's order, packages by id.
std::vector<GiftRow> singlesOnSale();
std::vector<FavourableRow> packagesOnSale();
/// When the last package ends; nothing when there are none.
std::optional<Seconds> packagesEnd();

class ShopViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqBuySingle(const GiftRow& gift, Callback<> onComplete);
    void reqBuyPackage(const FavourableRow& package, Callback<> onComplete);

    Obstacle obstacleTo(const GiftRow& gift) const;
    Obstacle obstacleTo(const FavourableRow& package) const;
    int timesBought(const GiftRow& gift) const;
    int timesBought(const FavourableRow& package) const;

    /// The counts have been read again, after a purchase lost its answer on the line: the server may have sold, and
    /// the lists are drawn anew from them.
    Signal<> renewed;

private:
    /// `onBought` gets the count that the answer carries, once the goods and the gold are in the record.
    void buy(std::string_view cmd, const ShopOffer& offer, const Awards& goods, Callback<int> onBought);

    // Purchases by `giftID`.
    std::map<int, int> single;
    std::map<int, int> favour;
    // Over all packages together.
    int packageMaxBuyTimes = 0;
    int packageBuyTimes = 0;
};

} // namespace shop
