// The arena's pictures, and the pieces that its screens share.
#pragma once

#include "engine/display/group.hpp"

namespace ring {

/// Below "assets/ring/".
std::string artPath(std::string_view name, std::string_view ending = ".png");

/// A plate as wide as the name and 20 more.
Handle<Group> createNamePlate(Handle<Group> parent, const std::string& name, float x, float y);

} // namespace ring
