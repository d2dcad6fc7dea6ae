// What the server says of a training or of restored vitality, and what that does to the heirs.
#pragma once

#include "rules/heir.hpp"
#include "rules/production.hpp"
#include "util/value.hpp"

#include <map>

namespace heirs {

struct VitalityRow {
    int childID = 0;
    Points vitality;

    /// The count stands at `position`, and its time after it.
    static VitalityRow from(int childID, const Value& row, int position);
    void apply() const;
};

struct TrainingRow : VitalityRow {
    int lv = 0;
    Amount exp = 0;
    Attributes attributes;

    static TrainingRow from(int childID, const Value& row);
};

/// What a training did to one heir.
struct Progress {
    int levels = 0;
    Attributes gained;
};

struct Training {
    /// By heir id; only those who took part.
    std::map<int, Progress> progress;
    bool isMiracle = false;
};

/// Writes the rows into the player's record.
Training applyTraining(const std::vector<TrainingRow>& rows, bool isMiracle);

} // namespace heirs
