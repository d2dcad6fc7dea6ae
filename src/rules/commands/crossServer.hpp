// The fields that the requests to a group of servers share, named once for every definition that carries them.
#pragma once

#include "rules/command.hpp"

namespace commandFields {

/// The group that a request goes to, and the player's own server.
inline constexpr FieldList crossServerArea = "areaID? areaType?";
/// The group's and the player's: what a group's screens that know no event by its type send.
inline constexpr FieldList crossServerGroupFields = "areaID? areaType? userID?";
/// Those and the event's type: what the war's, the ranks' and the squads' requests carry.
inline constexpr FieldList crossServerFields = "areaID? areaType? rankType? userID?";

} // namespace commandFields
