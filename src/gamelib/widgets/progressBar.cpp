/*
 * Shows a value by narrowing a window over a fill of constant size, so that the fill is cut off
 * and its art is not squeezed. `show` does the drawing for the constructor, for set values and for
 * each step of an animation. One tween at a time runs on the window, and a new value ends it.
 */
#include "gamelib/widgets/progressBar.hpp"

#include "ui/building.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <cmath>

namespace gUI {

ProgressBar::ProgressBar(const ProgressOptions& options)
{
    constexpr std::array fills{"assets/image/progress/progress2.png", "assets/image/widget/barJade.png",
                               "assets/image/widget/barVermilion.png", "assets/image/widget/barAzure.png"};
    constexpr float rim = 4;
    const Rect track = Rect::around({}, {options.width, options.height});
    fixBounds(track);
    if (options.hasTrack)
        add<ui::Sprite9Image>("assets/image/progress/progress2_bg1.png", track.size(), ui::Edge::all(14));
    window = newContainer(this, {});
    fill = window->add<ui::Sprite9Image>(fills.at(static_cast<std::size_t>(options.color)), track.inset(rim).size(),
                                         ui::Edge{0, 12, 0, 12});
    label = ui::newStrokeText({.parent = this,
                               .text = options.text,
                               .size = std::clamp(options.height - 10, 16.f, 22.f),
                               .isBold = true,
                               .fitWidth = options.width - 20});
    show(options.value);
}

void ProgressBar::setValue(float value)
{
    // A running animation would draw over the new value at its next step.
    window->cancelTweens();
    show(value);
}

void ProgressBar::show(float value)
{
    // `std::clamp` lets a NaN through, so it is caught before.
    percent = std::isnan(value) ? 0 : std::clamp(value, 0.f, 100.f);
    // A fill 392 wide at 25 hides 294: the window is 98 wide and moves 147 to the left, which
    // keeps its left edge in place. The fill moves 147 back within it and so stays still on the
    // bar.
    const float hidden = fill->width() * (1 - percent / 100);
    window->setSize({fill->width() - hidden, fill->height()});
    window->setX(-hidden / 2);
    fill->setX(hidden / 2);
}

void ProgressBar::animateTo(float value, Millis time, Callback<> onComplete)
{
    window->cancelTweens();
    window->tween({.time = time,
                   .easing = easing::outQuad,
                   .onUpdate = [this, from = percent, value](float share) { show(std::lerp(from, value, share)); },
                   .onComplete = std::move(onComplete)});
}

void ProgressBar::setRatio(Amount part, Amount whole)
{
    // A part above the whole fills the bar and no more, while the text still gives both numbers.
    setValue(whole > 0 ? 100 * static_cast<float>(part) / static_cast<float>(whole) : 100);
    setText(numlib::outOfY(part, whole));
}

Handle<ProgressBar> pakProgress(const ProgressOptions& options)
{
    return ui::place<ProgressBar>(options, options);
}

} // namespace gUI
