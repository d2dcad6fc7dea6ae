/*
 * Reads the recipes of two tables with the same columns and turns them into the lists that the bag
 * and the hall of outfits offer. The product's kind divides them: outfits go to the hall's list,
 * everything else to the bag's. A separate calculation tells how often a material list can be paid
 * from the holdings.
 */
#include "rules/recipes.hpp"

#include "rules/holdings.hpp"
#include "rules/tables/tableSet.hpp"

#include <algorithm>

namespace {

// Adds no fields, only another table name, so its rows can be copied into a list of `RecipeRow`
// without losing anything.
struct AreaRecipeRow : RecipeRow {
    static constexpr std::string_view table = "propsMixArea";

    static AreaRecipeRow from(const TableRecord& row) { return {RecipeRow::from(row)}; }
};

} // namespace

RecipeRow RecipeRow::from(const TableRecord& row)
{
    // A missing `maxTimes` becomes 0, which `isLimited` reads as no limit.
    return {.mixID = row["mixID"].int32(),
            .sort = row["sort"].int32(),
            .configType = row["configType"].int32(),
            .productFormat = AwardEntry::from(row["productFormat"]),
            .materialFormat = awardsFrom(row["materialFormat"]),
            .maxTimes = row["maxTimes"].integerOr(0),
            .canTimeout = row["canTimeout"].flagOr(),
            .aStart = row["aStart"].integerOr(0),
            .aEnd = row["aEnd"].integerOr(0)};
}

std::vector<RecipeRow> getCompoundConfig(const TableSet& tables, Seconds now)
{
    std::vector<RecipeRow> recipes;
    // Both ends are exclusive here: a window from 100 to 200 lists the recipe from 101 to 199.
    for (const RecipeRow& row : tables.table<AreaRecipeRow>())
        if (!row.canTimeout || (row.aStart < now && now < row.aEnd))
            recipes.push_back(row);
    // Has to be counted before the shared recipes are appended, as it marks where the two
    // separately sorted parts meet.
    const auto ofThisServer = std::ssize(recipes);
    std::ranges::copy(tables.table<RecipeRow>(), std::back_inserter(recipes));

    // Negating `sort` puts the larger first, and ties go to the smaller `mixID`. Widening to
    // `Amount` first keeps the negation from overflowing an int.
    const auto place = [](const RecipeRow& row) { return std::pair(-Amount{row.sort}, row.mixID); };
    std::ranges::sort(recipes.begin(), recipes.begin() + ofThisServer, {}, place);
    std::ranges::sort(recipes.begin() + ofThisServer, recipes.end(), {}, place);
    // Comes after the sorting, since removing rows earlier would shift the boundary between the
    // parts.
    std::erase_if(recipes, [](const RecipeRow& row) { return row.productFormat.kind == AwardKind::outfit; });
    return recipes;
}

Amount getCanCompoundTimes(const Holdings& holdings, const Awards& materials)
{
    std::optional<Amount> times;
    for (const AwardEntry& material : conbineFormat(materials))
        if (material.amount > 0) {
            // The scarcest material decides: 7 held at 2 each allow 3, 9 held at 4 each allow 2,
            // so the result is 2. Skipping amounts of 0 above also prevents a division by zero.
            const Amount allowed = holdings.getCurNumber(material) / material.amount;
            times = std::min(times.value_or(allowed), allowed);
        }
    return std::max<Amount>(times.value_or(0), 0);
}

std::vector<RecipeRow> getSkinFragmentRecipes(const TableSet& tables)
{
    std::vector<RecipeRow> recipes;
    std::ranges::copy_if(tables.table<RecipeRow>(), std::back_inserter(recipes),
                         [](const RecipeRow& row) { return row.productFormat.kind == AwardKind::outfit; });
    return recipes;
}
