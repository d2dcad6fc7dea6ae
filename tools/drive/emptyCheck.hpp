// Whether every list on the stage shows something: its rows, or a line inside it that says it has none, or a line that
// it names.
#pragma once

#include <string>
#include <vector>

namespace drive {

/// A line for each list shown on the stage, in any layer, that holds no row and no text within its window, unless it
/// declares with `emptySaidBy` that it may: "empty list #name says nothing".
std::vector<std::string> findEmptyLists();

} // namespace drive
