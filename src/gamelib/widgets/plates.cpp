/*
 * Draws a stretched picture behind content and sizes it by a fixed width and height or by the text
 * on it. A change of kind, text or size ends in `setSize`, which fits the label first and then
 * gives the face its size and the group its bounds. The heading stands apart: a title with one
 * line on each side, or a plain divider.
 */
#include "gamelib/widgets/plates.hpp"

#include "engine/display/image.hpp"
#include "ui/building.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

struct PlateArt {
    std::string_view file;
    /// The border that does not stretch.
    ui::Edge edge;
    /// From a side to the text.
    float padding;
};

const PlateArt& artOf(PlateKind kind)
{
    using ui::Edge;
    // The kind's number is the index here, so the entries must keep the order of `PlateKind`, and
    // a new kind needs its entry at the same place.
    static constexpr PlateArt arts[] = {{"panel", Edge::all(48), 40},   {"card", Edge::all(20), 20},
                                        {"chosen", Edge::all(20), 20},  {"row", Edge::all(12), 16},
                                        {"well", Edge::all(16), 16},    {"pill", Edge::all(30), 20},
                                        {"shade", Edge::all(14), 16},   {"paper", Edge::all(28), 24},
                                        {"ribbon", {0, 36, 0, 36}, 36}, {"jadeRibbon", {0, 36, 0, 36}, 36}};
    return arts[static_cast<std::size_t>(kind)];
}

} // namespace

Plate::Plate(const PlateOptions& options) : textSize(options.size), wanted{options.width, options.height}
{
    setKind(options.kind);
    if (!options.text.empty())
        setText(options.text);
}

void Plate::setKind(PlateKind newKind)
{
    kind = newKind;
    face.remove();
    face = add<ui::Sprite9Image>(fmt::format("assets/image/widget/{}.png", artOf(kind).file), Size{}, artOf(kind).edge);
    // The new face is added after the label and the content, and would cover them if it stayed in
    // front.
    face->toBack();
    setSize(wanted);
}

void Plate::setText(std::string text)
{
    // The label is made with the first text, and takes its colour and weight from the kind of that
    // moment.
    if (!label) {
        const bool isRibbon = kind == PlateKind::ribbon || kind == PlateKind::jadeRibbon;
        label = ui::newText({.parent = this,
                             .size = textSize,
                             .color = kind == PlateKind::paper ? gColor::ink : gColor::lightWhite,
                             .isBold = isRibbon});
    }
    label->setText(std::move(text));
    setSize(wanted);
}

void Plate::setSize(Size size)
{
    // A side of 0 is kept as 0, so that the next text or kind measures the plate afresh.
    wanted = size;
    const float padding = 2 * artOf(kind).padding;
    Size needed{100, 44};
    if (label) {
        TextStyle style = label->style();
        // A card 300 wide has 2 * 20 of padding, which leaves 260 for the text. Without a width,
        // the text may grow until the plate is 40 narrower than the stage.
        style.fitWidth = (size.width > 0 ? size.width : stageSize.width - 40) - padding;
        label->setStyle(style);
        needed = {label->width() + padding, label->height() + 14};
    }
    face->setSize({size.width > 0 ? size.width : needed.width, size.height > 0 ? size.height : needed.height});
    fixBounds(face->localBounds());
}

Handle<Plate> createPlate(const PlateOptions& options)
{
    return ui::place<Plate>(options, options);
}

Handle<Group> createHeading(const HeadingOptions& options)
{
    const auto heading = ui::place<Group>(options);
    if (options.text.empty()) {
        newImageRect(heading, "assets/image/widget/divider.png", {options.width, 6});
        return heading;
    }
    constexpr float gap = 16;
    constexpr float shortestLine = 50;
    const auto title = ui::newStrokeText({.parent = heading,
                                          .text = options.text,
                                          .size = options.size,
                                          .color = gColor::golden,
                                          .isBold = true,
                                          .fitWidth = options.width - 2 * (gap + shortestLine)});
    // At a width of 600, a title 200 wide gives 116 here and leaves 184 for each line. The title's
    // limit of 468 keeps the lines at 50 or more. The left one is the same picture mirrored about
    // its inner end, so both grow away from the title.
    const float inner = title->width() / 2 + gap;
    for (const float side : {-1.f, 1.f})
        ui::newSprite9Image({.parent = heading,
                             .path = "assets/image/widget/flourish.png",
                             .edge = ui::Edge{.left = 40},
                             .width = options.width / 2 - inner,
                             .x = side * inner,
                             .anchor = anchor::left})
            ->setScale(side, 1);
    return heading;
}

} // namespace gUI
