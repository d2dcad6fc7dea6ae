#include "rules/allianceRules.hpp"

#include "rules/tables/tableSet.hpp"

namespace allianceRules {
namespace {

constexpr Seconds day = 86400;
/// The boss rests in the last hour of the day and in the first 3200 seconds of the next.
constexpr Seconds restBeforeMidnight = 3600;
constexpr Seconds wakingWindow = 83200;

} // namespace

AlliancePositionRow rightsOf(const TableSet& tables, int position)
{
    const AlliancePositionRow* row = tables.table<AlliancePositionRow>().find(position);
    return row ? *row : AlliancePositionRow{.id = position};
}

bool mayAppoint(const TableSet& tables, int own, int from, int to)
{
    if (!rightsOf(tables, own).isChangeInfo || from <= own || to <= own || from == to)
        return false;
    return to >= static_cast<int>(Position::deputy) && to <= lowestPosition;
}

bool mayExpel(const TableSet& tables, int own, int target)
{
    return rightsOf(tables, own).isChangeInfo && target > own;
}

bool isBossWakingHour(Seconds now)
{
    // The end of the day is the next multiple of a day above now, so that midnight itself starts a new day.
    const Seconds end = (now / day + 1) * day;
    return now <= end - restBeforeMidnight && now >= end - wakingWindow;
}

Seconds bossEscapeAt(Seconds now)
{
    return (now / day + 1) * day - bossEscapeLead;
}

int topLevel(const TableSet& tables)
{
    return static_cast<int>(tables.table<AllianceRow>().rows().size());
}

std::optional<Amount> nextLevelExp(const TableSet& tables, int lv)
{
    const AllianceRow* next = tables.table<AllianceRow>().find(lv + 1);
    return next ? std::optional(next->exp) : std::nullopt;
}

} // namespace allianceRules
