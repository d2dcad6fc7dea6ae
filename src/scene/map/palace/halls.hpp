// The palace's halls, one for each court title, and where each stands on the three maps of the palace.
#pragma once

#include <array>
#include <optional>

namespace palace {

/// Its place on one map: the building's picture is the index, and its row is counted from the top.
struct HallPlace {
    int index = 0;
    int row = 0;
};

struct Hall {
    int honorID = 0;
    std::optional<HallPlace> third, big, small;
};

/// In index order on every map.
inline constexpr std::array<Hall, 24> halls{{
    {634, {{1, 1}}, {}, {}},
    {633, {{2, 1}}, {}, {}},
    {635, {{3, 1}}, {}, {}},
    {397, {{4, 2}}, {{1, 1}}, {}},
    {565, {{5, 2}}, {{2, 1}}, {}},
    {385, {{6, 3}}, {{3, 2}}, {}},
    {387, {{7, 3}}, {{4, 2}}, {}},
    {386, {{8, 3}}, {{5, 2}}, {}},
    {799, {{9, 3}}, {{6, 2}}, {}},
    {567, {{10, 4}}, {{7, 3}}, {}},
    {566, {{11, 4}}, {{8, 3}}, {}},
    {192, {{12, 5}}, {{9, 4}}, {}},
    {194, {{13, 5}}, {{10, 4}}, {}},
    {193, {{14, 5}}, {{11, 4}}, {}},
    {63, {{15, 6}}, {{12, 5}}, {{1, 1}}},
    {62, {{16, 6}}, {{13, 5}}, {{2, 1}}},
    {66, {{17, 6}}, {{14, 5}}, {{3, 1}}},
    {65, {{18, 7}}, {{15, 6}}, {{4, 2}}},
    {270, {{19, 7}}, {{16, 6}}, {{5, 2}}},
    {64, {{20, 7}}, {{17, 6}}, {{6, 2}}},
    {392, {{21, 8}}, {{18, 7}}, {{7, 3}}},
    {391, {{22, 8}}, {{19, 7}}, {{8, 3}}},
    {393, {{23, 8}}, {{20, 7}}, {{9, 3}}},
    {800, {{24, 9}}, {{21, 8}}, {{10, 4}}},
}};

/// The three maps: 24 halls on a scrolling picture, 21 or 10 on one screen.
struct PalaceMap {
    std::optional<HallPlace> Hall::* place;
    /// The folder of its buildings.
    const char* folder;
    int rows;
    bool scrolls;
};

inline constexpr PalaceMap thirdPalace{&Hall::third, "thirdBuild", 9, true};
inline constexpr PalaceMap bigPalace{&Hall::big, "bigBuild", 8, false};
inline constexpr PalaceMap smallPalace{&Hall::small, "smallBuild", 4, false};

/// Three titles whose pictures are wider than the others.
inline constexpr std::array wideTitles{633, 634, 635};

} // namespace palace
