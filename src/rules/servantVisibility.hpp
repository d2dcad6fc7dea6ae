// Which servants this client shows. A servant's row may name, in `channels`, channel ids and language tags.
#pragma once

#include "rules/tables/rows/servantRow.hpp"

#include <string_view>

/// The language of this client's texts, among the tags that a row may name.
inline constexpr std::string_view clientLanguage = "chinese";

/// Case does not matter. Hidden whenever it names "nodisplay"; otherwise shown unless it names channels or languages,
/// and then when it names this client's channel or its language (either, when it names both kinds).
bool isServantShown(const ServantRow& row, std::string_view channelID);
