/*
 * Breaks a servant's attributes down by source in a window. The constructor reads the stats once,
 * builds a heading, a block for each attribute and, unless a runtime flag hides it, the story,
 * then stacks them in a column. The class keeps nothing of the servant, so an open window does not
 * follow later changes to him.
 */
#include "scene/home/servants/detailsPopup.hpp"

#include "data/runtimeData.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/bookIcon.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

constexpr int detailsLevel = 6;
constexpr float blockWidth = 640;
constexpr Size storySize{620, 150};

// Lays one attribute out around the middle of its plate, the value on top and its sources in two
// columns below. While honors are closed the halo part is left out, and its place at the lower
// right stays empty.
Handle<Group> createBlock(Handle<Group> parent, Attribute attribute, const AttributeParts& parts)
{
    constexpr float firstColumn = -206;
    constexpr float secondColumn = 100;
    const auto block = gUI::createPlate({.parent = parent, .width = blockWidth, .height = 120});
    figures::createBookIcon(block, attribute)->setX(-262);
    ui::newText({.parent = block,
                 .text = fmt::format("{}: {}", attributeName(attribute), numlib::grouped(parts.value)),
                 .size = 25,
                 .color = gColor::yellow,
                 .isBold = true,
                 .x = firstColumn,
                 .y = -32,
                 .anchor = anchor::left});
    // The width follows the column: the first runs from -206 to 90, short of the second at 100,
    // which ends at 310, inside the plate's edge at 320. Comparing the floats is exact, as x
    // receives the very same constant.
    const auto part = [=](std::string text, double value, float x, float y) {
        gUI::createValueLine({.parent = block,
                              .text = std::move(text),
                              .value = numlib::grouped(static_cast<Amount>(value)),
                              .size = 18,
                              .width = x == firstColumn ? 296.f : 210.f,
                              .x = x,
                              .y = y});
    };
    part("Бонус к способностям: ", parts.fromBooks, firstColumn, 4);
    part("Навык красавицы: ", parts.fromWives, firstColumn, 34);
    part("Бонус плодов: ", static_cast<double>(parts.fromFruits), secondColumn, 4);
    if (userModel().isOpenServantHonor)
        part("Бонус ауры: ", parts.fromHalos, secondColumn, 34);
    return block;
}

Handle<Group> createStory(Handle<Group> parent, int servantID)
{
    constexpr float margin = 14;
    const auto story = newGroup(parent);
    gUI::createHeading({.parent = story, .text = "О советнике", .size = 24, .width = blockWidth, .y = -110});
    gUI::createPlate(
        {.parent = story, .kind = gUI::PlateKind::paper, .width = blockWidth, .height = storySize.height + 16});
    // Only the text scrolls. With 14 kept free on both sides of the 620 wide view it wraps at 592,
    // and a long story does not stretch the window.
    const auto box = newScrollView(story, {.area = Rect::around({}, storySize), .padding = {.top = 8, .bottom = 8}});
    ui::newText({.parent = box->content(),
                 .text = getServantInfo(servantID),
                 .color = gColor::ink,
                 .width = storySize.width - 2 * margin,
                 .x = margin,
                 .anchor = anchor::topLeft});
    ui::newText({.parent = story,
                 .text = "*Сведения о советниках вымышлены",
                 .size = 17,
                 .color = gColor::muted,
                 .x = blockWidth / 2,
                 .y = 104,
                 .anchor = anchor::right});
    return story;
}

} // namespace

DetailsPopup::DetailsPopup(const Servant& servant)
    : WindowPopup({.name = "breakdown", .text = getServantName(servant.servantID), .level = detailsLevel, .width = 690})
{
    const ServantStats stats = player::servantStats();
    layout::Objects parts{gUI::createHeading(
        {.parent = content,
         .text = fmt::format("Всего характеристик: {}", numlib::grouped(stats.getTotalAttr(servant))),
         .width = blockWidth})};
    for (const Attribute attribute : allAttributes)
        parts.push_back(createBlock(content, attribute, stats.getAttrParts(servant, attribute)));
    if (!runtimeData().other().servantInfo)
        parts.push_back(createStory(content, servant.servantID));
    layout::column(parts, {.gap = 12, .anchor = anchor::top});
    // Comes after the column, since the window's size depends on where the parts finally stand.
    fitToContent();
}

} // namespace servants
