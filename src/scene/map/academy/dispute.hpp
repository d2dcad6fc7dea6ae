// The officials' dispute over a seat: who may start one, and what is said in it. The server decides who wins.
#pragma once

#include "rules/academyRules.hpp"
#include "scene/map/academy/rows.hpp"

namespace academy {

Rule currentRule();

/// All empty for a title that the academy does not rank.
struct HonorInfo {
    std::string name;
    int level = 0;
};
HonorInfo getHonorInfo(int honorID);

struct Disputant {
    std::string nickName;
    int officeLV = 0;
    HonorInfo title;

    static Disputant of(const AcademySeatRow& seat);
};

bool mayChallenge(const Disputant& player, const Disputant& holder, Rule rule);

enum class DisputeType { wonByHonours = 1, wonByOffice, lost, wonByTitle, wonAmongTitled, lostAmongTitled };
DisputeType getVictorydefeat(RobResult result, const Disputant& player, const Disputant& holder, Rule rule);
bool isWon(DisputeType type);
std::string explanationOf(DisputeType type);

struct DialogueLine {
    std::string text;
    /// Otherwise it is the holder's.
    bool isPlayers = false;
};
/// The player and the holder speak twice each, in turn; the last line names the winner.
std::vector<DialogueLine> getDialogue(DisputeType type, const Disputant& player, const Disputant& holder);

} // namespace academy
