// What a row of the war's rounds does alike on every page: the replay of its battle, or the round's result where
// there was no battle, and the points of a won round rising from its button.
#pragma once

#include "engine/display/group.hpp"
#include "scene/active/war/warViewModel.hpp"

namespace war {

struct WatchedRound {
    /// The round's line.
    RoundTip tip;
    int matchID = 0;
    /// 1 won, -1 lost, for the alliance drawn on the left.
    int result = 0;
    bool isBye = false;
    /// The alliance drawn on the left, where it is not the own.
    int shownFirst = 0;
};

/// Over `page`: the battle's replay, on its result when it has been watched on this device, or the round's result.
void watchRound(Handle<Group> page, WarViewModel& model, const WatchedRound& round);

struct RisingPoints {
    std::string text;
    Color color;
    /// In the row.
    Point at;
    /// Of the mask that keeps touches off the page meanwhile.
    float maskAlpha = 0;
};
/// The points of a claim rise in `row` while `page` takes no touches; then `then` runs.
void risePoints(Handle<Group> row, Handle<Group> page, RisingPoints points, Callback<> then);

/// "points": the golden button of a won round's points, with its red dot when `hasDot`.
void addPointsButton(Handle<Group> parent, Point at, float width, bool hasDot, Callback<> onClaim);

} // namespace war
