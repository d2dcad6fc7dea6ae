/*
 * Timers that follow the game clock by polling it, rather than by waiting out a computed delay, so
 * a clock that jumps is noticed at the next poll. One-off moments and countdowns share
 * `pollUntil`, while `everySecond` and `atEachBoundary` keep their own last or next moment inside
 * the callback.
 */
#include "gamelib/navigation/countdown.hpp"

#include "model/timelib.hpp"

namespace gFunc {
namespace {

/// Often enough that a shown second is never visibly late.
constexpr Millis pollInterval = 250;

/// Polls the game clock until `moment`, showing each second on the way.
Timer pollUntil(Owner owner, Seconds moment, Callback<Seconds> onTick, Callback<> onReached)
{
    // The callback needs the timer that is made from it, so both share a box that is filled once
    // `every` has returned.
    const auto timer = std::make_shared<Timer>();
    return *timer = scheduler().every(std::move(owner), pollInterval, [=] {
        // Clamped, so a moment that has passed or is overshot still gives exactly 0: the tick
        // shows 0, the timer stops, and `onReached` runs once.
        const Seconds left = std::max<Seconds>(moment - timelib::getCurTime(), 0);
        tryCall(onTick, left);
        if (left == 0) {
            timer->cancel();
            tryCall(onReached);
        }
    });
}

} // namespace

Timer everySecond(Owner owner, Callback<> action)
{
    return scheduler().every(std::move(owner), pollInterval,
                             [action = std::move(action), last = timelib::getCurTime()]() mutable {
                                 // If `last` is 100 and the polls read 100, 101 and 103, the
                                 // action runs twice: seconds that were jumped over are not made
                                 // up for.
                                 if (std::exchange(last, timelib::getCurTime()) != timelib::getCurTime())
                                     action();
                             });
}

Timer atGameTime(Owner owner, Seconds moment, Callback<> action)
{
    return pollUntil(std::move(owner), moment, nullptr, std::move(action));
}

// `next` is asked at once and again after each boundary, and must then name a later moment, or
// `renew` would run at every poll. When it gives none, the timer ends at the following poll.
Timer atEachBoundary(Owner owner, std::function<std::optional<Seconds>()> next, Callback<> renew)
{
    const auto timer = std::make_shared<Timer>();
    std::optional<Seconds> first = next();
    return *timer = scheduler().every(std::move(owner), pollInterval,
                                      [timer, next = std::move(next), renew = std::move(renew), due = first]() mutable {
                                          if (!due)
                                              return timer->cancel();
                                          if (timelib::getCurTime() < *due)
                                              return;
                                          // Read before `renew` runs, so the new boundary does not
                                          // depend on what that changes.
                                          due = next();
                                          renew();
                                      });
}

Timer everyDay(Owner owner, Callback<> renew)
{
    return atEachBoundary(std::move(owner), [] { return std::optional(timelib::get24Sec()); }, std::move(renew));
}

Timer displayCountdown(Countdown countdown)
{
    const auto show = [text = countdown.txtObj, prefix = countdown.prefix, format = countdown.format](Seconds left) {
        text->setText(prefix + (format ? format(left) : timelib::format(left)));
    };
    const Seconds left = std::max<Seconds>(countdown.endsAt - timelib::getCurTime(), 0);
    // Shown at once, so the label need not wait for the first poll.
    show(left);
    // `isCallback` matters only for a countdown that is already over: without it `onComplete` is
    // not run, with it the first poll runs it.
    if (left == 0 && !countdown.isCallback)
        return {};
    return pollUntil(countdown.txtObj, countdown.endsAt, show, std::move(countdown.onComplete));
}

} // namespace gFunc
