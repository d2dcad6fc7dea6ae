// The arena's characters turned toward the middle of the stage.
#pragma once

#include "engine/display/group.hpp"

namespace ring {

/// Where a figure stands: "l" left, "r" right, "c" neither.
enum class Stand { left, right, centre };

/// Where the picture of a character looks; nothing for an id that the table lacks.
std::optional<Stand> facingOf(int kind, int id);

struct DirectionRole {
    Handle<Group> parent;
    /// 1 advisers, 2 wives.
    int kind = 1;
    int id = 1;
    Stand directionNow = Stand::centre;
    float scaleX = 1, scaleY = 1;
    int skinID = 0;
    float x = 0, y = 0;
};

/// A new group holding the full figure, mirrored when it stands on the side that it looks to.
Handle<Group> getDirectionRole(const DirectionRole& options);

} // namespace ring
