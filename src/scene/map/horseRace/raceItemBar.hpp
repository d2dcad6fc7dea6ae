// The bar of a run: the three speeds, and the four speed items with their counts and their two countdowns.
#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"
#include "rules/raceRun.hpp"

namespace horseRace {

class RaceItemBar : public Group {
public:
    RaceItemBar(const race::RaceRun& run, Callback<int> onUse);

    void refresh();

private:
    struct Slot {
        Handle<Group> icon;
        Handle<Text> count;
        Handle<Text> effect;
        Handle<Text> cooldown;
    };

    const race::RaceRun& run;
    std::vector<Slot> slots;
    Handle<Text> present;
    Handle<Text> initial;
    Handle<Text> bonus;
};

} // namespace horseRace
