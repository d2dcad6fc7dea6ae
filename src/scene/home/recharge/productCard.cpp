/*
 * Builds the card of one gold product from its picture, amount, price and double mark. The picture
 * gives the card its bounds and the corner where the mark sits. The constructor creates the mark
 * before calling `refreshDouble`, which shows or hides it and can be called again after a
 * purchase.
 */
#include "scene/home/recharge/productCard.hpp"

#include "engine/display/image.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "scene/home/recharge/rechargeViewModel.hpp"
#include "sdks/payment.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace recharge {
namespace {

constexpr float amountX = 84, amountY = -52, priceY = 88;
constexpr int amountDigits = 23;

} // namespace

ProductCard::ProductCard(const ProductEntry& product) : productID(product.id)
{
    setName(fmt::format("product{}", productID));
    const Rect card = newImage(this, fmt::format("assets/image/recharge/product{}.png", productID))->localBounds();
    fixBounds(card);

    // The number gets wider with the amount, so it is shrunk to fit 140 by 60.
    gUI::createNumImg(
        {.parent = this, .text = numlib::grouped(product.gold), .imgType = amountDigits, .x = amountX, .y = amountY})
        ->shrinkToFit({140, 60});
    ui::newStrokeText({.parent = this,
                       .text = std::string(russian::agreeing(product.gold, russian::goldIngots)),
                       .size = 21,
                       .width = 130,
                       .x = amountX,
                       .y = amountY + 32,
                       .anchor = anchor::top});
    ui::newStrokeText({.parent = this,
                       .name = "price",
                       .text = payment::priceText(product),
                       .size = 28,
                       .isBold = true,
                       .fitWidth = 200,
                       .y = priceY});

    doubleMark = newImage(this, "assets/image/recharge/double.png");
    doubleMark->setName("double");
    layout::align(doubleMark, card, anchor::topLeft);
    refreshDouble();
}

void ProductCard::refreshDouble()
{
    // Asks the record anew. `RechargeViewModel::lordBox` notes the purchase before its callback,
    // so a refresh from there hides the mark.
    doubleMark->setVisible(isFirstPurchase(productID));
}

} // namespace recharge
