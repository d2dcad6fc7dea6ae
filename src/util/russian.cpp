#include "util/russian.hpp"

#include <fmt/format.h>

namespace russian {

std::string_view agreeing(std::int64_t count, const Noun& noun)
{
    const auto lastTwo = (count < 0 ? -count : count) % 100;
    const auto last = lastTwo % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return noun.many;
    if (last == 1)
        return noun.one;
    return last >= 2 && last <= 4 ? noun.few : noun.many;
}

std::string counted(std::int64_t count, const Noun& noun)
{
    return fmt::format("{} {}", count, agreeing(count, noun));
}

std::string times(std::string_view name, std::int64_t count)
{
    return fmt::format("{} x{}", name, count);
}

std::string withNote(std::string_view name, std::string_view note)
{
    return fmt::format("{} ({})", name, note);
}

std::string aroundName(std::string_view before, std::string_view name, std::string_view after)
{
    const bool closes = after.empty() || after.front() == ' ' || after.front() == ',' || after.front() == '.' ||
                        after.front() == '!' || after.front() == '?';
    if (name.empty() && closes && before.ends_with(' '))
        before.remove_suffix(1);
    return fmt::format("{}{}{}", before, name, after);
}

} // namespace russian
