// What client and server agree on about a cross-server rank event: its kind, its phases and its reward bands.
#pragma once

#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

class TableSet;

namespace crossServer {

/// The row of `activeTime` that holds the schedules.
constexpr int scheduleGroup = 9;

/// What must grow. The numbers are the last digit of the activity types.
enum class Measure { none, influence, intimacy, tribunal, abilities };
/// `none` for an event that is no rank contest of servers.
Measure measureOf(int activeType);
/// Two servers meet; in the other contests many do.
bool isDuel(int activeType);
/// The contests that the `_GC` commands serve, and that are settled before they pay.
bool newActivity(int activeType);

enum class Phase { hidden = 1, announced, running, results, over };
Phase checkTime(Seconds now, const ActiveTimeDetail& schedule);
Seconds claimOpensAt(const ActiveTimeDetail& schedule);
bool isInClaimWindow(Seconds now, const ActiveTimeDetail& schedule);

enum class AwardType { server = 1, personal };

/// Of two bands that hold the place, the later one; null when none does.
const RankBand* findBand(const RankBands& rankDetail, int place);

// For an event that the tables lack, these give nothing, 0 and no bands.
std::optional<ActiveTimeDetail> getRankActiveConfig(const TableSet& tables, int activeType);
int areaIDOf(const TableSet& tables, int activeType);
RankBands getRankActiveAwardConfig(const TableSet& tables, int activeType, AwardType awardType);

} // namespace crossServer
