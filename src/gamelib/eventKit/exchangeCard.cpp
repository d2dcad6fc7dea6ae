/*
 * Draws one exchange of an event's shop, as a card on a shelf or as a row of a list, and carries
 * the exchange out. The constructor picks the layout from the shop's options, builds its parts
 * once and ends in `refresh`, which reads the price and the exchanges left from the shop's model.
 * A press asks the model for an obstacle, then sends the request; the answer refreshes this card
 * and tells its owner through `onExchanged`.
 */
#include "engine/display/image.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/eventKit/shopCards.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace eventKit {
namespace {

// Offsets of the card layout from its origin, with y growing downwards: the icon spans -125 to
// -15, the price is at 10, and the button, 54 high, spans 53 to 107.
constexpr float iconSide = 110;
constexpr float iconY = -70;
constexpr float priceY = 10;
constexpr float buttonY = 80;
constexpr float rowMargin = 24;
constexpr float rowIconSide = 100;
constexpr float rowButtonWidth = 150;
constexpr float spentWidth = 196;
// The heights of the reward's name, the price and the exchanges left, from the middle of the row.
constexpr float rowLineY[] = {-38, 4, 40};

/// Shared by both layouts: what an exchange shows of its price and count, and the exchange itself.
class ExchangeCard : public Group {
public:
    explicit ExchangeCard(ExchangeCardOptions givenOptions) : options(std::move(givenOptions))
    {
        setName(fmt::format("exchange{}", options.exchange.exchangeID));
        setPosition(options.x, options.y);
        if (const auto* texts = std::get_if<ExchangeRowTexts>(&options.model.options.exchangeLayout))
            buildRow(*texts);
        else
            buildCard(std::get<ExchangeCards>(options.model.options.exchangeLayout));
        // Needs the parts of the chosen layout, so it comes after the build; until then the price
        // and the count are blank.
        refresh();
    }

private:
    void buildCard(const ExchangeCards& cards)
    {
        priceUnit = cards.priceUnit;
        icon = gUI::createIconWithNum(
            {.parent = this, .award = options.exchange.reward, .showsAmount = false, .size = iconSide, .y = iconY});
        // The name is held to 16 less than the pitch of the cards, so that long names on
        // neighbouring cards keep apart.
        if (cards.namesItems)
            ui::newText({.parent = this,
                         .name = "name",
                         .text = getFormatName(options.exchange.reward),
                         .size = 19,
                         .fitWidth = exchangePitch - 16,
                         .y = iconY - iconSide / 2 - 18});
        badge = newGroup(this, iconSide / 2 - 8, iconY - iconSide / 2 + 8);
        newImage(badge, "assets/eventKit/badge.png");
        badgeText = ui::newStrokeText({.parent = badge, .name = "left", .size = 18, .strokeColor = gColor::black});
        price = ui::newText({.parent = this, .name = "price", .size = 22, .color = gColor::deepYellow, .y = priceY});
        button = addButton(0, buttonY);
    }

    void buildRow(const ExchangeRowTexts& texts)
    {
        const float half = options.width / 2;
        gUI::createPlate(
            {.parent = this, .kind = gUI::PlateKind::card, .width = options.width, .height = exchangeRowHeight - 8});
        icon = gUI::createIconWithNum({.parent = this,
                                       .award = options.exchange.reward,
                                       .showsAmount = false,
                                       .size = rowIconSide,
                                       .x = -half + rowMargin + rowIconSide / 2});
        // Four margins part the row's edge, icon, text, button and other edge. In a row 700 wide
        // the text starts at -350 + 48 + 100 = -202 and is 700 - 100 - 150 - 96 = 354 wide, so it
        // ends at 152, and the button begins at 176, one margin further.
        const float textLeft = -half + rowMargin * 2 + rowIconSide;
        const float textWidth = options.width - rowIconSide - rowButtonWidth - rowMargin * 4;
        ui::newText({.parent = this,
                     .name = "reward",
                     .text = getFormatName(options.exchange.reward),
                     .size = 24,
                     .color = gColor::golden,
                     .isBold = true,
                     .fitWidth = textWidth,
                     .x = textLeft,
                     .y = rowLineY[0],
                     .anchor = anchor::left});
        const auto line = [&](std::string_view name, const std::string& text, float y) {
            return gUI::createValueLine({.parent = this,
                                         .name = std::string(name),
                                         .text = text,
                                         .size = 20,
                                         .color = gColor::grayYellow,
                                         .valueColor = gColor::deepYellow,
                                         .width = textWidth,
                                         .x = textLeft,
                                         .y = y});
        };
        priceLine = line("price", texts.price, rowLineY[1]);
        leftLine = line("left", texts.left, rowLineY[2]);
        const float buttonX = half - rowMargin - rowButtonWidth / 2;
        button = addButton(buttonX, 0);
        // Takes the button's place at the same right edge; being wider, it has a centre of its
        // own.
        spent = ui::newText({.parent = this,
                             .name = "spent",
                             .text = texts.spent,
                             .size = 18,
                             .color = gColor::red,
                             .align = Align::center,
                             .width = spentWidth,
                             .x = half - rowMargin - spentWidth / 2});
    }

    Handle<DisplayObject> addButton(float x, float y)
    {
        return gUI::createCommonButton({.parent = this,
                                        .name = "exchange",
                                        .text = "Обмен",
                                        .btnType = gUI::Btn::jade,
                                        .width = rowButtonWidth,
                                        .height = 54,
                                        .x = x,
                                        .y = y,
                                        .onRelease = [this] { exchange(); }});
    }

    void refresh()
    {
        const int left = options.model.exchangesLeft(options.exchange);
        const Amount cost = options.model.exchangePriceOf(options.exchange);
        // Only `buildRow` sets `priceLine`, so it also tells which layout this is. The card's own
        // handles are not set in a row and must not be reached from this branch.
        if (priceLine) {
            priceLine->setValue(numlib::grouped(cost));
            leftLine->setValue(numlib::grouped(left));
            button->setVisible(left > 0);
            spent->setVisible(left == 0);
            return;
        }
        price->setText(russian::counted(cost, priceUnit));
        badgeText->setText(numlib::grouped(left));
        badge->setVisible(left > 0);
        // A spent card keeps its button and only turns grey and loses its badge; a press still
        // goes through the check in `exchange`, which can say why not.
        icon->setGray(left == 0);
    }

    void exchange()
    {
        // Asked at the press and not at the last refresh, since points and counts may have changed
        // through other cards meanwhile.
        if (const auto obstacle = options.model.obstacleToExchange(options.exchange)) {
            gUI::toast(*obstacle);
            return;
        }
        options.model.reqShopOfExchange(
            options.exchange, whileShown([this](const Awards&) {
                // Both the count and the price are read again, because the price may depend on the
                // times exchanged.
                refresh();
                options.onExchanged();
                // The reward flies from the button's place and is the one shown on the card, not
                // the awards in the answer.
                gUI::createAwardFullEffect(
                    {.parent = this, .awards = {options.exchange.reward}, .x = button->x(), .y = button->y()});
            }));
    }

    ExchangeCardOptions options;
    Handle<gUI::AwardCell> icon;
    Handle<DisplayObject> button;
    Handle<Group> badge;
    Handle<Text> badgeText;
    Handle<Text> price;
    /// After the price on a card.
    russian::Noun priceUnit;
    // Set in the row layout alone, as is `spent`; the badge and `price` belong to the card layout.
    Handle<gUI::ValueLine> priceLine, leftLine;
    Handle<Text> spent;
};

} // namespace

Handle<Group> createExchangeCard(ExchangeCardOptions options)
{
    // The handle is copied out first, because `options`, which holds it, is moved into the new
    // card by the same call.
    const Handle<Group> parent = options.parent;
    return parent->add<ExchangeCard>(std::move(options));
}

} // namespace eventKit
