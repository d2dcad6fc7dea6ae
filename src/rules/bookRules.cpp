/*
 * Turns a servant's books and skills into attribute sums, fractions and upgrade costs, all read
 * from the tables without changing the servant. A book's value goes through valueOf, which adds
 * the academy's levels to the book's own before it multiplies. getAcademyBonus builds the map of
 * those levels from the research level, and the caller passes it on to the book functions. The
 * "can" functions ask their cost function first and compare only when it returns a cost.
 */
#include "rules/bookRules.hpp"

#include "rules/tables/rows/academyLvRow.hpp"
#include "rules/tables/rows/bookExpRow.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/bookUpRatioRow.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/servantSkillRow.hpp"
#include "rules/tables/rows/specialtyRow.hpp"
#include "rules/tables/tableSet.hpp"

#include <fmt/format.h>

namespace {

// The academy's levels count like the book's own: level 10 with 2 added and aptitude 3 gives 36.
Amount valueOf(const BookRow& row, const Book& book, const AcademyBonus& academy)
{
    return (Amount{book.bookLV} + getHanlinBookLV(academy, book.bookID)) * row.aptitude;
}

bool isSpecialty(Attribute specialty)
{
    return std::ranges::find(allAttributes, specialty) != allAttributes.end();
}

// A skill that the servant lacks is worth 0, and its table row is then not looked up.
double valueOfOwnSkill(const TableSet& tables, const Servant& servant, int skillID)
{
    const auto skill = servant.skills.find(skillID);
    return skill == servant.skills.end() ? 0 : getSkillValue(tables, skillID, skill->second);
}

} // namespace

AcademyBonus getAcademyBonus(const TableSet& tables, int academyLv)
{
    AcademyBonus bonus;
    // A row counts once its level is reached, and adds one level to the book that its first reward
    // entry names; three reached rows for the same book give it 3. The check for an empty reward
    // must stay ahead of front().
    for (const AcademyLvRow& row : tables.table<AcademyLvRow>())
        if (row.academyLv <= academyLv && !row.rewardFormat.empty())
            ++bonus[row.rewardFormat.front().id];
    return bonus;
}

int getHanlinBookLV(const AcademyBonus& academy, int bookID)
{
    // Only books with a bonus have an entry, so an absent one means 0 levels.
    const auto found = academy.find(bookID);
    return found == academy.end() ? 0 : found->second;
}

Amount getBookAttr(const TableSet& tables, const Book& book, const AcademyBonus& academy)
{
    const auto* row = tables.find<BookRow>(book.bookID);
    return row ? valueOf(*row, book, academy) : 0;
}

Attributes getBookAttrs(const TableSet& tables, const std::vector<Book>& books, const AcademyBonus& academy)
{
    const auto rows = tables.table<BookRow>();
    Attributes sums;
    // A book without a row is passed over and adds to no attribute.
    for (const Book& book : books)
        if (const BookRow* row = rows.find(book.bookID))
            sums[row->specialtyID] += valueOf(*row, book, academy);
    return sums;
}

Amount getBookAbility(const TableSet& tables, const Book& book, const AcademyBonus& academy)
{
    const auto* row = tables.find<BookRow>(book.bookID);
    if (!row)
        return 0;
    // Star takes the place that aptitude has in valueOf: star 4 at level 10 with 2 academy levels
    // gives 40 + 8 = 48.
    const auto star = static_cast<Amount>(row->star);
    return star * book.bookLV + star * getHanlinBookLV(academy, book.bookID);
}

Attributes getBookAbilities(const TableSet& tables, const std::vector<Book>& books, const AcademyBonus& academy)
{
    const auto rows = tables.table<BookRow>();
    Attributes sums;
    // The specialty is checked before it serves as an index into the sums, so a value outside
    // allAttributes never reaches them.
    for (const Book& book : books)
        if (const BookRow* row = rows.find(book.bookID); row && isSpecialty(row->specialtyID))
            sums[row->specialtyID] += getBookAbility(tables, book, academy);
    return sums;
}

std::string getBookEffectInfo(const TableSet& tables, const Book& book, const AcademyBonus& academy)
{
    const auto& row = tables.row<BookRow>(book.bookID);
    return fmt::format("способности ({}) +{}", tables.row<SpecialtyRow>(static_cast<int>(row.specialtyID)).name,
                       valueOf(row, book, academy));
}

int getBookUpRatio(const TableSet& tables, int bookID)
{
    // The chance hangs on the book's star alone, so books of the same star share it whatever their
    // level.
    return tables.row<BookUpRatioRow>(tables.row<BookRow>(bookID).star).upRatio;
}

int getBookMaxLV(const TableSet& tables, const Servant& servant)
{
    return tables.row<ServantHonorRow>(servant.honorID).maxBookLV;
}

std::optional<Amount> getBookUpNeedExp(const TableSet& tables, const Servant& servant, const Book& book)
{
    // The comparison also covers a book already above the cap. Below the cap the cost follows from
    // the star and not from the level, so each further level of a book costs the same.
    if (book.bookLV >= getBookMaxLV(tables, servant))
        return std::nullopt;
    return tables.row<BookExpRow>(tables.row<BookRow>(book.bookID).star).exp;
}

bool canUpBookByExp(const TableSet& tables, const Servant& servant, const Book& book)
{
    // No cost means that the cap is reached, so this must be tested before the value is read.
    const auto cost = getBookUpNeedExp(tables, servant, book);
    return cost && servant.bookExp >= *cost;
}

double getSkillValue(const TableSet& tables, int skillID, int level)
{
    // The value grows in proportion to the level: level 4 is worth twice level 2, and level 0
    // nothing.
    return tables.row<ServantSkillRow>(skillID).initial / 100 * level;
}

std::optional<Amount> getSkillUpNeedExp(const TableSet& tables, int skillID, int level)
{
    const auto& costs = tables.row<ServantSkillRow>(skillID).expList;
    // The entry at index `level` pays for the step to level + 1. With three costs, levels 0 to 2
    // have a price and level 3 has none; the range check keeps the index inside the list.
    return level >= 0 && level < std::ssize(costs) ? std::optional(costs[level]) : std::nullopt;
}

bool canUpSkillByExp(const TableSet& tables, const Servant& servant, int skillID)
{
    const auto skill = servant.skills.find(skillID);
    // A skill that the servant lacks has no cost and so cannot be raised, however much experience
    // there is.
    const auto cost = skill == servant.skills.end() ? std::nullopt : getSkillUpNeedExp(tables, skillID, skill->second);
    return cost && servant.skillExp >= *cost;
}

double getCritRatio(const TableSet& tables, const Servant& servant)
{
    return valueOfOwnSkill(tables, servant, ServantSkill::critRatio);
}

double getCritAdd(const TableSet& tables, const Servant& servant)
{
    return valueOfOwnSkill(tables, servant, ServantSkill::critAdd);
}
