/*
 * Carries out a shop's requests and works out its prices, limits and obstacles from the counts it
 * holds. The kind of options.source picks the path: a server's shop sends commands and applies the
 * answers to the player record, while an event-kept shop passes the work to the event's callbacks.
 * On both paths the counts advance before the caller is called back, so a card can redraw at once.
 * Entering comes first, since it fills those counts. Purchases and exchanges carry options that
 * read the counts again after a lost answer and then emit renewed.
 */
#include "gamelib/eventKit/shopViewModel.hpp"

#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/strengtheningSign.hpp"

namespace eventKit {
namespace {

const CallOptions refusing{.minus7 = OtherStat::refusal};

// Each element holds an id and its count: the pairs (7, 2) and (9, 1) give 7 -> 2 and 9 -> 1. For
// a repeated id the last pair holds.
std::map<int, int> countsFrom(const Value& list)
{
    std::map<int, int> counts;
    for (const Value& pair : list.items())
        counts[pair.at(1).int32()] = pair.at(2).int32();
    return counts;
}

} // namespace

Amount risingExchangePrice(const eventShop::Exchange& exchange, int timesExchanged)
{
    return eventShop::exchangePrice(exchange.integral, timesExchanged);
}

// Ignores the count but takes it, so that it can be called in the same way as risingExchangePrice.
Amount flatExchangePrice(const eventShop::Exchange& exchange, int)
{
    return exchange.integral;
}

// The pointer leads into the const options, so it stays good for as long as the model lives.
const SignRow* ShopViewModel::sign() const
{
    const auto* server = std::get_if<ServerShop>(&options.source);
    return server && server->sign ? &*server->sign : nullptr;
}

const RechargeTiers* ShopViewModel::rechargeTiers() const
{
    const auto* own = std::get_if<EventKeptShop>(&options.source);
    return own && own->rechargeTiers ? &*own->rechargeTiers : nullptr;
}

CallOptions ShopViewModel::acting()
{
    return rereadAfterLoss(keepingAlive([this] { reread(); }));
}

// Three ways, in this order: the server's entry command, the event's own reread, or nothing to
// ask. In the last case renewed is still emitted, and the page is redrawn from unchanged counts.
void ShopViewModel::reread()
{
    const auto* server = std::get_if<ServerShop>(&options.source);
    if (server && !server->commands.enter.empty())
        reqActivityShop([this] { renewed.emit(); });
    else if (options.reread)
        options.reread(keepingAlive([this](const ShopCounts& fresh) {
            counts = fresh;
            renewed.emit();
        }));
    else
        renewed.emit();
}

Value ShopViewModel::request(const ServerShop& server, std::string_view cmd, Value fields) const
{
    for (const auto& [name, value] : server.fields.fields())
        fields.set(name, value);
    // Set last, after the caller's fields and the shop's, so that the command has the final word.
    fields.set("cmd", cmd);
    return fields;
}

void ShopViewModel::reqActivityShop(Callback<> onEntered)
{
    const auto* server = std::get_if<ServerShop>(&options.source);
    if (!server) {
        // Calls back before returning. The counts are those given at the opening, without later
        // purchases, which is why reread does not come this way for such a shop.
        counts = std::get<EventKeptShop>(options.source).counts;
        onEntered();
        return;
    }
    call(
        request(*server, server->commands.enter),
        [=, this](const Value& answer) {
            const Value& info = answer["info"];
            // Points, counts and gold are all read out of the answer before any of them is stored,
            // so the old state is not left half replaced.
            ShopCounts fresh{.surplusIntegral = info.at(1).integer(),
                             .bought = countsFrom(answer["buy"]),
                             .exchanged = countsFrom(answer["exchange"])};
            const Amount gold = info.at(2).integer();
            counts = std::move(fresh);
            userModel().setTotal(AwardEntry::resource(Resource::gold, gold));
            if (server->sign)
                server->sign->setSigns(strengtheningSign::held(info.at(3).int32Or(0)));
            onEntered();
        },
        refusing);
}

// For an event-kept shop the event makes the purchase, and only the count is advanced here. If the
// event gave no buy callback, nothing happens and onDone does not run.
void ShopViewModel::reqShopBuy(const eventShop::Offer& offer, Callback<const Awards&> onDone)
{
    const auto* server = std::get_if<ServerShop>(&options.source);
    if (!server) {
        if (const auto& buy = std::get<EventKeptShop>(options.source).requests.buy)
            buy(
                offer,
                [=, this](const Awards& bought) {
                    ++counts.bought[offer.buyID];
                    onDone(bought);
                },
                acting());
        return;
    }
    // Worked out before sending, because the answer raises the count or the signs that the price
    // depends on. The callback keeps this copy to take and log.
    const AwardEntry price = priceOf(offer);
    call(
        request(*server, server->commands.buy, {{"buyID", offer.buyID}}),
        [=, this](const Value& answer) {
            const Value& info = answer["info"];
            // A sign adds to the event's count, and nothing to the holdings.
            const Awards bought = isSign(offer) ? Awards{} : awardsFrom(info.at(2));
            if (isSign(offer))
                server->sign->setSigns(strengtheningSign::held(info.at(3).int32Or(0)));
            const bool isGoldInAnswer = server->priceTaking == PriceTaking::goldInAnswer;
            const Amount goldLeft = isGoldInAnswer ? info.at(1).integer() : 0;
            // The award goes in before the gold total is set, so that the server's figure stands
            // as the final one even if gold was among the things bought.
            userModel().award(bought);
            ++counts.bought[offer.buyID];
            if (isGoldInAnswer) {
                userModel().setTotal(AwardEntry::resource(Resource::gold, goldLeft));
                logServerUtil().logGoldUse(price.amount);
            } else {
                // Without a total in the answer, the price is taken off here: 500 gold less a
                // price of 120 leaves 380. The gold log gets an entry only if the price was in
                // gold.
                userModel().reduce(price);
                if (price.id == static_cast<int>(Resource::gold))
                    logServerUtil().logGoldUse(price.amount);
            }
            onDone(bought);
        },
        acting());
}

void ShopViewModel::reqShopOfExchange(const eventShop::Exchange& exchange, Callback<const Awards&> onDone)
{
    const auto* server = std::get_if<ServerShop>(&options.source);
    if (!server) {
        if (const auto& request = std::get<EventKeptShop>(options.source).requests.exchange)
            request(
                exchange,
                [=, this](Amount pointsLeft, const Awards& received) {
                    // The points left are taken as reported and not worked out from the price,
                    // here as in the server's answer below.
                    counts.surplusIntegral = pointsLeft;
                    ++counts.exchanged[exchange.exchangeID];
                    onDone(received);
                },
                acting());
        return;
    }
    call(
        request(*server, server->commands.exchange, {{"exchangeID", exchange.exchangeID}}),
        [=, this](const Value& answer) {
            const Value& info = answer["info"];
            const Amount pointsLeft = info.at(1).integer();
            const Awards received = awardsFrom(info.at(2));
            counts.surplusIntegral = pointsLeft;
            userModel().award(received);
            ++counts.exchanged[exchange.exchangeID];
            onDone(received);
        },
        acting());
}

// The price goes by what has been bought so far, so it must be asked again after each purchase.
// For the sign's row only the amount changes; kind, id and sub stay the offer's.
AwardEntry ShopViewModel::priceOf(const eventShop::Offer& offer) const
{
    if (isSign(offer))
        return {offer.price.kind, offer.price.id, offer.price.sub,
                strengtheningSign::nextPrice(offer.price.amount, sign()->signs())};
    return options.priceOf ? options.priceOf(offer, counts.getBuyPropNum(offer.buyID)) : offer.price;
}

// The first obstacle found is the one returned: closed, then sold out, then short of means. Having
// exactly the price is enough.
std::optional<std::string> ShopViewModel::obstacleToBuy(const eventShop::Offer& offer) const
{
    if (!options.canBuy())
        return options.closedText;
    if (eventShop::isSoldOut(offer.limitTimes, usedOf(offer)))
        return "Достигнут лимит покупок";
    const AwardEntry price = priceOf(offer);
    // In a gold-only shop the amount is held against the gold, whatever resource the price names.
    if (options.goldOnly && userModel().gold < price.amount)
        return "Не хватает золотых слитков";
    if (price.id == static_cast<int>(Resource::money) && userModel().money < price.amount)
        return "Не хватает монет";
    if (price.id == static_cast<int>(Resource::gold) && userModel().gold < price.amount)
        return "Не хватает золотых слитков";
    return std::nullopt;
}

// The sign's row is measured by the event's own count, which may rise apart from this shop's
// purchases.
int ShopViewModel::usedOf(const eventShop::Offer& offer) const
{
    return isSign(offer) ? sign()->signs() : counts.getBuyPropNum(offer.buyID);
}

Amount ShopViewModel::exchangePriceOf(const eventShop::Exchange& exchange) const
{
    return options.exchangePriceOf(exchange, counts.getExchangeNum(exchange.exchangeID));
}

int ShopViewModel::exchangesLeft(const eventShop::Exchange& exchange) const
{
    return eventShop::timesLeft(exchange.limitTimes, counts.getExchangeNum(exchange.exchangeID));
}

// The limit is tested before the points, so a row that is used up says so even to a player who is
// also short. Points equal to the price suffice.
std::optional<std::string> ShopViewModel::obstacleToExchange(const eventShop::Exchange& exchange) const
{
    if (exchangesLeft(exchange) == 0)
        return options.exchangesOut;
    if (counts.surplusIntegral < exchangePriceOf(exchange))
        return options.pointsShort;
    return std::nullopt;
}

} // namespace eventKit
