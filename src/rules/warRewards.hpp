// What client and server agree on about the alliance war's rank rewards: which places earn one, and what a band pays
// the alliance's head and its other members.
#pragma once

#include "rules/tables/rows/warRows.hpp"

#include <optional>
#include <string_view>

class TableSet;

namespace war {

/// 1 the qualifier ranking, 2 the final one.
enum class RewardKind { qualifier = 1, final = 2 };

/// The bands of that kind, in table order; none without its row.
std::vector<WarAwardBand> bandsOf(const TableSet& tables, RewardKind kind);
/// The lowest place that still earns a reward: the greatest `max` of the bands, 0 without any.
int lowestRewarded(const std::vector<WarAwardBand>& bands);
/// A place as the server sends it: a number, or "10000+" while unranked. Nothing for 0 and for any text.
std::optional<int> placeFrom(std::string_view rank);
/// Whether that place earns a reward of these bands.
bool isInBand(std::string_view rank, const std::vector<WarAwardBand>& bands);
/// What the band that holds the place pays a member at that position (1 the head); nothing outside the bands.
Awards rewardFor(const std::vector<WarAwardBand>& bands, int place, int position);

} // namespace war
