// What the main quest tells the screen where it is done: `model().questEntry()`.
#pragma once

struct QuestEntry {
    /// The screen should point the quest's subject out.
    bool isLight = false;
    /// Whose page to open at once; 0 for nobody's.
    int servantID = 0;
    int wifeID = 0;
};
