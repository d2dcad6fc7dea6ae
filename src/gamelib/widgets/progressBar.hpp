// A bar that fills from the left, with perhaps a text over it.
#pragma once

#include "engine/text/text.hpp"
#include "util/value.hpp"

namespace gUI {

enum class BarColor { gold, jade, vermilion, azure };

struct ProgressOptions {
    Handle<Group> parent;
    std::string name;
    std::string text;
    /// From 0 to 100.
    float value = 0;
    BarColor color = BarColor::jade;
    /// Off for a bar that lies over another.
    bool hasTrack = true;
    float width = 400, height = 28;
    float x = 0, y = 0;
    Point anchor = anchor::center;
};

class ProgressBar : public Group {
public:
    explicit ProgressBar(const ProgressOptions& options);

    float value() const { return percent; }
    /// Clamped to between 0 and 100.
    void setValue(float value);
    void animateTo(float value, Millis time = 300, Callback<> onComplete = {});
    /// Fills by the share and writes "part/whole". A whole of 0 is full.
    void setRatio(Amount part, Amount whole);
    void setText(std::string text) { label->setText(std::move(text)); }

    Handle<Text> label;

private:
    void show(float value);

    Handle<Container> window;
    Handle<DisplayObject> fill;
    float percent = 0;
};
Handle<ProgressBar> pakProgress(const ProgressOptions& options);

} // namespace gUI
