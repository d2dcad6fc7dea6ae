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

    /// Call it before reading or spending. The client counts the same from the pair it was told, however often either
    /// side looked in between.
    Stock& refresh(int cap, Seconds interval, Seconds now)
    {
        const Points grown = calPoint({count, tick}, cap, interval, now);
        count = grown.count;
        tick = grown.tick;
        return *this;
    }

    /// Spending from a full stock starts the next interval now: the time it stood full earns nothing under the same
    /// cap. The answer tells the new pair.
    void spend(int cap, Seconds now, std::string_view refusal, int amount = 1)
    {
        require(count >= amount, refusal);
        if (count >= cap)
            tick = now;
        count -= amount;
    }
};

} // namespace server
