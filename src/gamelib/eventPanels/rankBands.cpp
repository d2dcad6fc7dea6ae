/*
 * Turns the rank rows stored under one group into the reward panel's bands, one per row in table
 * order and with a single section each; a group without a row gives an empty list.
 */
#include "gamelib/eventPanels/rankBands.hpp"

#include "rules/tables/rows/multiAreaRows.hpp"

namespace eventPanels {
namespace {

std::vector<eventKit::RewardBand> bandsFrom(const RankBands& rows)
{
    std::vector<eventKit::RewardBand> bands;
    for (const RankBand& row : rows)
        bands.push_back({.minRank = row.min, .maxRank = row.max, .sections = {row.rewardFormat}});
    return bands;
}

} // namespace

std::vector<eventKit::RewardBand> crossBands(const TableSet& tables, int areaID, int board)
{
    // Any board other than 1 falls through to the servers' table.
    if (board == 1) {
        const auto* row = tables.find<MultiPerRankAwardRow>(areaID);
        return row ? bandsFrom(row->rankDetail) : std::vector<eventKit::RewardBand>{};
    }
    const auto* row = tables.find<MultiAreaRankAwardRow>(areaID);
    return row ? bandsFrom(row->rankDetail) : std::vector<eventKit::RewardBand>{};
}

} // namespace eventPanels
