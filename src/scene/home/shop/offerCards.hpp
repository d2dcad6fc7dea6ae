// The rows of the shop's two lists. Each buys its own offer, and keeps its limit line up to date.
#pragma once

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "scene/home/shop/shopViewModel.hpp"

namespace shop {

/// Its origin is its middle.
class OfferCard : public gUI::Plate {
protected:
    OfferCard(ShopViewModel& model, const gUI::PlateOptions& options) : Plate(options), model(model) {}

    void addLimitLine(Point left);
    void addBuyButton(Point at, Callback<> onRelease);
    Handle<Group> addVipBadge(const ShopOffer& offer, Point at);
    static std::vector<std::string> vipBadgePictures(const ShopOffer& offer);
    void showLimit(const ShopOffer& offer, int bought);
    /// A copy of the cell hops up and falls off the foot of the screen.
    void flyOut(Handle<gUI::AwardCell> cell);

    ShopViewModel& model;
    Handle<gUI::ValueLine> limitLine;
};

/// Named "gift" and its id.
class SingleCard : public OfferCard {
public:
    /// With the gap to the next row.
    static constexpr float rowHeight = 166;

    SingleCard(ShopViewModel& model, const GiftRow& gift);
    /// The files that its card shows.
    static std::vector<std::string> pictures(const GiftRow& gift);

private:
    void buy();

    GiftRow gift;
    Handle<gUI::AwardCell> cell;
};

/// Named "package" and its id.
class PackageCard : public OfferCard {
public:
    /// With the gap to the next row.
    static float rowHeight(const FavourableRow& package);

    PackageCard(ShopViewModel& model, const FavourableRow& package);
    static std::vector<std::string> pictures(const FavourableRow& package);

private:
    void addPrice(Point left);
    void buy();

    FavourableRow package;
    std::vector<Handle<gUI::AwardCell>> goods;
};

} // namespace shop
