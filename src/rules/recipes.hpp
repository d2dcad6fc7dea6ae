// The recipes of synthesis: what each takes and yields, and when it is on offer.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

class TableSet;
struct Holdings;

struct RecipeRow {
    static constexpr std::string_view table = "propsMix";

    int mixID = 0;
    /// The larger comes first.
    int sort = 0;
    int configType = 0;
    // Of one synthesis.
    AwardEntry productFormat;
    Awards materialFormat;
    /// How often one player may make it; 0 is no limit.
    Amount maxTimes = 0;
    /// Whether it is bound to the window from `aStart` to `aEnd`.
    bool canTimeout = false;
    Seconds aStart = 0;
    Seconds aEnd = 0;

    static RecipeRow from(const TableRecord& row);

    bool isLimited() const { return maxTimes > 0; }
    /// Bound to a window, and inside it.
    bool isOpenLimit(Seconds now) const { return canTimeout && aStart <= now && now <= aEnd; }
    bool isOutOfTime(Seconds now) const { return canTimeout && !isOpenLimit(now); }
};

/// The recipes of this server that are on offer, then those of all servers. Outfits are not made in the bag.
std::vector<RecipeRow> getCompoundConfig(const TableSet& tables, Seconds now);
/// The recipes that turn outfit fragments into outfits, which the hall of outfits offers, in their table's order.
std::vector<RecipeRow> getSkinFragmentRecipes(const TableSet& tables);

/// How many syntheses the holdings suffice for; none of a recipe without materials.
Amount getCanCompoundTimes(const Holdings& holdings, const Awards& materials);
