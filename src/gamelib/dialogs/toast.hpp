// The short notice in the middle of the screen, which takes no touches and removes itself.
#pragma once

#include "engine/display/group.hpp"
#include "util/numlib.hpp"

namespace gUI {

Handle<Group> toast(std::string_view text, Millis time = 1000);

} // namespace gUI

namespace numlib {

/// The cleaned text; or nothing, after a toast that says what is wrong with it.
std::optional<std::string> inputLimit(std::string_view text, const InputRules& rules = {});

} // namespace numlib
