// What plays when a level, a halo or a book has been raised. Each removes itself.
#pragma once

#include "engine/display/group.hpp"

struct BookRow;

namespace servants {

/// The sign of a new level rises by `rise` to `place`, and leaves in sparks.
void playLevelSign(Handle<Group> parent, Point place, float rise);

/// Gives how long the player is to wait for it. Its light lies over the control named `lit`, whose lines it lights up.
Millis playBookSuccess(Handle<Group> parent, Point place, const BookRow& book, std::string_view lit);
void playBookFailure(Handle<Group> parent, Point place);

} // namespace servants
