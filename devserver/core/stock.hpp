// Points that come back with time and are spent one by one: collections, affairs, energy, vitality.
#pragma once

#include "devserver/core/refusal.hpp"
#include "devserver/core/saved.hpp"
#include "rules/production.hpp"

namespace server {

/// A new one is full as soon as it is first refreshed.
struct Stock {
    int count = 0;
    /// When the interval now running began.
    Seconds tick = 0;

    SAVED(count, tick)

    /// Call it before reading or spending. A full stock does not count time toward the next point.
    Stock& refresh(int cap, Seconds interval, Seconds now)
    {
        const Points grown = calPoint({count, tick}, cap, interval, now);
        count = grown.count;
        tick = count >= cap ? now : grown.tick;
        return *this;
    }

    void spend(std::string_view refusal)
    {
        require(count > 0, refusal);
        --count;
    }
};

} // namespace server
