// A small seeded random generator (SplitMix64) that gives the same numbers on every machine.
#pragma once

#include "util/service.hpp"

#include <cstdint>
#include <iterator>

class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    /// From 0, included, to 1, excluded.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    bool chance(double probability) { return fraction() < probability; }
    double uniform(double low, double high) { return low + (high - low) * fraction(); }

    /// From `low` to `high`, both included; `low` when the range is empty.
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        if (high <= low)
            return low;
        const auto count = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + (count == 0 ? next() : next() % count));
    }

    /// One of `choices`, which must not be empty.
    template <class Range>
    const auto& pick(const Range& choices)
    {
        return *std::next(std::begin(choices), between(0, std::ssize(choices) - 1));
    }

private:
    std::uint64_t state;
};

/// The client's generator for looks and names; seeded once per run.
class SharedRandom : public Random, public Service<SharedRandom> {
public:
    using Random::Random;
};

inline Random& gRandom()
{
    return SharedRandom::instance();
}
