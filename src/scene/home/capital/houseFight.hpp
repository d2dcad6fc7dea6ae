// The confrontation of a residence plunder: the two officials meet, exchange four lines, clash, and the loser flies
// off.
#pragma once

#include "scene/home/capital/battlefieldView.hpp"

namespace capital {

struct DialogueLine {
    std::string content;
    Color color;
};

/// 1 an even win, 2 a win by title, 3 a win by office, 4 a loss.
int isWinState(const BattlefieldViewModel& model, const HolderRecord& holder);
std::vector<DialogueLine> getDialogue(const BattlefieldViewModel& model, int kind, const HolderRecord& holder);

class HouseFight : public Group {
public:
    HouseFight(BattlefieldView& view, HolderRecord holder, Callback<> onComplete);

private:
    void clash();
    void lunge();
    void showResult();

    BattlefieldView& view;
    HolderRecord holder;
    Callback<> onComplete;
    Handle<Group> theirs, ours;
};

} // namespace capital
