// The squad contest of the capital's institutes: where it stands in time, and which band of rewards a place earns.
// The client and the server decide both alike.
#pragma once

#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

#include <optional>

namespace squadContest {

/// The institutes' contests, by activity type.
constexpr int firstType = 405, lastType = 407;

enum class Phase { notStarted = 0, forming = 1, contest = 2, claiming = 3, settling = 4 };

/// The forming stage runs `teamHours` from the start; then the contest to `aEnd`, the settling, the claims to
/// `shownUntil`. From `shownUntil` on it reads as not started again.
Phase phaseOf(const ActiveTimeDetail& schedule, Seconds teamHours, Seconds now);
/// When the squads are formed.
Seconds formingEnd(const ActiveTimeDetail& schedule, Seconds teamHours);
/// When the rank rewards may first be claimed: once the results have been counted, `computeTime` after the end.
Seconds claimOpensAt(const ActiveTimeDetail& schedule);

/// The band of a place, from 1, and what it pays: the last band that holds the place wins. None for no place.
std::optional<std::pair<int, Awards>> bandOf(const RankBands& bands, std::optional<int> place);

} // namespace squadContest
