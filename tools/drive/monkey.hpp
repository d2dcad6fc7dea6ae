// Random play as the veteran. Every move is a line of a journey, so a failure can be played again.
#pragma once

#include "drive/script.hpp"

namespace drive {

struct MonkeyOptions {
    int steps = 0;
    std::uint64_t seed = 1;
    bool hasFaults = false;
    /// Whether it notes the lists on the stage after each move, as the shots do.
    bool notesLists = false;
};

/// Out of the game: the client has ended, or stands at the login or the server choice.
bool isOutOfGame(Playthrough& game);
/// In the mansion or on the city map with nothing open, or out of the game: where the monkey is never stuck.
bool isAtLarge(Playthrough& game);

/// On a failure it says why, prints the journey that repeats it, and gives false.
bool runMonkey(Script& script, const MonkeyOptions& options);

} // namespace drive
