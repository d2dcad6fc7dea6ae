/*
 * Sends up one gain line per award from a group that steps through the list on a timer. Both
 * public forms go through `launch`, which chooses the parent and the position and starts the first
 * step at once; they differ only in their `Pace`. That also decides whether `onDone` runs at the
 * step that finds no award left or after the group has removed itself.
 */
#include "gamelib/awards/flyUp.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "model/names.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"

namespace gUI {
namespace {

/// The timing of a line, from its start, and of the ending.
struct Pace {
    Millis interval;
    Millis fadeIn;
    Millis rise;
    /// Enough for a line to clear the next one.
    float height;
    Millis fadeOutAt;
    Millis fadeOut;
    /// From the step that finds no award left to the group's removal.
    Millis linger;
    bool isDoneAtRemoval;
};

class FlyUp : public Group {
public:
    FlyUp(FlyUpOptions options, Pace pace) : options(std::move(options)), pace(pace)
    {
        setName("flyUp");
        mayOverlap = true;
    }

    void step(std::size_t index)
    {
        // With no awards this is reached inside `launch`, so the slow form then runs `onDone`
        // before the caller has its handle.
        if (index == options.awards.size())
            return finish();
        gMusic().playEffect("get1");
        const auto line = createGainLine({.parent = this, .award = options.awards[index]});
        line->setAlpha(0);
        line->tween({.alpha = 1, .time = pace.fadeIn});
        // Both fades act on the same alpha, so the delay must outlast `fadeIn`: in the slow form
        // they take 0 to 80 ms and 1000 to 1500 ms.
        line->tween({.alpha = 0, .time = pace.fadeOut, .delay = pace.fadeOutAt});
        line->tween({.y = -pace.height, .time = pace.rise, .onComplete = [line] { line.remove(); }});
        after(pace.interval, [this, index] { step(index + 1); });
    }

private:
    void finish()
    {
        // In both forms `interval` plus `linger` equals `rise`, so the group goes just as its last
        // line ends. For two fast awards the lines start at 0 and 300 ms, this step comes at 600,
        // and the removal at 1300, when the second line has risen for 1000. Keep that sum when
        // changing a pace, or the last line is cut short.
        after(pace.linger, [this] {
            removeSelf();
            if (pace.isDoneAtRemoval)
                tryCall(options.onDone);
        });
        if (!pace.isDoneAtRemoval)
            tryCall(options.onDone);
    }

    FlyUpOptions options;
    Pace pace;
};

Handle<Group> launch(FlyUpOptions options, Pace pace)
{
    // An award of nothing would otherwise take up an interval and play its sound.
    std::erase_if(options.awards, gFunc::isNothing);
    const Point at = Point{options.x, options.y} + (options.parent ? Point{} : stageCenter);
    // Noted before `options` is moved into the group, because it is needed again afterwards.
    const bool isOverScreen = !options.parent;
    const auto parent = isOverScreen ? ui::layers().toasts : options.parent;
    const auto flight = parent->add<FlyUp>(std::move(options), pace);
    flight->setPosition(at);
    flight->step(0);
    // Over the whole screen, the lines rise where they leave its people in view.
    if (isOverScreen) {
        // The first step has already added a line, so there is something to measure. Its bounds
        // are extended upwards by the rise, and the whole group is shifted, which carries the
        // later lines along.
        const Rect first = flight->contentBounds();
        flight->moveBy(0, ui::clearOfPeople({first.left, first.top - pace.height, first.right, first.bottom}));
    }
    return flight;
}

} // namespace

Handle<Group> createAwardFullEffect(FlyUpOptions options)
{
    // Read before the move, since the arguments of `launch` may be evaluated in either order.
    const Millis speedup = options.speedup;
    return launch(std::move(options), {.interval = 800 - speedup,
                                       .fadeIn = 80,
                                       .rise = 1500 - speedup,
                                       .height = 100,
                                       .fadeOutAt = 1000,
                                       .fadeOut = 500,
                                       .linger = 700,
                                       .isDoneAtRemoval = false});
}

Handle<Group> createAwardFullEffectFast(FlyUpOptions options)
{
    return launch(std::move(options), {.interval = 300,
                                       .fadeIn = 200,
                                       .rise = 1000,
                                       .height = 175,
                                       .fadeOutAt = 800,
                                       .fadeOut = 200,
                                       .linger = 700,
                                       .isDoneAtRemoval = true});
}

} // namespace gUI
