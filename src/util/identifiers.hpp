// Texts made for other machines: form encoding and the identifiers of payment orders.
#pragma once

#include "util/random.hpp"

#include <string>
#include <string_view>

namespace common {

/// 22 random hexadecimal digits in groups of 8, 4, 4, 4 and 2.
std::string generalGUID(Random& random = gRandom());

} // namespace common
