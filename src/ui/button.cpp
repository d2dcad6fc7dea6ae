/*
 * Stacks two pictures of one size, shows one of them at a time, and lays an optional label over
 * them that is made when the first text arrives. The press tracker drives the rest: hover swaps
 * the pictures through `setStatus`, and release plays the sound and then calls `onRelease`.
 * `setSize` is where both pictures, the fixed bounds and the room for the label are kept in step,
 * so size changes must go through it.
 */
#include "ui/button.hpp"

#include "engine/display/shapes.hpp"
#include "ui/building.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"

namespace ui {
namespace {

constexpr float listSlop = 5;
constexpr Color pressedShade = Color::rgb(0xb8b8b8);

// An explicit `pathOver` is returned without being looked up. Getting `path` itself back is the
// sign that there is no separate pressed picture, which the constructor then answers with a tint.
std::string pressedPath(const ButtonOptions& options)
{
    if (!options.pathOver.empty())
        return options.pathOver;
    std::string path = options.path;
    // "ui/ok.png" becomes "ui/ok_over.png". Without a dot `rfind` gives `npos`, which `std::min`
    // cuts to the length, so the suffix goes at the end.
    path.insert(std::min(path.rfind('.'), path.size()), "_over");
    return pictures().find(path) ? path : options.path;
}

} // namespace

Button::Button(const ButtonOptions& options)
    : onRelease(options.onRelease),
      labelStyle{.size = options.size,
                 .color = options.color,
                 .isBold = true,
                 .strokeColor = options.strokeColor,
                 .strokeWidth = 1,
                 .align = Align::center},
      overColor(options.overColor.value_or(options.color)),
      labelAt{options.textX, options.textY},
      labelWidth(options.labelWidth)
{
    const std::string overPath = pressedPath(options);
    face = add<Sprite9Image>(options.path, Size{options.width, options.height}, options.edge);
    // Sized from the finished `face` rather than from the options, whose width and height may be 0
    // for the picture's own size.
    overFace = add<Sprite9Image>(overPath, face->localBounds().size(), options.edge);
    overFace->setVisible(false);
    if (overPath == options.path)
        overFace->setTint(pressedShade);
    // Has to precede `setText`: it fills in the fitting limits of `labelStyle`, with which the
    // label is created.
    setSize(face->localBounds().size());
    if (!options.text.empty())
        setText(options.text);
    isEnabled = options.isEnabled;

    const Handle<DisplayObject> area =
        options.bounds ? Handle<DisplayObject>(newTouchArea(this, *options.bounds)) : Handle<DisplayObject>(face);
    const auto hover = [this, onHover = options.onHover](bool isInside) {
        setStatus(isInside);
        tryCall(onHover, isInside);
    };
    // Reads the member at the moment of release, so an action assigned to `onRelease` later takes
    // effect. `onPress` and `onHover` stay as the options gave them.
    const auto release = [this, sound = options.sound] {
        if (!sound.empty())
            gMusic().playEffect(sound);
        // A copy, since the action may give the button another.
        tryCall(Callback<>(onRelease));
    };
    // The bounds are asked for through a function, not copied, so that without `options.bounds`
    // they come from `face` as it is at that time.
    trackPress(this, {.slop = listSlop,
                      .bounds = [area] { return area->contentBounds(); },
                      .onPress = options.onPress,
                      .onHover = hover,
                      .onRelease = release});
    onTap([](Point) { return true; });
}

// A label once made is kept, even for an empty text, so handles to it stay good and later calls
// only replace its text.
void Button::setText(std::string text)
{
    if (!label) {
        label = add<Text>(std::vector<TextRun>(), labelStyle);
        label->setPosition(labelAt);
    }
    label->setText(std::move(text));
}

void Button::setAvailable(bool isOn)
{
    setEnabled(isOn);
    setGray(!isOn);
}

void Button::setStatus(bool isOver)
{
    face->setVisible(!isOver);
    overFace->setVisible(isOver);
    // `overColor` defaults to the resting colour. While the two are equal the label is not
    // touched, and a colour set on it from outside survives presses.
    if (label && overColor != labelStyle.color)
        label->setColor(isOver ? overColor : labelStyle.color);
}

void Button::setSize(Size size)
{
    face->setSize(size);
    overFace->setSize(size);
    fixBounds(face->localBounds());
    // The margin is a fifth of the width, but at most 36: a width of 100 leaves 80 for the label,
    // and 300 leaves 264. A positive `labelWidth` overrides this and does not follow the size.
    labelStyle.fitWidth = labelWidth > 0 ? labelWidth : size.width - std::min(36.f, size.width / 5);
    labelStyle.fitHeight = size.height - 10;
    if (label)
        label->setStyle(labelStyle);
}

Handle<Button> newButton(const ButtonOptions& options)
{
    return place<Button>(options, options);
}

} // namespace ui
