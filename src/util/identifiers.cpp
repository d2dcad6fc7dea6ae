/*
 * Fills a fixed pattern, replacing each "x" with a random digit and leaving the dashes.
 */
#include "util/identifiers.hpp"

#include <fmt/format.h>

namespace common {

std::string generalGUID(Random& random)
{
    std::string result = "xxxxxxxx-xxxx-xxxx-xxxx-xx";
    for (char& c : result)
        if (c == 'x')
            c = random.pick(std::string_view("0123456789abcdef"));
    return result;
}

} // namespace common
