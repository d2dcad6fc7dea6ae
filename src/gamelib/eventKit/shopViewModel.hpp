// The requests of a timed event's shop, and the points and counts of its last answer, advanced by each purchase and
// exchange. Made afresh for each opening of the shop.
#pragma once

#include "gamelib/eventKit/eventShop.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "util/signal.hpp"

namespace eventKit {

class ShopViewModel : public ViewModel {
public:
    explicit ShopViewModel(ShopOptions options) : options(std::move(options)) {}

    /// Points, gold and counts.
    void reqActivityShop(Callback<> onEntered);
    /// Calls back with what was bought, once it is in the player record and the price is taken.
    void reqShopBuy(const eventShop::Offer& offer, Callback<const Awards&> onDone);
    /// Calls back with what was received, once it is in the player record.
    void reqShopOfExchange(const eventShop::Exchange& exchange, Callback<const Awards&> onDone);

    /// The price of the row's next purchase.
    AwardEntry priceOf(const eventShop::Offer& offer) const;
    /// How often the row counts as bought against its limit.
    int usedOf(const eventShop::Offer& offer) const;
    /// The row whose count the event keeps; none for a shop whose event keeps all counts.
    const SignRow* sign() const;
    bool isSign(const eventShop::Offer& offer) const { return sign() && sign()->buyID == offer.buyID; }
    /// The event's recharge rows; none for a shop of the server's.
    const RechargeTiers* rechargeTiers() const;
    /// Nothing when the row may be bought now, else the toast that says why not.
    std::optional<std::string> obstacleToBuy(const eventShop::Offer& offer) const;
    Amount exchangePriceOf(const eventShop::Exchange& exchange) const;
    int exchangesLeft(const eventShop::Exchange& exchange) const;
    std::optional<std::string> obstacleToExchange(const eventShop::Exchange& exchange) const;

    const ShopOptions options;
    ShopCounts counts;
    /// The counts have been read again, after a purchase or an exchange lost its answer on the line: the server may
    /// have made it, and what the shop shows is drawn anew from them.
    Signal<> renewed;

    /// A purchase's, an exchange's or a claim's: a refusal changes nothing, but a fault of the line reads the counts
    /// again.
    CallOptions acting();

private:
    /// By the shop's entry, or else by the event's `reread`.
    void reread();
    /// The event's fields, with the command.
    Value request(const ServerShop& server, std::string_view cmd, Value fields = Value::record()) const;
};

} // namespace eventKit
