// The generator of duels. The server sends its seed, and the client replays every blow by drawing the same numbers.
#pragma once

#include <cmath>
#include <cstdint>

/// Each replay has its own. Every draw advances it exactly once, so the order of the draws decides the duel.
class FightRandom {
public:
    explicit FightRandom(std::int64_t seed = 1) : state(seed) {}

    std::int64_t getRandomseed() const { return state; }

    std::int64_t randomNext()
    {
        // Reducing first changes no result and keeps any seed from overflowing.
        const std::int64_t reduced = (state % modulus + modulus) % modulus;
        return state = (reduced * multiplier + increment) % modulus;
    }
    /// From 1 to `count`, which must be positive.
    std::int64_t randomNext(std::int64_t count) { return randomNext() % count + 1; }
    /// Above `low` and at most `high`, in steps of 0.0000001.
    double randomFloat(double low, double high)
    {
        const std::int64_t first = std::llround(low * steps);
        return static_cast<double>(randomNext(std::llround(high * steps) - first) + first) / steps;
    }

private:
    static constexpr std::int64_t multiplier = 98765;
    static constexpr std::int64_t increment = 10234567;
    /// Eight digits; not 2^32.
    static constexpr std::int64_t modulus = 42949672;
    static constexpr double steps = 10'000'000;

    std::int64_t state;
};
