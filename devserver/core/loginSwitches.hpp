// The switches of the login answer's `keys`, each of which opens a feature of the client.
#pragma once

#include "util/value.hpp"

#include <set>

namespace server {

bool isLoginSwitch(std::string_view name);

/// The switches that are on by default, with those that features have `opened`; `forced` overrides both.
Value loginKeys(const std::set<std::string>& opened, const std::map<std::string, bool>& forced);

} // namespace server
