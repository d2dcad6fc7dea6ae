// Texts made for other machines: form encoding and the identifiers of payment orders.
#pragma once

#include "util/random.hpp"

#include <string>
#include <string_view>

namespace common {

/// Keeps letters, digits, "." and "-"; a blank becomes "+" and any other byte "%XX".
std::string urlEncode(std::string_view text);
/// 22 random hexadecimal digits in groups of 8, 4, 4, 4 and 2.
std::string generalGUID(Random& random = gRandom());

} // namespace common
