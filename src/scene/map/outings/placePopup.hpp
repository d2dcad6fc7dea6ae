// A building's introduction: who can be met there.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/outings/places.hpp"

namespace outings {

/// A window named "place"; only a toast when nobody lives there whom the server knows.
void introducePlace(Handle<Group> parent, const PlaceRow& place);

} // namespace outings
