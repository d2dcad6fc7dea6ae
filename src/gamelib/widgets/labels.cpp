/*
 * Builds the small labelled pieces of a screen: caption lines, rows of figures, amount plates,
 * empty-list notices and speech bubbles. Most are laid out once from their options, measuring
 * texts first and then sharing out or shrinking to the room. A bubble rebuilds its children at
 * each new text, with its origin at the tip of the tail. bubbleCenter gives the body's place both
 * to the drawing and to bubbleArea, so an area worked out beforehand agrees with what is drawn.
 */
#include "gamelib/widgets/labels.hpp"

#include "engine/display/image.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/building.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace gUI {

ValueLine::ValueLine(const ValueLineOptions& options)
    : Text({}, {.size = options.size, .color = options.color, .fitWidth = options.width}),
      caption(options.text),
      valueColor(options.valueColor)
{
    // Needs caption and valueColor, which are set by now; until here the text is empty.
    setValue(options.value);
}

void ValueLine::setValue(std::string value, std::optional<Color> color)
{
    // A colour given here holds for this value only: the next call without one goes back to
    // valueColor.
    setRuns({{caption}, {std::move(value), color.value_or(valueColor)}});
}

Handle<ValueLine> createValueLine(const ValueLineOptions& options)
{
    return ui::place<ValueLine>(options, options);
}

Handle<Group> createFigureRow(const FigureRowOptions& options)
{
    auto row = newGroup(options.parent, options.x, options.y);
    row->setName(options.name);
    constexpr float margin = 16;
    std::vector<Handle<Text>> figures;
    float natural = 0;
    for (std::size_t index = 0; index < options.figures.size(); ++index) {
        const ui::TextOptions text{.parent = row,
                                   .name = "figure" + std::to_string(index + 1),
                                   .texts = options.figures[index],
                                   .size = options.size,
                                   .color = options.color};
        figures.push_back(options.isStroked ? ui::newStrokeText(text) : ui::newText(text));
        // Measured at full size, before any shrinking, as the shares below depend on the natural
        // widths.
        natural += figures.back()->boundsInParent().width() + margin;
    }
    // Each figure takes its own width and an equal part of what is left; a row too long shares the width out by
    // what each needs, and sets them smaller.
    const float left = options.width - natural, count = static_cast<float>(figures.size());
    float x = -options.width / 2;
    for (const Handle<Text>& figure : figures) {
        const float own = figure->boundsInParent().width() + margin;
        // Own widths of 100, 80 and 60 in a row of 390 leave 150, so each gets 50 more: 150, 130
        // and 110. In a row of 120 they are halved to 50, 40 and 30, and the texts are fitted to
        // 34, 24 and 14. With no figures the loop does not run, so nothing is divided by zero.
        const float share = left >= 0 ? own + left / count : own * options.width / natural;
        if (left < 0) {
            // The style is taken whole and put back with only fitWidth changed, which keeps the
            // size, colour and outline.
            TextStyle style = figure->style();
            style.fitWidth = share - margin;
            figure->setStyle(style);
        }
        layout::align(figure, Rect::at({x, 0}, {share, 0}), anchor::center);
        x += share;
    }
    return row;
}

AmountPlate::AmountPlate(const AmountPlateOptions& options)
{
    const float height = options.height;
    const Rect plate =
        createPlate({.parent = this, .kind = PlateKind::pill, .width = options.width, .height = height})->localBounds();
    // The plus button is 4 higher than the plate, so the bounds are fixed to the plate before the
    // rest is added.
    fixBounds(plate);
    newImage(this, options.path, plate.left + height / 2 + 2)->shrinkToFit({height, height});
    if (options.onPlus)
        createRoundButton({.parent = this,
                           .glyph = Glyph::plus,
                           .diameter = height + 4,
                           .x = plate.right - height / 2,
                           .onRelease = options.onPlus});
    // The label gets what the icon and the button leave. On a plate from -100 to 100 that is 44
    // high, it runs from -48 to 50 with a plus, centred on 1, and to 86 without one, centred on
    // 19.
    const float left = plate.left + height + 8;
    const float right = plate.right - (options.onPlus ? height + 6 : 14);
    label = ui::newText({.parent = this,
                         .text = options.text,
                         .size = height / 2,
                         .color = options.color,
                         .fitWidth = right - left,
                         .x = (left + right) / 2});
}

Handle<AmountPlate> createAmountPlate(const AmountPlateOptions& options)
{
    return ui::place<AmountPlate>(options, options);
}

Handle<Group> createEmptyNotice(const NoticeOptions& options)
{
    constexpr float pictureHeight = 120, gap = 10, lineSize = 24;
    const auto notice = ui::place<Group>(options);
    const auto line = ui::newStrokeText(
        {.parent = notice, .text = options.text, .size = lineSize, .color = gColor::muted, .width = options.width});
    const bool hasRoom = options.height <= 0 || options.height >= pictureHeight + gap + line->height();
    if (hasRoom)
        layout::column({newImage(notice, "assets/image/widget/empty.png"), line}, {.gap = gap});
    if (options.onPicture) {
        // Measured after the column has moved the line, so that the plate lands behind it.
        const Rect area = line->boundsInParent();
        createPlate({.parent = notice,
                     .name = "shade",
                     .kind = PlateKind::pill,
                     .width = area.width() + 48,
                     .height = area.height() + 16,
                     .x = area.center().x,
                     .y = area.center().y});
        // The plate was added later and would cover the line.
        line->toFront();
    }
    return notice;
}

namespace {

/// How far the tail's tip stands from the body's edge, and from the end of an edge when it stands at one.
constexpr float tailReach = 14;
constexpr float tailFromCorner = 44;
/// The tail's picture, pointing down.
constexpr Size tailSize{28, 20};

bool isAtTop(Tail tail)
{
    return tail == Tail::top || tail == Tail::topLeft || tail == Tail::topRight;
}

} // namespace

// Y grows downwards, so a tail at the bottom puts the body at a negative y. For bottomLeft and a
// body of 200 by 60 the middle is at (56, -44): the body spans -44 to 156 across and -74 to -14
// down, with the tip 44 from its left edge and 14 below it.
Point bubbleCenter(Tail tail, Size size)
{
    constexpr float reach = tailReach;
    constexpr float fromCorner = tailFromCorner;
    switch (tail) {
    case Tail::left: return {reach + size.width / 2, 0};
    case Tail::right: return {-reach - size.width / 2, 0};
    case Tail::bottomLeft: return {size.width / 2 - fromCorner, -reach - size.height / 2};
    case Tail::bottomRight: return {fromCorner - size.width / 2, -reach - size.height / 2};
    case Tail::top: return {0, reach + size.height / 2};
    case Tail::topLeft: return {size.width / 2 - fromCorner, reach + size.height / 2};
    case Tail::topRight: return {fromCorner - size.width / 2, reach + size.height / 2};
    case Tail::bottom: break;
    }
    return {0, -reach - size.height / 2};
}

Rect bubbleArea(Point tip, Tail tail, Size size)
{
    return Rect::around(tip + bubbleCenter(tail, size), size);
}

Rect bubbleTailArea(Point tip, Tail tail)
{
    const float half = tailSize.width / 2;
    switch (tail) {
    // At a side the picture lies turned, so its height of 20 runs along x. That is 6 more than the
    // tail's reach of 14, and the area overlaps the body by those 6.
    case Tail::left: return {tip.x, tip.y - half, tip.x + tailSize.height, tip.y + half};
    case Tail::right: return {tip.x - tailSize.height, tip.y - half, tip.x, tip.y + half};
    default: break;
    }
    return isAtTop(tail) ? Rect{tip.x - half, tip.y, tip.x + half, tip.y + tailSize.height}
                         : Rect{tip.x - half, tip.y - tailSize.height, tip.x + half, tip.y};
}

Bubble::Bubble(BubbleOptions options) : options(std::move(options))
{
    // The plain name means the parameter, which has been moved from; this-> reaches the member.
    setText(this->options.text);
}

void Bubble::setText(std::string text)
{
    setRuns({{std::move(text)}});
}

void Bubble::setRuns(std::vector<TextRun> runs)
{
    // The text decides the size of everything, so the bubble is built anew. The body is cleared
    // before the early return below, so that an empty text leaves no old size behind.
    removeChildren();
    body = {};
    std::string text;
    // The runs are joined to judge emptiness and width over the whole text, and before they are
    // moved into the options.
    for (const TextRun& run : runs)
        text += run.text;
    if (text.empty())
        return;
    // Only a text too wide for one line gets a fixed width; a short one keeps its own, and the
    // body closes around it.
    const bool wraps = measureText(text, {.size = options.size}).width > options.width;
    const ui::TextOptions look{.parent = this,
                               .texts = std::move(runs),
                               .size = options.size,
                               .color = options.shoutColor.value_or(gColor::ink),
                               .width = wraps ? options.width : 0};
    const auto words = options.shoutColor ? ui::newStrokeText(look) : ui::newText(look);
    // Leaves 24 at each side and 16 above and below, with a least width of 110: words of 40 by 26
    // give 110 by 58, words of 200 by 26 give 248 by 58.
    const Size size{std::max(words->width() + 48, 110.f), words->height() + 32};
    body = size;

    const Point center = bubbleCenter(options.tail, size);
    // The tail's picture points down, with its tip at the bottom; its root covers the body's outline.
    const float rotation = options.tail == Tail::left    ? 90.f
                           : options.tail == Tail::right ? -90.f
                           : isAtTop(options.tail)       ? 180.f
                                                         : 0.f;
    bodyPicture = add<ui::Sprite9Image>("assets/image/widget/bubble.png", size, ui::Edge::all(20));
    bodyPicture->setPosition(center);
    const auto tail = newImage(this, "assets/image/widget/bubbleTail.png");
    // Puts the tip on the bubble's origin, so the rotation turns the tail about the tip and the
    // tip stays at the speaker.
    tail->setAnchor(anchor::bottom);
    tail->setRotation(rotation);
    tailPicture = tail;
    words->setPosition(center);
    // The words had to be made first, to be measured, and so lie beneath the body until now.
    words->toFront();
}

Rect Bubble::bodyOnStage() const
{
    return bodyPicture ? bodyPicture->contentBounds() : Rect{};
}

Rect Bubble::tailOnStage() const
{
    return tailPicture ? tailPicture->contentBounds() : Rect{};
}

void Bubble::say(std::string text, Millis time)
{
    // A fade still pending from an earlier call would hide the new text. The alpha is put back for
    // the same reason, as a finished fade leaves it at 0.
    cancelTweens();
    setText(std::move(text));
    setAlpha(1);
    setScale(0.3f);
    tween({.scale = 1, .time = 200, .easing = easing::outBack});
    // The delay counts from the call, not from the end of the spring: with 3000 the fade runs from
    // 3000 to 3200. The bubble is not removed afterwards, only transparent, and can speak again.
    tween({.alpha = 0, .time = 200, .delay = time});
}

Handle<Bubble> createBubble(const BubbleOptions& options)
{
    return ui::place<Bubble>(options, options);
}

} // namespace gUI
