// What follows a romance or a date: the wife comes into view and speaks, and a birth is announced after her.
#pragma once

#include "engine/display/group.hpp"
#include "scene/home/wives/wifeViewModel.hpp"

namespace wives {

/// `onClosed` runs when she has gone, before any birth is announced.
void playRomance(Handle<Group> hall, const Meeting& meeting, Callback<> onClosed);
/// Her card is first lifted out of the list, from `from` on the stage.
void playDate(Handle<Group> hall, const Meeting& meeting, Point from);

} // namespace wives
