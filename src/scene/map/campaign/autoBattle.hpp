// The button that has the server fight the rest of the chapter's waves, the countdown, and the claiming of the result.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/campaign/fightViewModel.hpp"

namespace campaign {

class AutoBattle : public Group {
public:
    /// The result opens in `screen`. `onChanged` redraws the map, and this control with it.
    AutoBattle(FightViewModel& model, Handle<Group> screen, Callback<> onChanged);

private:
    void offer();
    void showRunning();
    void claim();

    FightViewModel& model;
    Handle<Group> screen;
    Callback<> onChanged;
};

} // namespace campaign
