// How each wife who has just joined the household came to it: a story, and then her wedding.
#pragma once

#include "engine/display/group.hpp"

namespace mansion {

/// A wife without a story is passed over. With none left, `onDone` runs at once.
void playWifeStories(Handle<Group> parent, std::vector<int> wifeIDs, Callback<> onDone);

} // namespace mansion
