// The id of a campaign stage: seven digits, three for the chapter and two each for the stronghold and the wave.
#pragma once

#include <string>
#include <string_view>

struct StageID {
    int mapID = 0;
    int strongholdID = 0;
    int wave = 0;

    std::string code() const;
    auto operator<=>(const StageID&) const = default;
};

/// An id that came as a number has lost its leading zeros, so the digits are counted from the end. Zeros for a text
/// that is no id.
StageID splitMapDetailID(std::string_view code);
