// What a player would find wrong with what rises and fades over a screen, caught at the moment of a shot: the gains
// that fly up from what was collected or claimed, and the toasts. The layout check reads only what stands still.
#pragma once

#include <string>
#include <vector>

namespace drive {

/// A gain or a toast seen now, at least this opaque, is read by the player; a fainter one is coming or going.
constexpr float noticeOpacity = 0.5f;
/// One that changes this share of a face's pixels, or of a speaker's bubble's, hides it.
constexpr float hiddenByNotice = 0.2f;

/// A line for each gain or toast in view that leaves the stage or is cut by what holds it, lies over a face or a
/// speaker's bubble, sets its letters on another text with no plate of its own between them, or lies on another gain
/// or toast: "the gain \"+71\" lies over the gain \"+71\"".
std::vector<std::string> findMovingFaults();

} // namespace drive
