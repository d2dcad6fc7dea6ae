/*
 * Shows the recipes as cards, three to a row, and opens a SynthesisPopup for the one whose button
 * is pressed. The list is read from the view model once, when the page is made, and the table's
 * lambdas find a recipe by row and column in that copy. What can change while the page is open is
 * the glow behind a button, which each card works out again whenever the user model reports a
 * change.
 */
#include "scene/home/bag/synthesisPage.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/home/bag/synthesisPopup.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

constexpr int columns = 3;
constexpr Size cardSize{214, 284};
constexpr float cardGap = 14;
constexpr float iconY = -62;
constexpr float nameY = 27;
constexpr float buttonY = 97;
constexpr std::string_view limitedTimeMark = "assets/image/bag/limitedTime.png";
constexpr std::string_view buttonGlow = "assets/image/bag/buttonGlow.png";

} // namespace

SynthesisPage::SynthesisPage(Handle<Group> screen, PropsViewModel& model, Rect area)
    : screen(std::move(screen)), model(model), recipes(model.getChannelPropMix())
{
    // Kept as an int because std::min below needs two arguments of one type, and because the row
    // arithmetic is done in ints.
    const int count = static_cast<int>(recipes.size());
    // The number of rows is rounded up: seven recipes take three rows, and none take no rows,
    // which is the case that `text` is for.
    gUI::createRowView({.parent = this,
                        .name = "recipes",
                        .text = "Рецептов пока нет",
                        .area = area,
                        .rowNum = (count + columns - 1) / columns,
                        .rowHeight = cardSize.height + cardGap,
                        .isTableView = true,
                        .createItemFunc =
                            [=, this](Handle<Group> row, int rowIndex) {
                                // With seven recipes, row 2 has min(3, 7 - 6) = 1 card. The
                                // columns lie at -228, 0 and 228 from the row's middle, so a last
                                // card on its own stays at the left, under the first column.
                                for (int column = 0; column < std::min(columns, count - rowIndex * columns); ++column)
                                    addCard(row, recipes[rowIndex * columns + column],
                                            (cardSize.width + cardGap) * (column - (columns - 1) / 2.f));
                            },
                        .picturesOf =
                            [=, this](int rowIndex) {
                                // The mark and the glow are listed for every row, whether or not
                                // one of its cards shows the mark.
                                std::vector files{std::string(limitedTimeMark), std::string(buttonGlow)};
                                // Stops at the end of the list as the cards do: row 2 of seven
                                // recipes covers index 6 alone.
                                for (int index = rowIndex * columns; index < std::min(count, (rowIndex + 1) * columns);
                                     ++index) {
                                    const auto icon = gUI::iconPictures(recipes[index].productFormat);
                                    files.insert(files.end(), icon.begin(), icon.end());
                                }
                                return files;
                            }});
}

// `recipe` is a reference, but the lambdas below capture by value and so hold their own copy of
// the row.
void SynthesisPage::addCard(Handle<Group> row, const RecipeRow& recipe, float x)
{
    const auto card = gUI::createPlate({.parent = row,
                                        .name = fmt::format("recipe{}", recipe.mixID),
                                        .width = cardSize.width,
                                        .height = cardSize.height,
                                        .x = x});
    gUI::createIcon(card, recipe.productFormat, 0, iconY);
    ui::newText({.parent = card,
                 .text = getFormatName(recipe.productFormat),
                 .size = 20,
                 .color = gColor::golden,
                 .lineGap = 0,
                 .fitHeight = 54,
                 .width = cardSize.width - 24,
                 .y = nameY});
    // The time is looked at only while the card is being built, so a limit that opens or ends
    // later shows once the card is built anew.
    if (recipe.isOpenLimit(timelib::getCurTime()))
        layout::align(newImage(card, limitedTimeMark), card->localBounds(), anchor::topLeft);

    // Added before the button at the same height, so it lies behind it and shows around its edges.
    const auto glow = newImage(card, buttonGlow, 0, buttonY);
    glow->setName("glow");
    // The animation changes the alpha while showGlow switches visibility, so the two don't undo
    // each other and the breathing needn't be restarted.
    animations::breathingAlpha(glow, {.showAlpha = 0.8f, .hideAlpha = 0.1f});
    const auto showGlow = [=, this] { glow->setVisible(model.isCanCompound(recipe)); };
    // The signal reports later changes only, so the present state has to be set by hand once.
    showGlow();
    userModel().changed.connect(glow, showGlow);
    // The popup is added to the screen rather than to the card, so it doesn't depend on a row that
    // the table may drop.
    gUI::createCommonButton({.parent = card,
                             .name = "make",
                             .text = "Синтезировать",
                             .size = 20,
                             .width = 180,
                             .height = 54,
                             .y = buttonY,
                             .onRelease = [=, this] { screen->add<SynthesisPopup>(model, recipe); }});
}

} // namespace bag
