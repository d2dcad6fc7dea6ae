// The gate that an old client must not pass: the update check, its dialogs and the download of a pack.
#pragma once

#include "util/lifetime.hpp"

#include <optional>

struct UpdateGate {
    Owner owner;
    /// The chosen server; at the launch there is none.
    std::optional<int> areaType;
    /// This version may go on. After an update it never runs: the game ends, to be started again.
    Callback<> onPassed;
    /// The player has declined to try again after a failure.
    Callback<> onGivenUp;
};

/// Asks the update service; without one, or with hot updates off, compares with the route's version.
void checkUpdate(const UpdateGate& gate);
