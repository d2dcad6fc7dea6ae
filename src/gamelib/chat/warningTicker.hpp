// The warning against false recharge offers, which runs along the foot of the stage while a chat window is open.
#pragma once

#include "engine/display/group.hpp"

namespace chat {

/// `parent` stands at the stage's origin.
void addWarningTicker(Handle<Group> parent);

} // namespace chat
