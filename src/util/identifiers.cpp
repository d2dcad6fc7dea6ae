#include "util/identifiers.hpp"

#include <fmt/format.h>

namespace common {

std::string urlEncode(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-')
            result += c;
        else if (c == ' ')
            result += '+';
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string generalGUID(Random& random)
{
    std::string result = "xxxxxxxx-xxxx-xxxx-xxxx-xx";
    for (char& c : result)
        if (c == 'x')
            c = random.pick(std::string_view("0123456789abcdef"));
    return result;
}

} // namespace common
