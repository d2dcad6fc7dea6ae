// The own alliance's rounds through the whole war: one row per line of the schedule, with both sides, the countdown
// to the battle and to its result, the result, and what the player may do for the round: dispatch, watch, or take
// its points. Above them, how far the alliance has come.
#pragma once

#include "engine/display/group.hpp"
#include "scene/active/war/warViewModel.hpp"

class ScrollView;

namespace war {

class RoundRow;

class RoundPage : public Group {
public:
    /// `onClose` runs once the page is gone.
    RoundPage(WarViewModel& model, Callback<> onClose);

    void refreshHeader();
    /// Every row anew.
    void refreshRows();
    const RankTip& tip() const { return rankTip; }
    int settled() const { return roundMarks.counted; }
    int phase() const { return pagePhase; }
    /// The kind of battle record asked for, fixed when the page opens.
    int recordType() const { return warType; }
    /// Asks for the fight list at most once at a time, then redraws the header and the rows.
    void fetchResults();

private:
    void tick();
    void firstScroll();

    WarViewModel& model;
    Handle<Group> header;
    Handle<ScrollView> list;
    std::vector<Handle<RoundRow>> rows;
    RankTip rankTip;
    RoundMarks roundMarks;
    int pagePhase = 0;
    int warType = 1;
    bool isFetching = false;
};

} // namespace war
