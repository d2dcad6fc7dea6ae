// Brings the cached configuration tables up to the server's versions, and loads them into `serverData`.
#pragma once

#include "util/lifetime.hpp"
#include "util/value.hpp"

enum class TableCheck {
    login = 1,
    /// Fetches only what a new role needs at once, where the route data allows that.
    registration = 2,
    /// Without a spinner or a dialog.
    background = 3,
};

/// `totalVersion` is the server's `ver_a`. `onComplete` runs once the tables are loaded, at once when the caches are up
/// to date, and never after a failure.
void checkConfigTotalVer(const std::string& totalVersion, Callback<> onComplete, TableCheck mode = TableCheck::login);

/// The total version of the common cache and the chosen server's.
std::string getCurtTotalVersion();
