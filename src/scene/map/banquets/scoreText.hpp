// How a banquet's score is written: with its sign, green when it has not fallen below nothing.
#pragma once

#include "ui/gColor.hpp"

#include <fmt/format.h>

namespace banquets {

inline std::string signedScore(Amount score)
{
    return score >= 0 ? fmt::format("+{}", score) : std::to_string(score);
}

inline Color scoreColor(Amount score)
{
    return score >= 0 ? gColor::green : gColor::red;
}

} // namespace banquets
