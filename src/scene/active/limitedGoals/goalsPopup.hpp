// One limited-time goal activity: a card for each goal with the progress towards it and its claim, and the ranking.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/active/limitedGoals/limitAwardViewModel.hpp"

namespace limitedGoals {

class GoalsPopup : public WindowPopup {
public:
    GoalsPopup(LimitAwardViewModel& model, const Activity& activity);

private:
    void addCard(Handle<Group> row, int index);
    void openRanking();

    LimitAwardViewModel& model;
    Activity activity;
};

} // namespace limitedGoals
