// How a banquet's score and gifts are written: the score with its sign, green when it has not fallen below nothing.
#pragma once

#include "ui/gColor.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace banquets {

inline std::string signedScore(Amount score)
{
    return numlib::signedGrouped(score);
}

inline Color scoreColor(Amount score)
{
    return score >= 0 ? gColor::green : gColor::red;
}

} // namespace banquets
