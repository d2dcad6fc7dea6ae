// A ring that fills clockwise from its top as a value goes from 0 to 100.
#pragma once

#include "engine/display/image.hpp"

namespace ui {

struct CircleProgressOptions {
    Handle<Group> parent;
    std::string name;
    std::string path = "assets/image/widget/ring.png";
    /// Under the ring; empty for none.
    std::string trackPath = "assets/image/widget/ringTrack.png";
    float value = 0;
    float x = 0, y = 0;
};

class CircleProgress : public Group {
public:
    explicit CircleProgress(const CircleProgressOptions& options);

    float value() const { return percent; }
    /// Clamped to between 0.01 and 100.
    void setValue(float value);

private:
    Handle<Image> leftHalf;
    Handle<Image> rightHalf;
    float percent = 0;
};

Handle<CircleProgress> newCircleProgress(const CircleProgressOptions& options);

} // namespace ui
