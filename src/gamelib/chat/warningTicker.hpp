// The warning against false recharge offers, which runs along the foot of the stage while a chat window is open.
#pragma once

#include "gamelib/widgets/commonBox.hpp"

namespace chat {

/// `parent`, a popup, stands at the stage's origin. The ticker's strip lies over its mask and behind `window`, and
/// fills the stage from the window's room for content down, so that nothing of the screen beneath peeks out between
/// the window's frame and the strip.
void addWarningTicker(Handle<Group> parent, Handle<gUI::CommonBox> window);

} // namespace chat
