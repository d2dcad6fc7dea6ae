// The shop of a timed event: items bought with coins or gold within each row's limit, the event items already owned,
// and event points exchanged for rewards at a price that rises with every exchange. One popup for every event; what
// an event changes is in its `ShopOptions`: whether the server or the event keeps the counts, how an exchange's price
// goes and how the exchanges are laid out are each one choice of kinds that cannot be mixed.
//
//     eventKit::openEventShop({.source = eventKit::ServerShop{.commands = {"091808", "091810", "091809"}},
//                              .offers = ..., .exchanges = ..., .canBuy = [] { return isWithinHours(); }});
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/eventShop.hpp"
#include "rules/tables/rows/eventShopRows.hpp"
#include "rules/tables/tableSet.hpp"
#include "util/russian.hpp"

#include <map>
#include <variant>

namespace eventKit {

enum class ShopTab { shop, storehouse, exchange };

/// What the event's entry into its shop answers, advanced by the client after each purchase and exchange.
struct ShopCounts {
    /// The player's event points.
    Amount surplusIntegral = 0;
    /// By row id; a row that has none was never used.
    std::map<int, int> bought;
    std::map<int, int> exchanged;

    int getBuyPropNum(int buyID) const;
    int getExchangeNum(int exchangeID) const;
};

/// The event's commands: the entry, a purchase and an exchange. An empty one leaves that tab's request out.
struct ShopCommands {
    std::string enter;
    std::string buy;
    std::string exchange;
};

/// How the answer of a purchase reads.
enum class PriceTaking {
    /// The client takes the row's price itself; gold spent is logged for gold prices only.
    byClient,
    /// `info`[1] carries the gold left; every purchase is logged.
    goldInAnswer,
};

/// The event's own requests, where it has no entry of the shop's and keeps the counts itself. Each calls back once
/// the price is taken and the awards are in the player record, and is sent with the shop's options, which read the
/// counts again after a fault of the line.
struct ShopRequests {
    std::function<void(const eventShop::Offer&, Callback<const Awards&>, CallOptions)> buy;
    /// With the points left.
    std::function<void(const eventShop::Exchange&, Callback<Amount, const Awards&>, CallOptions)> exchange;
};

/// The rows paid by what was recharged during the event.
struct RechargeTiers {
    Amount recharged = 0;
    std::function<bool(int buyID)> isClaimed;
    /// Sent with the shop's options, as the event's own requests are.
    std::function<void(const eventShop::Offer&, Callback<const Awards&>, CallOptions)> request;
};

/// A row whose count the event keeps, as the strengthening sign: its price grows with each one in force, and it
/// adds nothing to the holdings.
struct SignRow {
    int buyID = 1;
    /// What one adds, in percent.
    int percent = 0;
    std::function<int()> signs;
    /// With the count that an answer gives, held at its most.
    Callback<int> setSigns;
};

/// The shop of the event's server: its entry brings the points and counts, and each purchase and exchange is one of
/// its commands.
struct ServerShop {
    ShopCommands commands;
    PriceTaking priceTaking = PriceTaking::byClient;
    /// Sent with every request of the shop, such as the group of servers of a cross-server event.
    Value fields = Value::record();
    /// A row whose count the event keeps, which the answers renew.
    std::optional<SignRow> sign;
    /// The counts are the day's: the open shop asks for them again at midnight.
    bool isDaily = false;
};

/// A shop whose event keeps the points and counts itself and sends its own requests: no entry is sent.
struct EventKeptShop {
    ShopCounts counts;
    ShopRequests requests;
    std::optional<RechargeTiers> rechargeTiers;
};

/// The exchanges as cards on shelves.
struct ExchangeCards {
    /// Each exchange names the item it gives, above its picture.
    bool namesItems = false;
    /// After an exchange's price on its card, agreeing with it.
    russian::Noun priceUnit = russian::coins;
};

/// The lines of an exchange laid out as a row of a list, in place of a card on a shelf.
struct ExchangeRowTexts {
    std::string price = "Цена: ";
    std::string left = "Обменов осталось: ";
    /// In place of the button once none is left.
    std::string spent = "Все доступные обмены потрачены";
};

/// The price of an exchange from the times it has been exchanged: the kit's rise, or the base price every time.
Amount risingExchangePrice(const eventShop::Exchange& exchange, int timesExchanged);
Amount flatExchangePrice(const eventShop::Exchange& exchange, int timesExchanged);

struct ShopOptions {
    std::string title = "Лавка события";
    std::vector<ShopTab> tabs = {ShopTab::shop, ShopTab::storehouse, ShopTab::exchange};
    std::variant<ServerShop, EventKeptShop> source;
    std::vector<eventShop::Offer> offers;
    std::vector<eventShop::Exchange> exchanges;
    /// Asked at every purchase; a refusal shows "Можно приобрести только во время события".
    std::function<bool()> canBuy = [] { return true; };
    /// Every row is bought here, for gold, whatever its kind and price say.
    bool goldOnly = false;
    /// The price of a row's next purchase, from the times it has been bought; the row's own by default. A row whose
    /// price grows with each purchase fills it.
    std::function<AwardEntry(const eventShop::Offer&, int bought)> priceOf;
    /// Written before the name of the item that a row sells.
    std::string itemLabel;
    /// Written after the number of an item held in the storehouse.
    std::function<std::string(int propID)> countNote;
    /// The lines under an item's name, such as what it does in the event.
    std::function<std::vector<std::string>(int propID, ShopTab)> notesOf;
    std::string pointsShort = "Не хватает монет лавки";
    /// What a refused purchase says while `canBuy` is false.
    std::string closedText = "Можно приобрести только во время события";
    std::string exchangesOut = "Лимит обменов исчерпан";
    /// Before the points in the exchange tab.
    std::string pointsLabel = "Монеты лавки: ";
    /// Cards on shelves, or a list of rows, each with its reward's name, price and exchanges left.
    std::variant<ExchangeCards, ExchangeRowTexts> exchangeLayout;
    /// The price of a row's next exchange, from the times it has been exchanged; an event whose rows rise by shares
    /// of their own gives its rule.
    std::function<Amount(const eventShop::Exchange&, int timesExchanged)> exchangePriceOf = risingExchangePrice;
    /// Where the shop has no entry of its own: reads the points and counts again from the event, once a purchase or
    /// an exchange has lost its answer on the line and the server may have made it.
    std::function<void(Callback<const ShopCounts&>)> reread;
    /// The tab shown first, of `tabs`.
    std::size_t firstTab = 0;
    /// The items that the storehouse lists, in place of those that the rows bring.
    std::optional<std::vector<int>> storeItems;
    /// With it, each item in the storehouse has the button "Выбор"; true closes the shop at once, without `onClosed`.
    std::function<bool(int propID)> onChoose;
    /// Otherwise Back does nothing, and only the close button closes the shop.
    std::optional<int> backLevel;
    /// Once the shop has closed.
    Callback<> onClosed;
};

/// The lines of a speed item of the horse race: its speed in metres a second and its cool-down in seconds.
std::vector<std::string> speedItemNotes(double speed, double coolDown);

/// Sends the entry and opens the shop on its answer; a refusal opens nothing. The popup is "eventShop", its tabs
/// "tabShop", "tabStorehouse" and "tabExchange".
void openEventShop(ShopOptions options);

/// The rows that the storehouse lists, before those the player holds none of are left out: each item once, under
/// the first row that brings it; a pack counts under its first entry that is new, and only that entry is marked.
std::vector<eventShop::Offer> removeIDTable(const std::vector<eventShop::Offer>& offers);

} // namespace eventKit
