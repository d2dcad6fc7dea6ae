// A wife's card in the hall's lists.
#pragma once

#include "engine/display/group.hpp"

namespace wives {

constexpr float cardPitch = 310;

/// Of one of the player's wives, named "wife" and her id.
Handle<Group> createWifeCard(Handle<Group> parent, int wifeID);
/// Of one whom he has yet to meet.
Handle<Group> createStrangerCard(Handle<Group> parent, int wifeID);

} // namespace wives
