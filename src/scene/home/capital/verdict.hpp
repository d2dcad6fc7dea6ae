// The verdict after a fight of the capital, over a dark layer: the victory's light, banner and burst with "up_bgm", or
// the defeat's banner with "fight_fail". It takes every touch; a tap stops the sound, plays "button" and closes it.
#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"

namespace capital {

/// Named "result"; `lines` stand under the banner, one text each. `onClose` runs once it has been tapped.
Handle<Group> showVerdict(Handle<Group> parent, bool isWon, std::vector<std::vector<TextRun>> lines,
                          Callback<> onClose);

} // namespace capital
