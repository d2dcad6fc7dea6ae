// One line of the worship page: a round of the worshipped alliance, with its opponent, what its win earns, the
// countdowns and, once it is settled, its replay or the claim of its points; the truce; or a round it has not reached.
#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"
#include "scene/active/war/warViewModel.hpp"

namespace war {

class WorshipPage;

constexpr float worshipRowHeight = 210;

class WorshipRow : public Group {
public:
    /// `number` is its place in the round list, from 1.
    WorshipRow(WarViewModel& model, WorshipPage& page, RoundTip tip, int number, float width);

    void refresh();
    /// Once a second: the countdown.
    void tick();
    int number() const { return place; }

private:
    void addLines(const std::vector<TextRun>& opponent, const std::optional<std::string>& reward);
    void addRound(const AdmireRound& round, Seconds now);
    void addBeyond();
    void replay(const AdmireRound& round);
    void claim(const AdmireRound& round);

    WarViewModel& model;
    WorshipPage& page;
    RoundTip tip;
    int place = 0;
    float width = 0;
    Handle<Group> content;
    Handle<Text> countdownLabel, countdownValue;
};

} // namespace war
