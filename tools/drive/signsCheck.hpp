// Whether the name plates and bubbles of a hub stay with their figures, and in sight.
#pragma once

#include <string>
#include <vector>

namespace drive {

/// A line for each plate or bubble of a panorama that is hidden, covered by what stands over the panorama, away from
/// its figure or over another's, and for each bubble whose tail is not over its speaker: "plate of #laundry lies
/// across #matchmaker"; for each person wholly on the stage whose head lies under what stands over the panorama:
/// "#inLaws stands with his head under #activityButton"; and for each person in view with news and no bubble, though a
/// place for it stands free: "#inLaws has news and no bubble". Nothing while a popup covers the panorama; a plate or
/// bubble that gives way to a lesson or a prompt is not hidden.
std::vector<std::string> findStraySigns();

} // namespace drive
