// What other features need in order to open the heirs' hall.
#pragma once

#include <string_view>

namespace heirs {

constexpr std::string_view sceneName = "home.childView";

struct Params {
    /// The heir to select.
    int childID = 0;
};

} // namespace heirs
