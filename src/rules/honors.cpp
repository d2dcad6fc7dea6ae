/*
 * Tells titles from robes, ranks titles and finds when a worn item runs out. Fixed id lists answer
 * most questions, and a table adds further robes. The validity check relies on getExpiry, which
 * counts from the time kept with the item in the holdings.
 */
#include "rules/honors.hpp"

#include "rules/tables/rows/multiClothRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/tableSet.hpp"

#include <algorithm>

namespace {

// The order is the rank that allHonors and getHonorIDSort give, so a new title belongs at its
// rank, not at the end.
constexpr std::array honors{633, 634, 635, 397, 565, 567, 566, 385, 386, 387, 799, 192, 194, 193, 62,  63,  65, 800,
                            391, 392, 393, 66,  270, 64,  388, 390, 389, 801, 68,  195, 196, 394, 395, 396, 67, 197};
constexpr std::array honorsWithSay{62,  63,  64,  65,  66,  192, 193, 194, 270, 385, 386, 387,
                                   391, 392, 393, 397, 565, 566, 567, 633, 634, 635, 799, 800};
constexpr std::array areaChatHonors{633, 634, 635, 397, 565};
constexpr std::array packagedRobes{84,  434, 435, 436, 437, 438, 439, 507, 508,
                                   509, 510, 511, 512, 571, 821, 841, 888, 976};

bool holds(std::span<const int> ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

std::span<const int> allHonors()
{
    return honors;
}

bool isHonor(int propID)
{
    return holds(honors, propID);
}

bool isRobe(const TableSet& tables, int propID)
{
    return holds(packagedRobes, propID) || tables.find<MultiClothRow>(propID);
}

int getHonorID(const TableSet& tables, int wornID)
{
    // Only robes are turned into 0; an id that is neither robe nor title comes back unchanged,
    // unlike in getClothID.
    return isRobe(tables, wornID) ? 0 : wornID;
}

int getClothID(const TableSet& tables, int wornID)
{
    return isHonor(wornID) || isRobe(tables, wornID) ? wornID : 0;
}

bool isHonorSay(int propID)
{
    return holds(honorsWithSay, propID);
}

bool isAreaChatHonor(int propID)
{
    return holds(areaChatHonors, propID);
}

std::vector<int> getHonorIDSort(std::vector<int> propIDs)
{
    // Sorts by place in the list, then by id. An unlisted id gets the end as its place, so 7, 634,
    // 5, 633 become 633, 634, 5, 7.
    std::ranges::sort(propIDs, {}, [](int id) { return std::pair(std::ranges::find(honors, id), id); });
    return propIDs;
}

std::optional<Seconds> getExpiry(const PropRow& row, const Holdings& holdings)
{
    constexpr Seconds day = 86400;
    if (!row.isExpired && row.expiredSeconds == 0)
        return std::nullopt;
    const auto held = holdings.props.find(row.propID);
    const Seconds getTime = held == holdings.props.end() ? 0 : held->second.getTime;
    // Rounds up to the next multiple of a day: 100000 + 86400 = 186400 lies in day 2, so the
    // expiry is 3 * 86400 = 259200. A sum exactly on a day's border still gains a full day.
    return ((getTime + row.expiredSeconds) / day + 1) * day;
}

bool isWornHonorValid(const TableSet& tables, const Holdings& holdings, Seconds now)
{
    const auto* row = tables.find<PropRow>(holdings.honorID);
    // Without a lifetime the expiry is taken as now, so the comparison holds. The second of expiry
    // itself still counts as valid.
    return row && row->status == PropStatus::wearable && now <= getExpiry(*row, holdings).value_or(now);
}
