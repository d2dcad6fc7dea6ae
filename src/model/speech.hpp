// What servants, wives and heirs say, and the names of their voices.
#pragma once

#include <string>
#include <vector>

struct Child;

/// One servant's battle cries, never the same twice in a row.
class BattleCries {
public:
    explicit BattleCries(int servantID);

    std::string getRandomChat();

private:
    std::vector<std::string> lines;
    int lastIndex = -1;
};

/// The line of a struck servant, never the same twice in a row: `lastHurt` is the one given last, from 1, or 0.
std::string pickHurtLine(int& lastHurt);

/// A wife's lines; one who has none borrows those of another.
std::vector<std::string> getAllSpeackText(int wifeID);
/// The first of them.
std::string getSpaeckText(int wifeID);
/// What an heir says to the player, its father or its mother.
std::string getHeirSpeech(int childID);

// The names of the sound effects.
std::string wifeSoundName(int wifeID);
std::string heirSoundName(const Child& heir);
