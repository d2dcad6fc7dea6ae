// Whether the name plates of a hub leave the faces of its figures in view.
#pragma once

#include <string>
#include <vector>

namespace drive {

/// A line for each plate shown on a panorama that lies over the head of a person shown on it, its own or another's:
/// "plate of #laundry hides the face of #matchmaker".
std::vector<std::string> findHiddenFaces();

} // namespace drive
