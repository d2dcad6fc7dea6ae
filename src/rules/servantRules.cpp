/*
 * Derives a servant's attributes, fight value and sort order from his level, books, props, halos
 * and the player's spouses. The constructor collects what does not differ between servants: the
 * academy's bonus, the spouses' bonuses and the number owned of each type. Each attribute then
 * goes through partsOf, which builds a base from level, books and fruits and takes halos and
 * spouses as shares of it. Fight value, player totals and sorting are built on that result. The
 * tables and holdings are held by reference, so both must outlive the object.
 */
#include "rules/servantRules.hpp"

#include "rules/haloRules.hpp"
#include "rules/tables/rows/servantHaloBaseRow.hpp"
#include "rules/tables/rows/servantHaloRow.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/servantPropRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/tableSet.hpp"

#include <algorithm>
#include <cmath>

namespace {

// An id without a row counts as type 0.
int typeOf(const TableSet& tables, int servantID)
{
    const auto* row = tables.find<ServantRow>(servantID);
    return row ? row->servantType : 0;
}

} // namespace

Servant newServant(const TableSet& tables, int servantID)
{
    const auto& row = tables.row<ServantRow>(servantID);
    Servant servant{.servantID = servantID};
    for (const auto& group : row.books)
        for (const int bookID : group)
            servant.books.push_back({.bookID = bookID});
    for (const StartingSkill& skill : row.skills)
        servant.skills[skill.skillID] = skill.skillLV;
    // A halo without a base row starts at level 0, which raisedHaloBonus counts as nothing.
    for (const int haloID : row.halo) {
        const auto* base = tables.find<ServantHaloBaseRow>(haloID);
        servant.halos.push_back({.haloID = haloID, .haloLV = base ? base->lv : 0});
    }
    return servant;
}

int getMaxLv(const TableSet& tables, const Servant& servant)
{
    return tables.row<ServantHonorRow>(servant.honorID).maxServantLV;
}

std::vector<int> getExistServantByType(const TableSet& tables, const Holdings& holdings, int servantType)
{
    std::vector<int> ids;
    for (const auto& [id, servant] : holdings.servants)
        if (typeOf(tables, id) == servantType)
            ids.push_back(id);
    return ids;
}

// The bonuses and the counts by type are fixed here, while the servants are still read through the
// reference. A servant added to the holdings later would enter getPlayerAttrs but not the counts
// that scale the fixed halos, so a new object is needed after a change.
ServantStats::ServantStats(const TableSet& tables, const Holdings& holdings)
    : academy(getAcademyBonus(tables, holdings.academyLv)),
      tables(tables),
      holdings(holdings),
      wifeBonuses(getWifeBonuses(tables, holdings.wives))
{
    for (const auto& [id, servant] : holdings.servants)
        ++ownedByType[typeOf(tables, id)];
}

AttributeParts ServantStats::getAttrParts(const Servant& servant, Attribute attribute) const
{
    return partsOf(servant, attribute, getBookAttrs(servant)[attribute]);
}

// The books are summed once for the whole set; calling getAttrParts for each attribute would sum
// them again each time.
Attributes ServantStats::getAttrs(const Servant& servant) const
{
    const Attributes books = getBookAttrs(servant);
    Attributes values;
    for (const Attribute attribute : allAttributes)
        values[attribute] = partsOf(servant, attribute, books[attribute]).value;
    return values;
}

Amount ServantStats::getFightValue(const Servant& servant, double stateBonus) const
{
    const Amount books = getBookAttrs(servant)[Attribute::force];
    // The force of the books counts once per soldier, the full force attribute once. With 1000
    // soldiers, books of 3 and a force of 500 this is 3500, and a state bonus of 0.5 makes it
    // 5250.
    const Amount value = servant.getSoldier() * books + partsOf(servant, Attribute::force, books).value;
    return static_cast<Amount>(std::floor(static_cast<double>(value) * (1 + stateBonus)));
}

Attributes ServantStats::getPlayerAttrs() const
{
    Attributes sum = holdings.getChildAttr();
    for (const auto& [id, servant] : holdings.servants)
        sum += getAttrs(servant);
    return sum;
}

void ServantStats::sortServant(std::vector<int>& servantIDs, ServantOrder order) const
{
    // The range test relies on the order of the enumerators: a new order must stand between
    // totalAttr and charm, or the list is left as it was.
    if (order < ServantOrder::totalAttr || order > ServantOrder::charm)
        return;
    // Each key costs a full calculation, so it is worked out once per id and not in every
    // comparison. An id that is not owned makes `at` throw before the list is touched.
    std::map<int, Amount> keys;
    for (const int id : servantIDs)
        keys[id] = sortKey(holdings.servants.at(id), order);
    // Negating the key puts the greatest first while ids still ascend: keys of 50 for id 7, 50 for
    // id 3 and 80 for id 9 give 9, 3, 7.
    std::ranges::sort(servantIDs, {}, [&](int id) { return std::pair(-keys.at(id), id); });
}

AttributeParts ServantStats::partsOf(const Servant& servant, Attribute attribute, Amount bookValue) const
{
    const double level = servant.lv;
    const auto books = static_cast<double>(bookValue);
    const Amount fruits = fruitBonus(servant, attribute);
    // At level 1 the first term is zero and each book point gives 10. At level 10 with books of 5
    // and fruits of 30 it is 54 × 5 × 0.2 + 50 + 30 = 134.
    const double base = (level - 1) * (level + 2) / 2 * books * 0.2 + books * 10 + static_cast<double>(fruits);

    // Halos and spouses all take their share of the same base, fruits included, so their bonuses
    // add up and do not compound.
    const double fixedHalo = fixedHaloBonus(servant, attribute, base);
    const double raisedHalos = raisedHaloBonus(servant, attribute, base);
    double wives = 0;
    // The percentage is in whole points: on a base of 134, a flat 10 and 5 percent give 10 + 6.7 =
    // 16.7.
    if (const auto bonus = wifeBonuses.find(servant.servantID); bonus != wifeBonuses.end())
        wives = bonus->second.flat[attribute] + base * bonus->second.percent[attribute] / 100;

    // Rounding down happens once, on the whole sum, so the fractional parts may add up to slightly
    // more than `value`. What the level adds is counted under the books.
    return {.value = static_cast<Amount>(std::floor(base + fixedHalo + raisedHalos + wives)),
            .fromBooks = base - static_cast<double>(fruits),
            .fromFruits = fruits,
            .fromWives = wives,
            .fromHalos = fixedHalo + raisedHalos};
}

Amount ServantStats::fruitBonus(const Servant& servant, Attribute attribute) const
{
    Amount sum = 0;
    for (const auto& [propID, count] : servant.props)
        if (const auto* fruit = tables.find<ServantPropRow>(propID); fruit && fruit->specialtyID == attribute)
            sum += count * fruit->value;
    return sum;
}

double ServantStats::fixedHaloBonus(const Servant& servant, Attribute attribute, double baseValue) const
{
    if (!holdings.isOpenServantHonor)
        return 0;
    const FixedHalo* halo = findFixedHalo(servant.servantID, typeOf(tables, servant.servantID));
    if (!halo || std::ranges::count(halo->attributes, attribute) == 0)
        return 0;
    // A halo of type 0 depends on no count and uses its first ratio. Another grows with the owned
    // servants of its type: with five of them it reads ratioAt(5).
    if (halo->servantType == 0)
        return baseValue * halo->ratioAt(1);
    const auto owned = ownedByType.find(halo->servantType);
    return owned == ownedByType.end() ? 0 : baseValue * halo->ratioAt(owned->second);
}

double ServantStats::raisedHaloBonus(const Servant& servant, Attribute attribute, double baseValue) const
{
    if (!holdings.isOpenServantIntensify)
        return 0;
    double sum = 0;
    for (const Halo& halo : servant.halos) {
        const auto* row = tables.find<ServantHaloRow>(halo.haloID);
        // Levels count from 1 and the list from 0, so level 3 reads entry 2. A level of 0 or past
        // the list adds nothing.
        if (row && halo.haloLV >= 1 && halo.haloLV <= std::ssize(row->haloLVConfig))
            sum += getHaloBonus(row->haloLVConfig[halo.haloLV - 1].effectFormat, attribute, baseValue);
    }
    return sum;
}

Amount ServantStats::sortKey(const Servant& servant, ServantOrder order) const
{
    switch (order) {
    case ServantOrder::none: break;
    case ServantOrder::totalAttr: return getTotalAttr(servant);
    case ServantOrder::books: return getBookAttrs(servant).total();
    case ServantOrder::force: return getAttrParts(servant, Attribute::force).value;
    case ServantOrder::brains: return getAttrParts(servant, Attribute::brains).value;
    case ServantOrder::political: return getAttrParts(servant, Attribute::political).value;
    case ServantOrder::charm: return getAttrParts(servant, Attribute::charm).value;
    }
    // `none` ends here, though sortServant has already turned it away.
    return 0;
}
