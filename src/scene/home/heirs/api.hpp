// What other features need in order to open the heirs' hall and to name an heir.
#pragma once

#include "util/lifetime.hpp"

#include <string_view>

namespace heirs {

constexpr std::string_view sceneName = "home.childView";

struct Params {
    /// The heir to select.
    int childID = 0;
};

/// Opens the naming dialog for the heir's first name, or for a new one. `onNamed` may run after the caller has gone.
void offerNaming(int childID, Callback<> onNamed);

} // namespace heirs
