/*
 * Lays a sheet of paper in a window between two rollers and moves them apart to unroll it. One
 * share from 0 to 1 sets the window's width, the paper's offset and both rollers in open, which
 * the constructor calls with 0 and the tween of unroll calls at each step.
 */
#include "gamelib/widgets/unrollingScroll.hpp"

#include "ui/building.hpp"
#include "ui/sprite9Image.hpp"

#include <cmath>

namespace gUI {
namespace {

constexpr float rollerWidth = 36;
/// Of a roller's knob, beyond the paper.
constexpr float knobHeight = 30;

Handle<DisplayObject> addRoller(Handle<Group> parent, float paperHeight)
{
    return ui::newSprite9Image({.parent = parent,
                                .path = "assets/image/widget/scrollRoller.png",
                                .width = rollerWidth,
                                .height = paperHeight + 2 * knobHeight});
}

} // namespace

UnrollingScroll::UnrollingScroll(const UnrollingScrollOptions& options) : size{options.width, options.height}
{
    window = newContainer(this, size);
    paper = newGroup(window);
    ui::newSprite9Image(
        {.parent = paper, .path = "assets/image/widget/scrollPaper.png", .width = size.width, .height = size.height});
    leftRoller = addRoller(this, size.height);
    rightRoller = addRoller(this, size.height);
    // Comes last, since open moves the window, the paper and both rollers.
    open(0);
}

void UnrollingScroll::unroll(Callback<> onComplete, Millis time)
{
    window->tween({.time = time,
                   .easing = easing::inOutSine,
                   .onUpdate = [this](float share) { open(share); },
                   .onComplete = std::move(onComplete)});
}

void UnrollingScroll::open(float share)
{
    // At width 670 the reach goes from 18, where the two rollers touch, to 335. At 18 the paper
    // sits at 317, its left edge at -18 on the left roller.
    const float reach = std::lerp(rollerWidth / 2, size.width / 2, share);
    window->setSize({2 * reach, size.height});
    // The paper is fixed to the left roller, and comes off the right one.
    paper->setX(size.width / 2 - reach);
    leftRoller->setX(-reach);
    rightRoller->setX(reach);
}

Handle<UnrollingScroll> createUnrollingScroll(const UnrollingScrollOptions& options)
{
    return ui::place<UnrollingScroll>(options, options);
}

} // namespace gUI
