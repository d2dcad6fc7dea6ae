/*
 * Converts a stage id between its three numbers and its seven-digit text.
 */
#include "rules/stage.hpp"

#include "util/numberText.hpp"

#include <fmt/format.h>

std::string StageID::code() const
{
    return fmt::format("{:03}{:02}{:02}", mapID, strongholdID, wave);
}

StageID splitMapDetailID(std::string_view code)
{
    const auto number = parseInteger(code);
    // The limit of seven digits also ensures that the number fits an int.
    if (!number || *number < 0 || *number > 9'999'999)
        return {};
    const auto digits = static_cast<int>(*number);
    // "10203" gives 1, 2 and 3, which code() writes as "0010203".
    return {.mapID = digits / 10000, .strongholdID = digits / 100 % 100, .wave = digits % 100};
}
