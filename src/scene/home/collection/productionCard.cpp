/*
 * Draws one production's card: its picture, a stock line, a group of figures and two buttons that
 * share one place. The constructor builds the lasting parts and ends with refresh(), which reads
 * the model again and can be repeated whenever the model changes. Taps go to the callbacks handed
 * in; the card itself sends no request and changes no stock. It keeps references to the model and
 * the production, so both must outlive it.
 */
#include "scene/home/collection/productionCard.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace collection {
namespace {

// Coordinates are centred on the card's origin: a size of 710 by 320 puts the left edge at -355
// and the top at -160, so `textLeft` is -327 and `headerY` -126.
constexpr Rect bounds = Rect::around({}, ProductionCard::size);
constexpr float textLeft = bounds.left + 28;
constexpr float headerY = bounds.top + 34;
constexpr float figuresTop = bounds.top + 92;
// Both buttons stand here, so no more than one may be visible at a time; refresh() sees to that.
constexpr Point buttonAt{bounds.right - 130, bounds.bottom - 54};

/// The provisions that a levy eats: the caption, their icon and the amount, side by side.
Handle<Group> addFoodCost(Handle<Group> parent, Amount cost)
{
    constexpr float iconSize = 34;
    const auto line = newGroup(parent);
    line->setName("foodCost");
    layout::row(
        {ui::newText({.parent = line, .name = "caption", .text = "Расход:", .color = gColor::warning}),
         gUI::createAwardIcon(line, AwardEntry::resource(Resource::food, 0), iconSize),
         ui::newText({.parent = line, .name = "value", .text = numlib::grouped(cost), .color = gColor::warning})},
        {.gap = 6, .anchor = anchor::left});
    return line;
}

} // namespace

ProductionCard::ProductionCard(const ProducingViewModel& model, const Production& production, Callback<> onCollect,
                               Callback<> onRestore)
    : model(model), production(production)
{
    setName(std::string(production.name));
    // The production's name also picks the picture, so "coins" loads coins.png from the collection
    // folder. A renamed production needs a renamed picture.
    newImage(this, fmt::format("assets/image/collection/{}.png", production.name));
    stock = gUI::createValueLine({.parent = this,
                                  .name = "stock",
                                  .text = std::string(production.title),
                                  .size = 26,
                                  .color = gColor::golden,
                                  .width = bounds.width() - 56,
                                  .x = textLeft,
                                  .y = headerY});
    // The figures have a group of their own, so that refresh() can empty it without touching the
    // stock line or the buttons.
    figures = newGroup(this);
    collectButton = gUI::createCommonButton({.parent = this,
                                             .name = "collect",
                                             .text = "Получить",
                                             .width = 200,
                                             .x = buttonAt.x,
                                             .y = buttonAt.y,
                                             .onRelease = std::move(onCollect)});
    restoreButton = gUI::createCommonButton({.parent = this,
                                             .name = "restore",
                                             .text = "Вернуть",
                                             .btnType = gUI::Btn::jade,
                                             .width = 200,
                                             .x = buttonAt.x,
                                             .y = buttonAt.y,
                                             .onRelease = std::move(onRestore)});
    // Must come last, since it uses the stock line, the figures group and both buttons.
    refresh();
}

void ProductionCard::refresh()
{
    const int left = model.left(production);
    // With 3 of 10 left the line reads 3/10; with none left it shows the time until the next
    // collection comes back.
    stock->setValue(left > 0 ? fmt::format("{}/{}", numlib::grouped(left), player::getProducingMax(production.kind))
                             : timelib::format(model.getProducingCool(production)));
    // The two conditions are exact opposites, so one button is always shown and the other hidden.
    collectButton->setVisible(left > 0);
    restoreButton->setVisible(left <= 0);
    // Without this, every refresh would add another set of lines to the old ones.
    figures->removeChildren();
    addFigures();
}

void ProductionCard::addFigures()
{
    const auto addLine = [this](std::string_view caption, std::string value, Color color) {
        return gUI::createValueLine({.parent = figures,
                                     .text = std::string(caption),
                                     .value = std::move(value),
                                     .size = 24,
                                     .valueColor = color});
    };
    // Taken from the same bonus that yieldOf() applies, so the bonus line and the yield agree.
    const StateBonusText bonus = getActiveTypeTxt(model.stateBonus());
    // The first figure is the plain production number, the second the yield with the state's bonus
    // applied. The food cost appears only for a production that eats food, and the bonus only when
    // it has a label; null takes the place of a line that doesn't apply.
    layout::column({addLine(production.attributeCaption, numlib::grouped(player::getProducingNumber(production.kind)),
                            gColor::lightWhite),
                    addLine(production.yieldCaption, numlib::grouped(model.yieldOf(production)), gColor::green),
                    production.eatsFood() ? addFoodCost(figures, model.foodPerLevy()) : nullptr,
                    bonus.label.empty() ? nullptr : addLine(bonus.label, bonus.value, gColor::green)},
                   {.gap = 16, .x = textLeft, .y = figuresTop, .anchor = anchor::topLeft});
}

} // namespace collection
