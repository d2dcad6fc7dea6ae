// The short notice in the middle of the screen, which takes no touches and removes itself.
#pragma once

#include "engine/display/group.hpp"
#include "util/numlib.hpp"

namespace gUI {

/// Stays for as long as its text takes to read, and never less than `time`. The same text told again while it is
/// shown replaces it, so that the player sees that it was told again.
Handle<Group> toast(std::string_view text, Millis time = 1000);

} // namespace gUI

namespace numlib {

/// The cleaned text; or nothing, after a toast that says what is wrong with it.
std::optional<std::string> inputLimit(std::string_view text, const InputRules& rules = {});

} // namespace numlib
