// Whether the name plates and bubbles of a hub leave the faces of its figures in view.
#pragma once

#include <string>
#include <vector>

namespace drive {

/// A line for each plate shown on a panorama that lies over the head of a person shown on it, its own or another's, and
/// for each bubble that lies over or all but on another's face: "plate of #laundry hides the face of #matchmaker".
std::vector<std::string> findHiddenFaces();

} // namespace drive
