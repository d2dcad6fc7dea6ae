// The bands that the rankings of the digging and hunting events pay, as the reward panel lists them.
#pragma once

#include "gamelib/eventKit/rewardPanel.hpp"
#include "rules/tables/tableSet.hpp"

namespace eventPanels {

/// Across servers, for the group `areaID`: board 1 the personal ranking's bands, board 2 the servers'.
std::vector<eventKit::RewardBand> crossBands(const TableSet& tables, int areaID, int board);

/// On one server: board 1 the personal ranking's bands; board 2 the alliances', with the head's and the members'
/// awards.
template <class PersonalRow, class AllianceRow>
std::vector<eventKit::RewardBand> localBands(const TableSet& tables, int board)
{
    std::vector<eventKit::RewardBand> bands;
    if (board == 1)
        for (const PersonalRow& row : tables.table<PersonalRow>())
            bands.push_back({.minRank = row.minRank, .maxRank = row.maxRank, .sections = {row.rewardFormat}});
    else
        for (const AllianceRow& row : tables.table<AllianceRow>())
            bands.push_back({.minRank = row.minRank, .maxRank = row.maxRank, .sections = {row.head, row.members}});
    return bands;
}

/// The bands of a board: across servers those of the group `areaID`, on one server those of the twin's own rows.
template <class PersonalRow, class AllianceRow>
std::vector<eventKit::RewardBand> boardBands(const TableSet& tables, bool isCross, int areaID, int board)
{
    return isCross ? crossBands(tables, areaID, board) : localBands<PersonalRow, AllianceRow>(tables, board);
}

} // namespace eventPanels
