// How a step of a journey fails.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace drive {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
void expect(bool isMet, fmt::format_string<Args...> message, Args&&... args)
{
    if (!isMet)
        throw Failure(fmt::format(message, std::forward<Args>(args)...));
}

} // namespace drive
