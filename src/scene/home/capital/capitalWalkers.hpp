// The small figures that live on the capital's map: patrols, court figures and servants walking to and fro along
// their row, sweepers and guards standing at their work. They go with their row.
#pragma once

#include "engine/display/group.hpp"
#include "rules/capitalRules.hpp"

#include <optional>

namespace capital {

/// Figures of one sheet under "battlefield/" walking one after another: they walk to `xMove`, turn, walk to `xMove2`,
/// turn again, and so on while their group stands, all at one speed.
struct WalkerOptions {
    Handle<Group> group;
    int num = 1;
    std::string_view name;
    /// Figure i, from 1, starts at `xInitial` + i × `xSpace`.
    float xInitial = 0, yInitial = 0;
    float xSpace = 0;
    /// Of the first figure's first leg.
    Millis walkTime = 10000;
    float xMove = 0;
    /// By default where the last figure started.
    std::optional<float> xMove2;
    float scale = 1;
};
void createWalkers(const WalkerOptions& options);

/// The figures of a map row of `kind`, by the row's number and its zone (numbered from the top of each map).
void addRowFigures(Handle<Group> row, Kind kind, int zone, int number);

} // namespace capital
