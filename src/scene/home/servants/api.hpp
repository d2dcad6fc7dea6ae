// What other features need in order to open the servants' roster.
#pragma once

#include <string_view>

namespace servants {

constexpr std::string_view sceneName = "home.servantView";

struct Params {
    /// Opens this servant at once; the roster follows when he is closed.
    int servantID = 0;
};

} // namespace servants
