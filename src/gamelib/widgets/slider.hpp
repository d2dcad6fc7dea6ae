// The slider, and the count picker that is made of one, a minus and a plus.
#pragma once

#include "gamelib/widgets/progressBar.hpp"

namespace gUI {

struct SliderOptions {
    Handle<Group> parent;
    std::string name = "slider";
    /// From 0 to 1.
    float value = 0;
    /// False only shows the value.
    bool isMove = true;
    float width = 480;
    float x = 0, y = 0;
    /// After every step of a drag, with the new value.
    Callback<float> listener;
};

class Slider : public Group {
public:
    explicit Slider(const SliderOptions& options);

    float value() const { return fraction; }
    /// Clamped; does not call the listener.
    void setValue(float value);
    void setMovable(bool isMove);

private:
    Handle<ProgressBar> bar;
    Handle<Group> knob;
    Handle<DisplayObject> grip;
    Callback<float> listener;
    float reach;
    float fraction = 0;
};
Handle<Slider> newSlider(const SliderOptions& options);

struct CountPickerOptions {
    Handle<Group> parent;
    std::string name = "count";
    std::string text = "Количество: ";
    /// Between the count and the maximum.
    std::string separator = "/";
    /// Below 2 there is nothing to choose, and the count is this.
    Amount max = 1;
    Amount count = 1;
    float width = 560;
    float x = 0, y = 0;
    Callback<Amount> onChange;
};

/// The count's line above "minus", "slider" and "plus"; 110 high.
class CountPicker : public Group {
public:
    explicit CountPicker(CountPickerOptions options);

    Amount count() const { return options.count; }
    /// These keep the count between 1 and the maximum, and call `onChange` when it changes.
    void setCount(Amount count);
    void setMax(Amount max);

private:
    void choose(Amount count);

    CountPickerOptions options;
    Handle<Text> line;
    Handle<Slider> slider;
};
Handle<CountPicker> createCountPicker(const CountPickerOptions& options);

} // namespace gUI
