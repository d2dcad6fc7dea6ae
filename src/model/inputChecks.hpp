// Tests of what the player has typed.
#pragma once

#include <optional>
#include <string_view>

/// Why a chat message may not be sent; nothing when it may.
std::optional<std::string_view> checkContent(std::string_view message);
/// Whether the text has a character that the protocol's lists reserve.
bool isHasSymbols(std::string_view text);

namespace gFunc {

/// Whether the text has only Latin letters and digits, as a state's password must; true when it is empty.
bool isLettersAndDigits(std::string_view text);

} // namespace gFunc
