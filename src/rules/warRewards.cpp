/*
 * Decides what a place in the alliance war's ranking earns. bandsOf reads the bands of one
 * ranking, and the other functions work on that list or on the rank's text without touching the
 * tables.
 */
#include "rules/warRewards.hpp"

#include "rules/tables/tableSet.hpp"

#include <algorithm>
#include <charconv>

namespace war {

std::vector<WarAwardBand> bandsOf(const TableSet& tables, RewardKind kind)
{
    const WarAllianceAwardRow* row = tables.table<WarAllianceAwardRow>().find(static_cast<int>(kind));
    return row ? row->reward1 : std::vector<WarAwardBand>{};
}

int lowestRewarded(const std::vector<WarAwardBand>& bands)
{
    // Without bands this stays 0, which no place passes, since placeFrom yields only positive
    // numbers.
    int lowest = 0;
    for (const WarAwardBand& band : bands)
        lowest = std::max(lowest, band.max);
    return lowest;
}

std::optional<int> placeFrom(std::string_view rank)
{
    int place = 0;
    const auto [end, error] = std::from_chars(rank.data(), rank.data() + rank.size(), place);
    // The whole text must be a number: "10000+" parses as 10000 but stops at the plus sign, so it
    // is refused.
    if (error != std::errc() || end != rank.data() + rank.size() || place <= 0)
        return std::nullopt;
    return place;
}

bool isInBand(std::string_view rank, const std::vector<WarAwardBand>& bands)
{
    const std::optional<int> place = placeFrom(rank);
    return place && *place <= lowestRewarded(bands);
}

Awards rewardFor(const std::vector<WarAwardBand>& bands, int place, int position)
{
    // Both ends belong to the band; where bands overlap, the first in order pays.
    const auto band =
        std::ranges::find_if(bands, [&](const WarAwardBand& it) { return it.min <= place && place <= it.max; });
    if (band == bands.end() || band->reward2.empty())
        return {};
    // The head takes the first entry; everyone else the second, or the first where the band has one alone.
    const bool isHead = position == 1;
    const auto entry = std::ranges::find_if(
        band->reward2, [&](const WarBandReward& it) { return isHead ? it.position == 1 : it.position != 1; });
    // The fallback also serves a head whose band has no entry for position 1.
    return entry == band->reward2.end() ? band->reward2.front().reward : entry->reward;
}

} // namespace war
