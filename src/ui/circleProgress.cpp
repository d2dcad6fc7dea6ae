/*
 * Cuts the ring picture into two halves that meet at the group's origin and uncovers each with a
 * turned mask. `setValue` converts the percentage to an angle: the right half serves the first 180
 * degrees, the left half the rest.
 */
#include "ui/circleProgress.hpp"

#include "ui/building.hpp"

namespace ui {
namespace {

/// White in its left half: turned about the ring's centre, it uncovers the half turn that ends at its angle.
constexpr std::string_view halfPlane = "ui/assets/mask.jpg";

} // namespace

CircleProgress::CircleProgress(const CircleProgressOptions& options)
{
    if (!options.trackPath.empty())
        newImage(this, options.trackPath);
    const Frame ring = Frame::whole(pictures().get(options.path));
    // A ring of 100 by 100 gives two pieces of 50 by 100, the right one cut from x = 50.
    const Size half{ring.size.width / 2, ring.size.height};
    leftHalf = add<Image>(Frame{ring.picture, Rect::at({}, half), half});
    rightHalf = add<Image>(Frame{ring.picture, Rect::at({half.width, 0}, half), half});
    leftHalf->setAnchor(anchor::right);
    rightHalf->setAnchor(anchor::left);
    setValue(options.value);
}

void CircleProgress::setValue(float value)
{
    percent = std::clamp(value, 0.01f, 100.f);
    // Without the mask picture the new value is still stored, but the halves keep their look.
    const auto mask = pictures().get(halfPlane);
    if (!mask)
        return;
    const float angle = percent * 3.6f;
    // Makes the mask twice as high as the ring, so that it still covers a half when turned.
    const float scale = 2 * leftHalf->height() / mask->size().height;
    // 25 percent is 90 degrees. At 75 percent, 270 degrees, this mask stops at 180, since turning
    // on would cover the first quarter again.
    rightHalf->setMask({.picture = mask, .scale = {scale, scale}, .rotation = std::min(angle, 180.f)});
    leftHalf->setMask({.picture = mask, .scale = {scale, scale}, .rotation = angle});
    // Below 180 the left mask would uncover part of its half too early: at 90 degrees, the quarter
    // before the top.
    leftHalf->setVisible(angle > 180);
    fixBounds(leftHalf->localBounds().united(rightHalf->localBounds()));
}

Handle<CircleProgress> newCircleProgress(const CircleProgressOptions& options)
{
    return place<CircleProgress>(options, options);
}

} // namespace ui
