/*
 * Builds the shop's cards and carries a purchase through. Each card lays itself out in its
 * constructor from its own copy of the offer's row, using the pieces that OfferCard shares. A
 * press on the button asks the model for an obstacle and, if there is none, sends the request; the
 * completion reads the number of purchases again, renews the limit line and lets the goods fly
 * out. The static functions list the image files of a card before it exists, so they have to
 * follow what the constructors draw.
 */
#include "scene/home/shop/offerCards.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace shop {
namespace {

constexpr float cardWidth = gUI::ScreenFrame::area.width();
constexpr float cardGap = 8;
constexpr float buttonX = 254;
constexpr Size buttonSize{160, 56};

// The text ends at -198 + 350 = 152, short of the buy button, whose left edge is at 254 - 80 =
// 174.
constexpr float iconX = -276, textLeft = -198, textWidth = 350;

constexpr int slotsPerLine = 4;
constexpr float oneLineHeight = 335, slotPitch = 148;
constexpr int priceDigits = 5, vipDigits = 36;
constexpr std::string_view vipBadge = "assets/image/shop/vip.png";
constexpr Millis longestFlightDelay = 500;

// Rounds up to whole lines: 4 goods give 7 / 4 = 1 and 5 give 8 / 4 = 2. An empty package would
// give 0, and is held at one line.
int slotLines(const FavourableRow& package)
{
    return std::max(1, (static_cast<int>(package.giftFormat.size()) + slotsPerLine - 1) / slotsPerLine);
}

AwardEntry priceOf(const FavourableRow& package)
{
    return AwardEntry::resource(Resource::gold, package.cost);
}

// One factor of 1 - t and four from inQuart make a fifth power: at t = 0.5 the result is 1 -
// 0.03125, so nearly all of the way is covered in the first half.
float outQuint(float t)
{
    return 1 - (1 - t) * easing::inQuart(1 - t);
}

/// Tells the player of the obstacle, if there is one.
bool isHindered(Obstacle obstacle)
{
    // There is no default, so a new Obstacle without a case here would stop the purchase and tell
    // the player nothing.
    switch (obstacle) {
    case Obstacle::none: return false;
    case Obstacle::gold: gUI::gotoRecharge(); break;
    case Obstacle::singleVip: gUI::toast("Недостаточный уровень VIP"); break;
    case Obstacle::packageVip: gUI::toast("Условия покупки не выполнены"); break;
    case Obstacle::limit: gUI::toast("Лимит покупок исчерпан"); break;
    case Obstacle::packageLimit: gUI::toast("Лимит покупок набора исчерпан"); break;
    case Obstacle::expired: gUI::toast("Срок продажи набора истёк"); break;
    }
    return true;
}

} // namespace

// Has to run before showLimit, which fills and hides the line created here.
void OfferCard::addLimitLine(Point left)
{
    limitLine = gUI::createValueLine(
        {.parent = this, .name = "limit", .text = "Лимит покупок: ", .size = 20, .x = left.x, .y = left.y});
}

void OfferCard::addBuyButton(Point at, Callback<> onRelease)
{
    gUI::createCommonButton({.parent = this,
                             .name = "buy",
                             .text = "Купить",
                             .btnType = gUI::Btn::gold,
                             .width = buttonSize.width,
                             .height = buttonSize.height,
                             .x = at.x,
                             .y = at.y,
                             .onRelease = std::move(onRelease)});
}

// The badge is built for every offer and merely hidden when no VIP level is asked for. It is
// returned so that a card can scale it.
Handle<Group> OfferCard::addVipBadge(const ShopOffer& offer, Point at)
{
    const auto badge = newGroup(this, at.x, at.y);
    badge->setName("vip");
    newImage(badge, vipBadge);
    gUI::createNumImg({.parent = badge, .text = std::to_string(offer.vip), .imgType = vipDigits, .x = 22});
    badge->setVisible(offer.vip > 0);
    return badge;
}

// Lists the digits and the badge even for level 0, since addVipBadge creates the images then too.
std::vector<std::string> OfferCard::vipBadgePictures(const ShopOffer& offer)
{
    auto files = gUI::numImgPictures(std::to_string(offer.vip), vipDigits);
    files.emplace_back(vipBadge);
    return files;
}

// A negative buyTimes hides the line. Otherwise it shows what is left, never below zero: a limit
// of 5 gives 3 after 2 purchases, and 0 after 7.
void OfferCard::showLimit(const ShopOffer& offer, int bought)
{
    limitLine->setVisible(offer.buyTimes >= 0);
    limitLine->setValue(numlib::grouped(offer.buyTimes - std::min(bought, offer.buyTimes)),
                        offer.isSoldOut(bought) ? gColor::warning : gColor::green);
}

void OfferCard::flyOut(Handle<gUI::AwardCell> cell)
{
    gMusic().playEffect("get1");
    const Point from = cell->localToStage();
    // The copy belongs to the view and not to the card, so it takes the cell's place on the stage
    // and can leave the card's bounds.
    const auto copy = gUI::createIconWithNumNotTap(
        {.parent = ancestor<View>(), .name = "flying", .award = cell->award(), .x = from.x, .y = from.y});
    copy->mayOverlap = true;
    const float landingX = stageCenter.x - copy->width() / 2 + static_cast<float>(gRandom().between(-100, 100));
    // The hop takes the first 100, and the fall starts just then, so the two tweens of y don't
    // overlap. The fall and the sideways drift end at 450; the fade runs from 300 to 500 and
    // removes the copy last.
    copy->tween({.y = from.y - 80, .time = 100, .easing = outQuint});
    copy->tween({.y = 2 * stageCenter.y, .time = 350, .delay = 100, .easing = easing::inCubic});
    copy->tween({.x = landingX, .time = 450, .easing = easing::inCubic});
    copy->tween({.alpha = 0, .time = 200, .delay = 300, .onComplete = [copy] { copy->removeSelf(); }});
}

SingleCard::SingleCard(ShopViewModel& model, const GiftRow& gift)
    : OfferCard(model, {.width = cardWidth, .height = rowHeight - cardGap}), gift(gift)
{
    setName(fmt::format("gift{}", gift.giftID));
    cell = gUI::createIconWithNum({.parent = this, .award = gift.propFormat, .hasGlow = true, .x = iconX});
    addVipBadge(gift, {iconX - 22, -56})->setScale(0.85f);

    // Only an award of the kind item is sought among the props. For another kind, or an id without
    // a row, prop is null and the line of the effect stays empty.
    const auto props = serverData().table<PropRow>();
    const PropRow* prop = gift.propFormat.kind == AwardKind::item ? props.find(gift.propFormat.id) : nullptr;
    ui::newText({.parent = this,
                 .text = gUI::getFormatProRessName(gift.propFormat),
                 .size = 25,
                 .color = gColor::golden,
                 .isBold = true,
                 .fitWidth = textWidth,
                 .x = textLeft,
                 .y = -50,
                 .anchor = anchor::left});
    ui::newText({.parent = this,
                 .text = prop ? prop->effect : "",
                 .size = 19,
                 .maxLines = 1,
                 .width = textWidth,
                 .x = textLeft,
                 .y = -17,
                 .anchor = anchor::left});
    gUI::createCostLine({.parent = this,
                         .text = "Цена: ",
                         .cost = AwardEntry::resource(Resource::gold, gift.cost),
                         .showsHeld = false,
                         .x = textLeft,
                         .y = 18,
                         .anchor = anchor::left});
    addLimitLine({textLeft, 52});
    showLimit(gift, model.timesBought(gift));
    addBuyButton({buttonX, 0}, [this] { buy(); });
}

std::vector<std::string> SingleCard::pictures(const GiftRow& gift)
{
    auto files = vipBadgePictures(gift);
    const auto icon = gUI::iconPictures(gift.propFormat);
    files.insert(files.end(), icon.begin(), icon.end());
    return files;
}

// The limit is read from the model again in the completion, when the record has changed. The
// callback uses this, so it goes through whileShown.
void SingleCard::buy()
{
    if (isHindered(model.obstacleTo(gift)))
        return;
    model.reqBuySingle(gift, whileShown([this] {
                           showLimit(gift, model.timesBought(gift));
                           flyOut(cell);
                       }));
}

// Every line past the first adds one pitch: 335 for one line, 483 for two, 631 for three. The card
// itself is cardGap less.
float PackageCard::rowHeight(const FavourableRow& package)
{
    return oneLineHeight + static_cast<float>(slotLines(package) - 1) * slotPitch;
}

PackageCard::PackageCard(ShopViewModel& model, const FavourableRow& package)
    : OfferCard(model, {.kind = gUI::PlateKind::panel, .width = cardWidth, .height = rowHeight(package) - cardGap}),
      package(package)
{
    setName(fmt::format("package{}", package.giftID));
    const Rect card = localBounds();
    gUI::createPlate({.parent = this,
                      .text = package.name,
                      .kind = gUI::PlateKind::ribbon,
                      .size = 25,
                      .width = 400,
                      .height = 50,
                      .y = card.top + 46});
    addVipBadge(package, {card.left + 92, card.top + 48});

    // Size and gap add up to slotPitch, the step by which rowHeight grows, so the grid and the
    // card keep pace.
    const auto grid = gUI::createAwardGrid({.parent = this,
                                            .awards = package.giftFormat,
                                            .columns = slotsPerLine,
                                            .rows = slotLines(package),
                                            .size = gUI::iconSize,
                                            .gap = slotPitch - gUI::iconSize,
                                            .y = -14});
    goods = grid->cells;
    // The grid is asked for full lines, 8 slots for 5 goods. The cells past the goods are dropped
    // here, so that no empty one flies out.
    goods.resize(package.giftFormat.size());

    // The footer starts at the grid's left edge, and the button mirrors it: with the edge at -280
    // its middle is at 280 - 80 = 200, and it ends at 280.
    const Point footer{grid->boundsInParent().left, card.bottom - 62};
    addLimitLine(footer + Point{0, 24});
    // Has to come before addPrice, which asks whether the limit line is visible: the price moves
    // up by 16 to make room for it, or else stands on the footer's own line.
    showLimit(package, model.timesBought(package));
    addPrice(limitLine->isVisible() ? footer - Point{0, 16} : footer);
    addBuyButton({-footer.x - buttonSize.width / 2, footer.y}, [this] { buy(); });
}

std::vector<std::string> PackageCard::pictures(const FavourableRow& package)
{
    auto files = vipBadgePictures(package);
    const auto goods = gUI::iconPictures(package.giftFormat);
    files.insert(files.end(), goods.begin(), goods.end());
    // The digits depend on the text, so the cost is grouped here just as in addPrice.
    const auto price = gUI::numImgPictures(numlib::grouped(package.cost), priceDigits);
    files.insert(files.end(), price.begin(), price.end());
    const auto gold = gUI::iconPictures(priceOf(package));
    files.insert(files.end(), gold.begin(), gold.end());
    return files;
}

void PackageCard::addPrice(Point left)
{
    layout::row({gUI::createAwardIcon(this, priceOf(package), 46),
                 gUI::createNumImg({.parent = this, .text = numlib::grouped(package.cost), .imgType = priceDigits})},
                {.gap = 8, .x = left.x, .y = left.y, .anchor = anchor::left});
}

void PackageCard::buy()
{
    if (isHindered(model.obstacleTo(package)))
        return;
    model.reqBuyPackage(package, whileShown([this] {
                            showLimit(package, model.timesBought(package));
                            // Each cell waits a random time of up to 500, so the goods leave one
                            // after another. The handle is copied into the timer, since the loop's
                            // reference is gone by then.
                            for (const auto& cell : goods)
                                cell->after(static_cast<Millis>(gRandom().between(1, longestFlightDelay)),
                                            [cell, this] { flyOut(cell); });
                        }));
}

} // namespace shop
