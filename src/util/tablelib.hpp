// The list helpers that the standard library lacks.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace tablelib {

/// Sorts in place; `before(a, b)` says that a must come first. It is not stable, and screens rely on the very order in
/// which these exchanges leave equal elements.
template <class List, class Before>
void bubbleSort(List& list, Before before)
{
    for (auto i = std::size(list); i-- > 1;)
        for (auto j = i; j-- > 0;)
            if (before(list[i], list[j]))
                std::swap(list[i], list[j]);
}

/// Each byte times `factor` (`Settings::concatFactor`), in decimal, joined by ",".
inline std::string tableToConcat(std::string_view text, int factor)
{
    std::string result;
    for (const char byte : text)
        result += (result.empty() ? "" : ",") + std::to_string(static_cast<unsigned char>(byte) * factor);
    return result;
}

} // namespace tablelib
