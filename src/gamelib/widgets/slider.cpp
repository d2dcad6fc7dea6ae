/*
 * Draws a gold bar with a draggable knob, and builds a count picker from such a slider and two
 * round buttons. A drag moves the knob, its position becomes the fraction, and setValue then
 * places knob and fill before the listener hears of it. In the picker the buttons go through
 * setCount, which also moves the slider, while a drag goes straight to choose, which limits the
 * count, rewrites the line and reports a change.
 */
#include "gamelib/widgets/slider.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/knob.hpp"
#include "ui/building.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <cmath>

namespace gUI {
namespace {
constexpr float knobSize = 40;
} // namespace

Slider::Slider(const SliderOptions& options) : listener(options.listener), reach((options.width - knobSize) / 2)
{
    fixBounds(Rect::around({}, {options.width, knobSize}));
    bar = pakProgress({.parent = this, .color = BarColor::gold, .width = options.width, .height = 22});
    knob = newGroup(this);
    knob->setName("knob");
    newImage(knob, "assets/image/other/whitePoint.png");
    setMovable(options.isMove);
    setValue(options.value);
}

void Slider::setValue(float value)
{
    // At width 480 the reach is 220, so 0.25 puts the knob at -110 and, on a bar as wide, fills
    // 27% of it.
    fraction = std::clamp(value, 0.f, 1.f);
    knob->setX((2 * fraction - 1) * reach);
    // The fill ends under the knob.
    bar->setValue(100 * (knob->x() / bar->width() + 0.5f));
}

void Slider::setMovable(bool isMove)
{
    // The old grip goes first, so that repeated calls leave one touch area at most.
    grip.remove();
    if (!isMove)
        return;
    grip = newTouchArea(knob, Rect::around({}, {knobSize + 16, knobSize + 30}));
    dragKnob(grip, knob, {.reach = reach, .onMoved = [this] {
                              // This inverts setValue: with reach 220, a knob at -110 gives 110 /
                              // 440 = 0.25.
                              setValue((knob->x() + reach) / (2 * reach));
                              tryCall(listener, fraction);
                          }});
}

Handle<Slider> newSlider(const SliderOptions& options)
{
    return ui::place<Slider>(options, options);
}

CountPicker::CountPicker(CountPickerOptions given) : options(std::move(given))
{
    constexpr float button = 56;
    constexpr float rowY = 25;
    const float buttonX = (options.width - button) / 2;
    fixBounds(Rect::around({}, {options.width, 110}));
    line = ui::newText({.parent = this, .fitWidth = options.width, .y = -34});
    createRoundButton(
        {.parent = this, .glyph = Glyph::minus, .diameter = button, .x = -buttonX, .y = rowY, .onRelease = [this] {
             setCount(count() - 1);
         }});
    createRoundButton(
        {.parent = this, .glyph = Glyph::plus, .diameter = button, .x = buttonX, .y = rowY, .onRelease = [this] {
             setCount(count() + 1);
         }});
    // At width 560 the buttons' inner edges lie at 224 and the slider's ends at 210, a gap of 14.
    slider = newSlider(
        {.parent = this, .width = options.width - 2 * (button + 14), .y = rowY, .listener = [this](float share) {
             // Rounding up gives 5 for a share of 0.41 of 10. Going through choose leaves the knob
             // under the finger instead of snapping it to the count.
             choose(static_cast<Amount>(std::ceil(share * static_cast<double>(options.max))));
         }});
    // The owner has no handle to the picker yet, so it is not told of the first count.
    auto onChange = std::exchange(options.onChange, nullptr);
    setMax(options.max);
    options.onChange = std::move(onChange);
}

void CountPicker::setMax(Amount max)
{
    options.max = std::max<Amount>(max, 0);
    slider->setMovable(max > 1);
    // Setting the count again brings it under a lowered maximum: 8 becomes 5 when the maximum
    // drops to 5.
    setCount(count());
}

void CountPicker::setCount(Amount count)
{
    const auto max = static_cast<float>(options.max);
    // A maximum of 0 must not be divided by; a count above the maximum is clamped by the slider.
    slider->setValue(max > 0 ? std::max(static_cast<float>(count), 1.f) / max : 0);
    choose(count);
}

void CountPicker::choose(Amount count)
{
    // The maximum is applied last, so with a maximum of 0 the count is 0, not 1.
    count = std::min(std::max<Amount>(count, 1), options.max);
    line->setRuns(
        {{options.text}, {numlib::grouped(count), gColor::green}, {options.separator + numlib::grouped(options.max)}});
    // The new count is stored before the call, so onChange already reads it from count().
    if (std::exchange(options.count, count) != count)
        tryCall(options.onChange, count);
}

Handle<CountPicker> createCountPicker(const CountPickerOptions& options)
{
    return ui::place<CountPicker>(options, options);
}

} // namespace gUI
