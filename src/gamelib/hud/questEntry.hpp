// The parameters with which the main quest opens the screen where it is done: `params<QuestEntry>()`.
#pragma once

struct QuestEntry {
    /// The screen should point the quest's subject out.
    bool isLight = false;
    /// Whose page to open at once; 0 for nobody's.
    int servantID = 0;
    int wifeID = 0;
};
