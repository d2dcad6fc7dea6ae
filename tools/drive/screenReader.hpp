// What a player could see and touch on the stage.
#pragma once

#include "engine/display/group.hpp"

#include <optional>

namespace drive {

/// What a journey points at: a text, or a path of names such as "coins/collect".
struct Target {
    bool isName = false;
    std::string words;

    std::string describe() const { return isName ? '#' + words : '"' + words + '"'; }
};

/// The shown objects that match, topmost first. A text matches in part, and whole matches come first.
std::vector<Handle<DisplayObject>> findAll(const Target& target);
/// What takes touches in the topmost modal layer, its mask included.
std::vector<Handle<DisplayObject>> topmostControls();
/// A point of `object` that is on the stage and under nothing that takes touches.
std::optional<Point> uncoveredPoint(const DisplayObject& object);
/// The same, after scrolling a list to it if need be.
std::optional<Point> reach(Handle<DisplayObject> object);

/// A shown text as a journey writes it: a no-break space reads as a blank.
std::string plainText(std::string_view text);
/// From the back to the front; `isPlain`, each as `plainText` gives it.
std::vector<std::string> textsIn(Handle<DisplayObject> root, bool isPlain = true);
/// The names of the control that shows `object` and of the panels around it, outermost first: "#list/boss3".
std::string controlOf(const DisplayObject& object);
/// The visible tree, a line for each object that has a name, a text or a picture.
std::string dumpTree();

} // namespace drive
