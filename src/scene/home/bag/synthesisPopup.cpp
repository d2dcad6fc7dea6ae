/*
 * Builds the window for one recipe and sends off the syntheses made in it. The constructor creates
 * the parts, lets refresh fill in the numbers and then stacks the parts in a column. A press of
 * the button goes through synthesise to the view model, whose answer runs refresh again. The texts
 * in `amounts` link the two halves: addMaterials creates them and refresh writes them by index.
 */
#include "scene/home/bag/synthesisPopup.hpp"

#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/slider.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/home/bag/items.hpp"
#include "scene/home/bag/levels.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

constexpr float innerWidth = 600;
constexpr float textWidth = 450;
constexpr int materialColumns = 4;
constexpr Size materialCell{innerWidth / materialColumns, 150};
constexpr float materialSide = 100;
constexpr float wellMargin = 10;
/// A third row shows its top, to say that the area scrolls.
constexpr float mostRowsInView = 2.3f;

} // namespace

// The row is moved into `recipe`, so the body reads that and not `given`. The model is held by
// reference and has to outlive the popup.
SynthesisPopup::SynthesisPopup(PropsViewModel& model, RecipeRow given)
    : WindowPopup({.name = "synthesis", .text = "Синтез", .level = level::synthesis, .width = 670}),
      model(model),
      recipe(std::move(given))
{
    if (recipe.isLimited())
        limit = gUI::createValueLine(
            {.parent = content, .name = "limit", .text = "Лимит синтеза: ", .anchor = anchor::center});
    if (userModel().isOpenOneComplex)
        picker = gUI::createCountPicker({.parent = content, .text = "Число синтезов: ", .separator = "/"});
    button = gUI::createCommonButton(
        {.parent = content, .name = "make", .text = "Синтезировать", .width = 260, .onRelease = [this] {
             synthesise();
         }});
    const layout::Objects parts{
        addProduct(),   ui::newText({.parent = content, .text = "Материалы: ", .size = 24, .color = gColor::yellow}),
        addMaterials(), limit,
        picker,         button};
    // Needs `amounts`, so it runs after addMaterials; the column is then laid out with the numbers
    // already in place.
    refresh();
    layout::column(parts, {.y = 20, .anchor = anchor::top});
    fitToContent();
}

Handle<Group> SynthesisPopup::addProduct()
{
    const auto block = newGroup(content);
    gUI::createIconWithNum(
        {.parent = block, .name = "product", .award = recipe.productFormat, .x = (gUI::iconSize - innerWidth) / 2});
    layout::Objects lines{ui::newText({.parent = block,
                                       .text = getFormatName(recipe.productFormat),
                                       .size = 26,
                                       .color = gColor::orange,
                                       .fitWidth = textWidth,
                                       .anchor = anchor::left}),
                          ui::newText({.parent = block,
                                       .text = "Эффект: " + itemExplain(recipe.productFormat),
                                       .maxLines = 2,
                                       .width = textWidth,
                                       .anchor = anchor::left})};
    // Asked once, while the window is built: a recipe that fails the test at that moment gets no
    // clock.
    if (recipe.isOpenLimit(timelib::getCurTime())) {
        const auto clock =
            ui::newText({.parent = block, .name = "timeLeft", .color = gColor::green, .anchor = anchor::left});
        gFunc::displayCountdown({.txtObj = clock, .endsAt = recipe.aEnd, .prefix = "Осталось: "});
        lines.push_back(clock);
    }
    // 300 - 450 = -150, so with the left anchor the lines run from -150 to the right edge at 300.
    layout::column(lines, {.gap = 6, .x = innerWidth / 2 - textWidth, .anchor = anchor::left});
    return block;
}

Handle<Group> SynthesisPopup::addMaterials()
{
    // Integer division rounded up: 4 materials give (4 + 3) / 4 = 1 row, 5 give 2, and none gives
    // 0.
    const auto rowCount = (recipe.materialFormat.size() + materialColumns - 1) / materialColumns;
    const auto rows = static_cast<float>(rowCount);
    const Size window{innerWidth, materialCell.height * std::min(rows, mostRowsInView)};
    const auto well = gUI::createPlate({.parent = content,
                                        .kind = gUI::PlateKind::well,
                                        .width = window.width + 2 * wellMargin,
                                        .height = window.height + 2 * wellMargin});
    const auto list = newScrollView(well, {.area = Rect::around({}, window)});
    // Two rows take 300 and fit whole, so the list is locked; three are cut to 2.3 * 150 = 345 and
    // scroll.
    list->setIsLocked(rows <= mostRowsInView);

    layout::Objects cells;
    for (const AwardEntry& material : recipe.materialFormat) {
        const auto cell = newGroup(list->content());
        cell->fixBounds(Rect::around({}, materialCell));
        gUI::createIconWithNum(
            {.parent = cell, .award = material, .showsAmount = false, .size = materialSide, .y = -16});
        // Pushed in the order of materialFormat, since refresh pairs texts and materials by index.
        // This text shows the needed amount beside the held one, so the icon leaves its own out.
        amounts.push_back(ui::newText({.parent = cell, .size = 20, .fitWidth = materialCell.width - 6, .y = 54}));
        cells.push_back(cell);
    }
    layout::grid(cells, {.columns = materialColumns, .gap = 0, .centersLastRow = true, .x = innerWidth / 2});
    return well;
}

void SynthesisPopup::refresh()
{
    for (std::size_t index = 0; index < amounts.size(); ++index) {
        const AwardEntry& material = recipe.materialFormat[index];
        const Amount held = userModel().getCurNumber(material);
        amounts[index]->setText(fmt::format("({}/{})", numlib::Y(held), numlib::grouped(material.amount)));
        // Exactly enough is green: 5 held of 5 needed passes, 4 does not. The need is that of a
        // single synthesis, whatever the picker's count.
        amounts[index]->setColor(held >= material.amount ? gColor::green : gColor::warning);
    }
    // The value is written when the model gives a number and the line exists; 0 left turns it to
    // the warning colour.
    if (const auto left = model.timesLeft(recipe); left && limit)
        limit->setValue(fmt::format("{}/{}", numlib::grouped(*left), numlib::grouped(recipe.maxTimes)),
                        *left > 0 ? gColor::lightWhite : gColor::warning);
    if (picker) {
        // A synthesis uses up materials, so the maximum is asked anew. The count returns to 1, so
        // an earlier choice does not carry over to the next synthesis.
        picker->setMax(model.mostSyntheses(recipe));
        picker->setCount(1);
    }
}

void SynthesisPopup::synthesise()
{
    // Without a picker one synthesis is requested. The answer refreshes the numbers first, then
    // plays the award at the button's height.
    model.reqCompound(recipe, picker ? picker->count() : 1, whileShown([this](const AwardEntry& product) {
                          refresh();
                          gUI::createAwardFullEffect({.parent = content, .awards = {product}, .y = button->y()});
                      }));
}

} // namespace bag
