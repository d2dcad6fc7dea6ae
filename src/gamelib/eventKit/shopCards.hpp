// The cards of the shop's tabs: a row for sale, an item in stock, and an exchange on its shelf.
#pragma once

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/eventKit/shopViewModel.hpp"

namespace eventKit {

constexpr float cardGap = 14;
constexpr float storeCardHeight = 170;
constexpr int exchangesPerShelf = 3;
constexpr float exchangePitch = 210;
constexpr float exchangeCardHeight = 290;
constexpr float shelfHeight = 60;
constexpr float shelfPitch = 320;
constexpr std::string_view shelfPath = "assets/eventKit/shelf.png";
constexpr float exchangeRowHeight = 150;

struct ShopCardOptions {
    Handle<Group> parent;
    ShopViewModel& model;
    eventShop::Offer offer;
    /// Its place in the list, from 1.
    int number = 1;
    float width = 640;
    /// Of its top.
    float y = 0;
    /// Once the purchase is in the player record.
    Callback<const Awards&> onBought;
};

/// "offer" and the row's id, with the button "buy".
class ShopCard : public Group {
public:
    explicit ShopCard(ShopCardOptions options);

    float fullHeight() const { return cardHeight; }
    void refreshStock();

private:
    void addPack(float top);
    void addFoot(float y);
    void buy();
    void refreshLimit();
    void showPrice(Amount amount);

    ShopCardOptions options;
    float cardHeight = 0;
    Handle<Text> stock;
    Handle<Text> limit;
    Handle<Text> price;
    Handle<DisplayObject> priceIcon;
    std::vector<Handle<gUI::AwardCell>> cells;
};
Handle<ShopCard> createShopCard(ShopCardOptions options);

struct StoreCardOptions {
    Handle<Group> parent;
    ShopViewModel& model;
    int propID = 0;
    float width = 640;
    float y = 0;
    /// With it, the button "choose".
    Callback<> onChoose;
};
/// "stock" and the item's id.
Handle<Group> createStoreCard(const StoreCardOptions& options);

struct ExchangeCardOptions {
    Handle<Group> parent;
    ShopViewModel& model;
    eventShop::Exchange exchange;
    /// Of its middle.
    float x = 0, y = 0;
    /// Of a row, when the shop lays its exchanges out in rows.
    float width = 640;
    Callback<> onExchanged;
};
/// "exchange" and the row's id, with the button "exchange": a card, or a row as the shop's options say.
Handle<Group> createExchangeCard(ExchangeCardOptions options);

struct ExchangeTabOptions {
    Handle<Group> parent;
    ShopViewModel& model;
    /// The room of the tab in the parent, and where in it the points line stands.
    Rect area;
    float top = 0;
};
/// The line of the points, and the exchanges on shelves of three below it.
void createExchangeTab(const ExchangeTabOptions& options);

} // namespace eventKit
