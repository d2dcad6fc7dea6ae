// The edicts of the player's state, as the mansion last heard of them. The state's screen shows and ends them.
#pragma once

#include "data/storageData.hpp"

namespace mansion {

/// Kept for the device, not for the role: {strTime, tAffair}, the time and the `info` of the last poll.
constexpr StoredKey tCountAffairInfo{Shelf::data, "tCountAffairInfo"};
/// 1 while an edict runs; the eunuchs then wait in the mansion.
constexpr StoredKey isExistCountryInfo{Shelf::data, "isExistCountryInfo"};

/// In `sceneData`.
struct StatePollMemo {
    /// Makes the next entry poll whatever the time: after the login, and after joining a state.
    bool isFirstCountryLogain = true;
};

} // namespace mansion
