#include "gamelib/awards/flyUp.hpp"
#include "gamelib/eventKit/shopCards.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/names.hpp"

#include <fmt/format.h>

namespace eventKit {
namespace {

constexpr float iconSide = 110;
constexpr float iconY = -70;
constexpr float priceY = 10;
constexpr float buttonY = 80;

class ExchangeCard : public Group {
public:
    explicit ExchangeCard(ExchangeCardOptions givenOptions) : options(std::move(givenOptions))
    {
        setName(fmt::format("exchange{}", options.exchange.exchangeID));
        setPosition(options.x, options.y);
        icon = gUI::createIconWithNum(
            {.parent = this, .award = options.exchange.reward, .showsAmount = false, .size = iconSide, .y = iconY});
        if (options.model.options.namesExchanges)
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
        gUI::createCommonButton({.parent = this,
                                 .name = "exchange",
                                 .text = "Обмен",
                                 .btnType = gUI::Btn::jade,
                                 .width = 150,
                                 .height = 54,
                                 .y = buttonY,
                                 .onRelease = [this] { exchange(); }});
        refresh();
    }

private:
    void refresh()
    {
        const int left = options.model.exchangesLeft(options.exchange);
        price->setText(fmt::format("{} Очки", options.model.exchangePriceOf(options.exchange)));
        badgeText->setText(std::to_string(left));
        badge->setVisible(left > 0);
        icon->setGray(left == 0);
    }

    void exchange()
    {
        if (const auto obstacle = options.model.obstacleToExchange(options.exchange)) {
            gUI::toast(*obstacle);
            return;
        }
        options.model.reqShopOfExchange(options.exchange, whileShown([this](const Awards&) {
                                            refresh();
                                            options.onExchanged();
                                            gUI::createAwardFullEffect(
                                                {.parent = this, .awards = {options.exchange.reward}, .y = buttonY});
                                        }));
    }

    ExchangeCardOptions options;
    Handle<gUI::AwardCell> icon;
    Handle<Group> badge;
    Handle<Text> badgeText;
    Handle<Text> price;
};

} // namespace

Handle<Group> createExchangeCard(ExchangeCardOptions options)
{
    const Handle<Group> parent = options.parent;
    return parent->add<ExchangeCard>(std::move(options));
}

} // namespace eventKit
