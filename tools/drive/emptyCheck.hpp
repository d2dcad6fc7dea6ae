// Whether every list on the stage shows something: its rows, or a line inside it that says it has none, or a line that
// it names.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace drive {

/// The lists the check has read, by name, and whether it found each with rows, without, or both at different times.
struct ListsSeen {
    struct Seen {
        bool withRows = false;
        bool empty = false;
    };
    std::map<std::string, Seen> byName;

    /// A line for each: "#name rows", "#name empty" or "#name rows empty".
    std::string describe() const;
};

/// A line for each list shown on the stage, in any layer, that holds no row and no text within its window, unless it
/// declares with `emptySaidBy` that it may: "empty list #name says nothing". Each list read is noted in `seen`.
std::vector<std::string> findEmptyLists(ListsSeen* seen = nullptr);

} // namespace drive
