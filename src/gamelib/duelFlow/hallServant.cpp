// The servant who has come for an audience: he stands in the hall while he waits or fights, and otherwise appears
// once the hour of rest is over, unless the day's dispatches are used.
#include "gamelib/duelFlow/duelScreens.hpp"

#include "gamelib/figures/servantFigure.hpp"
#include "model/timelib.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"

namespace duelFlow {
namespace {

// Tint of the servant at rest, a shade under full white, so that the press handler has something
// brighter to switch to.
constexpr float restingBrightness = 0.9f;
constexpr Millis fadeIn = 1000;

} // namespace

// Builds the figure first, then either hands it back at once for a waiting or accepted audience,
// or hides it and leaves a one-second timer to bring it in. The same group is returned both ways,
// so the caller can't tell from the handle whether the servant is visible yet.
Handle<Group> hallServant(DuelHost& host, const HallServantOptions& options)
{
    const YamenDuelFlow& flow = host.flow();
    const auto figure = newGroup(options.parent, options.at.x, options.at.y);
    figure->setName("servant");
    const auto body =
        figures::servant::createFullBody(figure, figures::servant::Look::own(flow.counters().ownServantID));
    const Color resting{restingBrightness, restingBrightness, restingBrightness};
    body->setTint(resting);
    figure->setScale(options.scale);
    ui::trackPress(figure,
                   {.onHover = [body, resting](bool isDown) { body->setTint(isDown ? Color{1, 1, 1} : resting); }});
    gFunc::setTap(figure, [&host] {
        gMusic().playEffect("button");
        actOnState(host, host.flow().getState());
    });
    const auto floor = options.floor;
    if (options.state == HallState::waiting || options.state == HallState::accepted) {
        if (floor)
            floor->setAlpha(1);
        return figure;
    }
    // Invisible and disabled go together: appear undoes both when the time comes.
    figure->setAlpha(0);
    figure->isEnabled = false;
    // These are copies taken while building. A later change of the counters doesn't reach the
    // running timer; the servant has to be built again for that.
    const Seconds arrival = flow.counters().nextFightTime;
    const int fightTimes = flow.counters().fightTimes;
    // The shared holder exists before the timer does, so the callback can capture it and cancel
    // its own timer.
    auto watcher = std::make_shared<Timer>();
    *watcher = figure->every(1000, [figure, floor, arrival, fightTimes, watcher] {
        // The comparison includes equality: with an arrival of 100, a tick at 100 still waits and
        // one at 101 goes on.
        if (arrival >= timelib::getCurTime())
            return;
        // Kept as a callback so that it can follow the floor's fade: with a floor, the servant
        // starts to show one second after the floor does.
        const auto appear = [figure] {
            figure->tween({.alpha = 1, .time = fadeIn});
            figure->isEnabled = true;
        };
        // When the day's normal fights are used up nothing fades in, yet the timer is still
        // cancelled below, so this figure then stays hidden.
        if (fightTimes < YamenDuelFlow::normalTimes) {
            if (floor)
                floor->tween({.alpha = 1, .time = fadeIn, .onComplete = appear});
            else
                appear();
        }
        watcher->cancel();
    });
    return figure;
}

} // namespace duelFlow
