/*
 * Works out what a servant can still raise, and at what price, from his own state and the tables.
 * Level and title both depend on getMaxLv; unlocking a halo checks each of its prerequisites with
 * isHaloComplete, which relies on getHaloLV and findHaloLevel. Only raiseHalo changes anything,
 * and it tests neither cap, price nor prerequisites, so those checks belong before the call.
 */
#include "rules/trainingRules.hpp"

#include "rules/haloRules.hpp"
#include "rules/outfitRules.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/bookExpRow.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/bookStrongPropRow.hpp"
#include "rules/tables/rows/servantHaloBaseRow.hpp"
#include "rules/tables/rows/servantHaloRow.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/servantLVRow.hpp"
#include "rules/tables/tableSet.hpp"

namespace {

// An upgradable halo is complete when its next level has no entry: with five levels configured,
// level 5 asks for 6 and finds none. A fixed one is complete when enough servants of its set are
// owned.
bool isHaloComplete(const TableSet& tables, const Holdings& holdings, const Servant& servant, int haloID)
{
    const auto& base = tables.row<ServantHaloBaseRow>(haloID);
    if (base.isUpgradable())
        return !findHaloLevel(tables, haloID, getHaloLV(servant, haloID) + 1);
    // `fOrUHalo` counts from 1, so it is checked against the list before 1 is taken off for the
    // index.
    if (base.fOrUHalo < 1 || base.fOrUHalo > std::ssize(fixedHalos()))
        return false;
    const FixedHalo& set = fixedHalos()[base.fOrUHalo - 1];
    // The set needs as many owned servants of its type as it has ratios.
    return set.servantType != 0 && getExistServantByType(tables, holdings, set.servantType).size() >= set.ratios.size();
}

} // namespace

Amount getLevelCost(const TableSet& tables, const Servant& servant, int levels)
{
    // The cap wins over the request: level 5 plus 10 with a cap of 12 sums the rows of levels 6 to
    // 12.
    const int goal = std::min(servant.lv + levels, getMaxLv(tables, servant));
    // Experience already gathered is credited. At the cap no row is added, and the result is just
    // this negative credit.
    Amount cost = -servant.exp;
    for (int level = servant.lv + 1; level <= goal; ++level)
        cost += tables.row<ServantLVRow>(level).exp;
    return cost;
}

const ServantHonorRow* getNextHonor(const TableSet& tables, const Servant& servant)
{
    return tables.find<ServantHonorRow>(servant.honorID + 1);
}

bool isCanUpHonnor(const TableSet& tables, const Holdings& holdings, const Servant& servant)
{
    const ServantHonorRow* next = getNextHonor(tables, servant);
    return next && servant.lv >= getMaxLv(tables, servant) &&
           std::ranges::all_of(next->needFormat,
                               [&](const AwardEntry& cost) { return holdings.getCurNumber(cost) >= cost.amount; });
}

bool isBookAtCap(const TableSet& tables, const Servant& servant, const Book& book)
{
    return book.bookLV >= getBookMaxLV(tables, servant) + getOutfitBookLV(tables, servant, book.bookID).value_or(0);
}

Amount getBookExpCost(const TableSet& tables, int bookID)
{
    return tables.row<BookExpRow>(tables.row<BookRow>(bookID).star).exp;
}

int getStrongBookProp(const TableSet& tables, int bookID)
{
    return tables.row<BookStrongPropRow>(static_cast<int>(tables.row<BookRow>(bookID).specialtyID)).propID;
}

std::optional<int> getScriptureProp(const TableSet& tables, int bookID)
{
    // The scriptures' ids run down as the stars go up.
    constexpr int idAndStars = 229;
    const int star = tables.row<BookRow>(bookID).star;
    // Two stars give 227, six stars 223.
    return star >= 2 && star <= 6 ? std::optional(idAndStars - star) : std::nullopt;
}

int getHaloLV(const Servant& servant, int haloID)
{
    const Halo* halo = servant.findHalo(haloID);
    return halo ? halo->haloLV : 0;
}

const HaloLevelRow* findHaloLevel(const TableSet& tables, int haloID, int level)
{
    const auto* row = tables.find<ServantHaloRow>(haloID);
    // Levels count from 1, the list from 0.
    return row && level >= 1 && level <= std::ssize(row->haloLVConfig) ? &row->haloLVConfig[level - 1] : nullptr;
}

bool isHaloUnlocked(const TableSet& tables, const Holdings& holdings, const Servant& servant, int haloID)
{
    // A halo without prerequisites is unlocked, as all_of holds for an empty list.
    return std::ranges::all_of(tables.row<ServantHaloBaseRow>(haloID).preFixHalo,
                               [&](int earlier) { return isHaloComplete(tables, holdings, servant, earlier); });
}

void raiseHalo(Servant& servant, int haloID)
{
    // A missing record counts as level 0, so the first raise creates it at 1.
    if (Halo* halo = servant.findHalo(haloID))
        ++halo->haloLV;
    else
        servant.halos.push_back({.haloID = haloID, .haloLV = 1});
}
