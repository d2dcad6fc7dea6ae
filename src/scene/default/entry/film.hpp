// A film over the whole screen, with a button to skip it.
#pragma once

#include "engine/display/group.hpp"

namespace entry {

/// Calls back, once, when the film has ended or been skipped.
void playFilm(Handle<Group> parent, std::string path, Callback<> onOver);

} // namespace entry
