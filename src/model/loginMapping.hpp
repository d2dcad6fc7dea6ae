// Fills the player record from the answer of a role's registration or login.
#pragma once

#include "util/value.hpp"

/// The tables must be loaded. A malformed answer throws BadAnswer and changes nothing; rows of servants, wives and
/// items that the tables do not know are left out. It ends with the signals `loginMapped` and `changed` of `userModel`.
void roleDataMapping(const Value& answer);

/// The tutorial's position as the server stores it; in skip mode, that of a finished tutorial.
int loginGuidePosition(const Value& answer);
