// The news of a birth, with the offer to go and see the heir.
#pragma once

#include "engine/display/group.hpp"
#include "rules/heir.hpp"

namespace wives {

/// One prompt, however many were born: it shows the talent of the first and leads to the last.
void announceBirth(Handle<Group> hall, const std::vector<Heir>& newborn);

} // namespace wives
