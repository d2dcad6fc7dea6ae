// One line of the round page: a round of the war, or the truce between the qualifiers and the playoff.
#pragma once

#include "engine/display/group.hpp"
#include "scene/active/war/warViewModel.hpp"

class Text;

namespace war {

class RoundPage;

class RoundRow : public Group {
public:
    RoundRow(WarViewModel& model, RoundPage& page, RoundTip tip);

    /// The row's content anew, from the fight list and the clock.
    void refresh();
    /// Once a second: the countdown, and the round's lock and result as they come.
    void tick();

private:
    void addOwnSide(const FightRow& row, Color label, Color value, bool isBare);
    void addOpponent(const FightRow& row, Color label, Color value, bool showsStatistics);
    void addButton(std::string label, Callback<> action);
    void addPointsButton(const FightRow& row);
    void middleLine(std::string text, Color color);
    void dispatch();
    void watch(const FightRow& row);
    void claim(const FightRow& row);
    int stageLevel() const;

    WarViewModel& model;
    RoundPage& page;
    RoundTip tip;
    Seconds start = 0;
    Handle<Group> content;
    Handle<Text> countdownLabel, countdownValue;
    bool isLockDrawn = false;
};

} // namespace war
