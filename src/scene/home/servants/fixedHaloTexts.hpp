// The icons and the words of the fixed halos.
#pragma once

#include <string_view>

struct FixedHalo;

namespace servants {

struct FixedHaloTexts {
    /// As in FixedHalo.
    int servantType = 0;
    int servantID = 0;

    int imageID = 0;
    std::string_view title;
    /// The stats that it raises, before the gain: "мощь и интеллект".
    std::string_view effect;
    /// Follows the number of members that the next level needs; a servant's own halo has none.
    std::string_view ofTheSet;
};

/// For a halo that somebody carries.
const FixedHaloTexts& textsOf(const FixedHalo& halo);

} // namespace servants
