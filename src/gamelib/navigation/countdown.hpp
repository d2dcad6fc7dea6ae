// Timers on the game clock. They fire on crossing a moment, so a jump of the clock or a sleep loses nothing.
#pragma once

#include "engine/text/text.hpp"
#include "util/value.hpp"

namespace gFunc {

/// Runs `action` whenever the game time has moved on to another second.
Timer everySecond(Owner owner, Callback<> action);
/// Runs `action` once, when the game time has reached `moment`; soon, if it already has.
Timer atGameTime(Owner owner, Seconds moment, Callback<> action);

/// Runs `renew` on the first tick past each boundary that `next` names, and asks `next` again after each: a screen
/// open across a moment that changes what it offers renews what it shows. `next` names a moment later than now, or
/// nothing, which ends the watch; a jump of the clock over several boundaries renews once.
Timer atEachBoundary(Owner owner, std::function<std::optional<Seconds>()> next, Callback<> renew);
/// The same at each midnight of the game clock.
Timer everyDay(Owner owner, Callback<> renew);

struct Countdown {
    Handle<Text> txtObj;
    /// In game time.
    Seconds endsAt = 0;
    /// Stands before the time.
    std::string prefix;
    /// Of the seconds left; hours, minutes and seconds by default.
    std::function<std::string(Seconds)> format;
    /// Runs `onComplete` also when the end has already come at the call.
    bool isCallback = false;
    Callback<> onComplete;
};

/// Shows the time left in a text, for as long as that text exists.
Timer displayCountdown(Countdown countdown);

} // namespace gFunc
