// The names that the game offers for a role or an heir, drawn from content/names.json.
#pragma once

#include <string>

namespace gFunc {

/// A first name and initials: "Анна К. Л.".
std::string getName();
/// A first name, with a blank after it.
std::string getChildName();
/// For a role that is created without asking: long, and almost surely not taken.
std::string getName1();

} // namespace gFunc
