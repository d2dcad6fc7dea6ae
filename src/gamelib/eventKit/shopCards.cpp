/*
 * Draws the cards of an event shop: one that sells an offer, and a plainer one for an item the
 * player already holds. The offer card computes its height first, then lays out header, body,
 * optional pack grid and foot from its own centre. Texts and icons that change later are kept as
 * handles, and the refresh methods rewrite them from the shop model. A purchase runs from the
 * button through the model's check and request, then refreshes the card, tells the caller and
 * sends the awards flying from their icons.
 */
#include "gamelib/eventKit/shopCards.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardFlyOut.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace eventKit {
namespace {

constexpr float margin = 24;
constexpr float headerHeight = 56;
constexpr float iconSide = 104;
// The header, body and foot heights add up to a plain card of 56 + 150 + 76 = 282. A pack adds its
// heading and 128 for each row of icons, so one row makes 466.
constexpr float bodyHeight = 150;
constexpr float footHeight = 76;
constexpr float packHeading = 56;
constexpr int packColumns = 4;
constexpr float packPitch = 128;
constexpr int headerDigits = 61;
constexpr float stockGap = 8;
constexpr float lineStep = 30;

// The callback is optional: without it an item simply has no notes.
std::vector<std::string> notesOf(const ShopViewModel& model, int propID, ShopTab tab)
{
    return model.options.notesOf ? model.options.notesOf(propID, tab) : std::vector<std::string>();
}

// Reads the player's count at the moment of the call, so the text goes stale until it is built
// again.
std::string stockText(int propID)
{
    return fmt::format("(В наличии: {})", userModel().propNumber(propID));
}

/// The name, and the lines of what the item does, to the right of its icon.
void addItemLines(Handle<Group> card, const ShopViewModel& model, int propID, ShopTab tab, float left, float top)
{
    float y = top;
    for (const std::string& note : notesOf(model, propID, tab)) {
        ui::newText({.parent = card,
                     .text = note,
                     .size = 20,
                     .color = gColor::grayYellow,
                     .x = left,
                     .y = y,
                     .anchor = anchor::left});
        // The body does not grow with the notes. In the shop they start 72 below its top, so three
        // stand at 72, 102 and 132 of its 150; when the stock text takes a line of its own, two
        // fit.
        y += lineStep;
    }
}

} // namespace

ShopCard::ShopCard(ShopCardOptions givenOptions) : options(std::move(givenOptions))
{
    const eventShop::Offer& offer = options.offer;
    setName(fmt::format("offer{}", offer.buyID));
    // The first award is the item itself, so the rows hold size - 1 extras, rounded up. Six awards
    // leave five extras: (6 - 2) / 4 + 1 = 2 rows. This must agree with the slot count in addPack,
    // or the grid and the foot would overlap or drift apart.
    const int packRows = offer.isPack() ? (static_cast<int>(offer.rewardFormat.size()) - 2) / packColumns + 1 : 0;
    cardHeight = headerHeight + bodyHeight + (packRows > 0 ? packHeading + packRows * packPitch : 0) + footHeight;
    // The caller gives the top edge in `options.y`, while the group is placed by its centre.
    // Everything inside is therefore measured from -cardHeight / 2 and -width / 2.
    setPosition(options.width / 2, options.y + cardHeight / 2);
    const float top = -cardHeight / 2;
    const float left = -options.width / 2;
    gUI::createPlate({.parent = this, .kind = gUI::PlateKind::card, .width = options.width, .height = cardHeight});

    gUI::createNumImg({.parent = this,
                       .text = numlib::grouped(options.number),
                       .imgType = headerDigits,
                       .x = left + margin,
                       .y = top + headerHeight / 2 + 4,
                       .anchor = anchor::left});
    ui::newText({.parent = this,
                 .text = offer.name.empty() ? std::string("Предмет события") : offer.name.str(),
                 .size = 24,
                 .color = gColor::golden,
                 .isBold = true,
                 .x = left + margin + 60,
                 .y = top + headerHeight / 2 + 4,
                 .anchor = anchor::left});

    // An offer must carry at least one award, since front() on an empty list is undefined.
    const AwardEntry& item = offer.rewardFormat.front();
    const float bodyTop = top + headerHeight;
    // The item's icon goes in first and the pack's extras follow in award order, so the index of a
    // cell matches the index of its award. buy relies on this to choose where each award flies
    // from.
    cells.push_back(gUI::createIconWithNumNotTap({.parent = this,
                                                  .name = "item",
                                                  .award = item,
                                                  .size = iconSide,
                                                  .x = left + margin + iconSide / 2,
                                                  .y = bodyTop + bodyHeight / 2}));
    const float textLeft = left + margin + iconSide + 24;
    // A sign is described by its percentage, without a stock count or notes. refreshStock makes
    // the same test, so the stock text of a sign stays empty.
    const bool isSign = options.model.isSign(offer);
    const auto name =
        ui::newText({.parent = this,
                     .text = isSign ? getFormatName(item) : options.model.options.itemLabel + getPropName(item.id),
                     .size = 24,
                     .color = gColor::lightWhite,
                     .isBold = true,
                     .x = textLeft,
                     .y = bodyTop + 30,
                     .anchor = anchor::left});
    // Starts right after the measured width of the name, so the name has to be created first.
    stock = ui::newText({.parent = this,
                         .name = "stock",
                         .text = isSign ? std::string() : stockText(item.id),
                         .size = 20,
                         .color = gColor::deepGreen,
                         .x = textLeft + name->width() + stockGap,
                         .y = bodyTop + 30,
                         .anchor = anchor::left});
    // A long name leaves no room for the stock on its line: it takes the next one, and the notes move down.
    const bool stockBelow = textLeft + name->width() + stockGap + stock->width() > options.width / 2 - margin;
    if (stockBelow)
        stock->setPosition(textLeft, bodyTop + 30 + lineStep);
    if (isSign)
        ui::newText(
            {.parent = this,
             .name = "signNote",
             .text = fmt::format("Повышает боеспособность советников в боях события на {} (действует один день)",
                                 numlib::percentText(options.model.sign()->percent)),
             .size = 20,
             .color = gColor::grayYellow,
             .width = options.width / 2 - margin - textLeft,
             .x = textLeft,
             .y = bodyTop + 58,
             .anchor = anchor::topLeft});
    else
        addItemLines(this, options.model, item.id, ShopTab::shop, textLeft, bodyTop + 72 + (stockBelow ? lineStep : 0));

    if (offer.isPack())
        addPack(bodyTop + bodyHeight);
    // Measured up from the bottom edge, so the foot keeps its place whether or not a pack grid
    // stands above it.
    addFoot(cardHeight / 2 - footHeight / 2);
    // Has to come last: it walks over the cells and fills the price and limit texts, which the
    // steps above create.
    refreshLimit();
}

// `top` is the lower edge of the body. The rule, the heading and the grid hang down from it,
// within the height the constructor has reserved.
void ShopCard::addPack(float top)
{
    const float left = -options.width / 2;
    newRect(this, {left + margin, top, options.width / 2 - margin, top + 2}, gColor::golden.withAlpha(0.4f));
    ui::newText({.parent = this,
                 .text = "Награда набора",
                 .size = 22,
                 .color = gColor::golden,
                 .x = left + margin,
                 .y = top + packHeading / 2,
                 .anchor = anchor::left});
    const Awards& rewards = options.offer.rewardFormat;
    const int extras = static_cast<int>(rewards.size()) - 1;
    // Rounds the extras up to full rows: five extras make (5 + 3) / 4 * 4 = 8 slots, the last
    // three of them blank.
    const int slots = (extras + packColumns - 1) / packColumns * packColumns;
    for (int slot = 0; slot < slots; ++slot) {
        // 1.5 is half of packColumns - 1 and centres the row on the card: the four columns fall at
        // -192, -64, 64 and 192. It has to change together with packColumns.
        const float x = (static_cast<float>(slot % packColumns) - 1.5f) * packPitch;
        const float y = top + packHeading + layout::rowOf(slot, packColumns) * packPitch + packPitch / 2;
        // The award index is slot + 1 because award 0 is already shown in the body. Blank slots
        // get an empty icon that is not kept in `cells`, so glow and flying awards concern real
        // awards only.
        if (slot < extras)
            cells.push_back(gUI::createIconWithNum({.parent = this,
                                                    .name = fmt::format("pack{}", slot + 1),
                                                    .award = rewards[static_cast<std::size_t>(slot) + 1],
                                                    .size = iconSide,
                                                    .x = x,
                                                    .y = y}));
        else
            gUI::createIcon(this, {}, x, y)->setScale(iconSide / gUI::iconSize);
    }
}

void ShopCard::addFoot(float y)
{
    const eventShop::Offer& offer = options.offer;
    const float left = -options.width / 2;
    const float buttonX = options.width / 2 - margin - 90;
    // With goldOnly set, the offer's own buy type is ignored and the card sells on the spot.
    switch (options.model.options.goldOnly ? eventShop::BuyType::here : offer.buyType) {
    case eventShop::BuyType::here: {
        // The price comes from the model and not straight from the offer. Its id is read as a
        // Resource to pick the coin's picture, so the cost must be a resource.
        const AwardEntry cost = options.model.priceOf(offer);
        priceIcon =
            newImageRect(this, gUI::resIconPath(static_cast<Resource>(cost.id)), {40, 40}, left + margin + 20, y);
        price = ui::newText(
            {.parent = this, .name = "price", .size = 24, .x = left + margin + 48, .y = y, .anchor = anchor::left});
        showPrice(cost.amount);
        // Created blank; refreshLimit writes it at the end of the constructor.
        limit = ui::newText({.parent = this,
                             .name = "limit",
                             .size = 20,
                             .color = gColor::grayYellow,
                             .x = left + margin + 160,
                             .y = y,
                             .anchor = anchor::left});
        gUI::createCommonButton({.parent = this,
                                 .name = "buy",
                                 .text = "Купить",
                                 .width = 170,
                                 .height = 56,
                                 .x = buttonX,
                                 .y = y,
                                 .onRelease = [this] { buy(); }});
        break;
    }
    case eventShop::BuyType::giftShop:
        // This button only leads to another scene. No price or limit is created here or in the
        // recharge case, which is why refreshLimit tests both handles before using them.
        gUI::createCommonButton({.parent = this,
                                 .name = "buy",
                                 .text = "Купить",
                                 .width = 170,
                                 .height = 56,
                                 .x = buttonX,
                                 .y = y,
                                 .onRelease = [] { gFunc::gotoScene("home.shopView"); }});
        break;
    case eventShop::BuyType::recharge:
        gUI::createCommonButton({.parent = this,
                                 .name = "recharge",
                                 .text = "Пополнить",
                                 .btnType = gUI::Btn::gold,
                                 .width = 170,
                                 .height = 56,
                                 .x = buttonX,
                                 .y = y,
                                 .onRelease = [] { gUI::gotoRechargeScene(); }});
        break;
    // No button or price at all, though the height of the foot stays reserved.
    case eventShop::BuyType::rechargeTier: break;
    }
}

void ShopCard::buy()
{
    // The model's objection is shown as a toast and nothing is sent. The button is never disabled,
    // so this check also has to answer for a sold-out offer.
    if (const auto obstacle = options.model.obstacleToBuy(options.offer)) {
        gUI::toast(*obstacle);
        return;
    }
    // The answer arrives later and works on the card through `this`, hence the whileShown wrapper
    // around it. The card redraws its limit and price before onBought runs, and it must still
    // exist afterwards, because the loop reads its options and cells.
    options.model.reqShopBuy(options.offer, whileShown([this](const Awards& bought) {
                                 gMusic().playEffect("get1");
                                 refreshLimit();
                                 options.onBought(bought);
                                 const auto& rewards = options.offer.rewardFormat;
                                 // Goes over the offer's own awards, while the list from the
                                 // answer goes to onBought. Each flies as a single piece, whatever
                                 // its amount.
                                 for (std::size_t index = 0; index < rewards.size(); ++index) {
                                     gMusic().playEffect("get1");
                                     // The clamp sends awards that have no cell of their own from
                                     // the last one. The constructor always adds the item's cell,
                                     // so size() - 1 cannot wrap around.
                                     gUI::flyAward({rewards[index].kind, rewards[index].id, rewards[index].sub, 1},
                                                   cells[std::min(index, cells.size() - 1)]->localToStage());
                                 }
                             }));
}

// Rewrites the text but does not place it again: whether it stands beside the name or below was
// settled in the constructor. buy does not call this itself.
void ShopCard::refreshStock()
{
    if (!options.model.isSign(options.offer))
        stock->setText(stockText(options.offer.rewardFormat.front().id));
}

void ShopCard::showPrice(Amount amount)
{
    // A row that costs nothing says so, without the coin.
    const bool isFree = amount == 0;
    priceIcon->setVisible(!isFree);
    price->setText(isFree ? "Бесплатно" : numlib::grouped(amount));
    price->setColor(isFree ? gColor::green : gColor::deepYellow);
    // The icon is centred 20 inside the margin. A free row moves its text back by those 20 to
    // start at the margin, in place of the hidden coin; a priced one starts 28 right of the icon's
    // centre, where addFoot put it.
    price->setX(isFree ? priceIcon->x() - 20 : priceIcon->x() + 28);
}

// Brings the glow, price and limit in line with the purchases the model has counted. It runs once
// when the card is built and again after each successful purchase, and can be repeated freely
// since it sets everything anew.
void ShopCard::refreshLimit()
{
    const eventShop::Offer& offer = options.offer;
    const int bought = options.model.usedOf(offer);
    const bool isSoldOut = eventShop::isSoldOut(offer.limitTimes, bought);
    for (const auto& cell : cells)
        cell->setGlow(!isSoldOut);
    // The price is asked for again each time, so a cost that depends on earlier purchases stays
    // current.
    if (price)
        showPrice(options.model.priceOf(offer).amount);
    // An unlimited offer leaves the line blank.
    if (limit)
        limit->setText(offer.limitTimes == eventShop::unlimited
                           ? std::string()
                           : fmt::format("Лимит покупок: {}", eventShop::timesLeft(offer.limitTimes, bought)));
}

Handle<ShopCard> createShopCard(ShopCardOptions options)
{
    // Taken out before the options are moved into the card, since the parent handle goes with
    // them.
    const Handle<Group> parent = options.parent;
    return parent->add<ShopCard>(std::move(options));
}

// As with the shop card, `options.y` is the top edge and the contents are placed from the centre.
// The plate is a plain group with no refresh of its own: the count is read once here, so a later
// change needs a new card or a new text in "count".
Handle<Group> createStoreCard(const StoreCardOptions& options)
{
    const auto card = gUI::createPlate({.parent = options.parent,
                                        .name = fmt::format("stock{}", options.propID),
                                        .width = options.width,
                                        .height = storeCardHeight,
                                        .x = options.width / 2,
                                        .y = options.y + storeCardHeight / 2});
    const float left = -options.width / 2;
    gUI::createIconWithNumNotTap({.parent = card,
                                  .award = AwardEntry::item(options.propID),
                                  .hasGlow = true,
                                  .size = iconSide,
                                  .x = left + margin + iconSide / 2});
    const float textLeft = left + margin + iconSide + 24;
    ui::newText({.parent = card,
                 .text = getPropName(options.propID),
                 .size = 24,
                 .isBold = true,
                 .x = textLeft,
                 .y = -50,
                 .anchor = anchor::left});
    ui::newText({.parent = card,
                 .name = "count",
                 .text = fmt::format("В наличии: {}{}", userModel().propNumber(options.propID),
                                     options.model.options.countNote ? options.model.options.countNote(options.propID)
                                                                     : std::string()),
                 .size = 20,
                 .color = gColor::deepGreen,
                 .x = textLeft,
                 .y = -14,
                 .anchor = anchor::left});
    // The notes are asked for the storehouse tab, so an item can read differently here than in the
    // shop. They start 22 below the centre, under the count.
    addItemLines(card, options.model, options.propID, ShopTab::storehouse, textLeft, 22);
    // Without a handler the card only informs and has no button.
    if (options.onChoose)
        gUI::createCommonButton({.parent = card,
                                 .name = "choose",
                                 .text = "Выбор",
                                 .width = 150,
                                 .height = 56,
                                 .x = options.width / 2 - margin - 75,
                                 .onRelease = options.onChoose});
    return card;
}

} // namespace eventKit
