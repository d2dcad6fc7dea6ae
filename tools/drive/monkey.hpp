// Random play as the veteran. Every move is a line of a journey, so a failure can be played again.
#pragma once

#include "drive/script.hpp"

namespace drive {

struct MonkeyOptions {
    int steps = 0;
    std::uint64_t seed = 1;
    bool hasFaults = false;
};

/// On a failure it says why, prints the journey that repeats it, and gives false.
bool runMonkey(Script& script, const MonkeyOptions& options);

} // namespace drive
