// The lines of the unlock panel: which features are open, what the others ask for, and how far the player has come.
#pragma once

#include <string>
#include <vector>

namespace mansion {

struct UnlockLine {
    /// The feature's panel number.
    int id = 0;
    std::string title;
    std::string hint;
    std::string status;
    std::string text;
    bool isLook = false;
};

/// The locked features, then the open ones; but before all, those of `announced`.
std::vector<UnlockLine> getUnlockTable(const std::vector<int>& announced);

} // namespace mansion
