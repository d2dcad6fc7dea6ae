/*
 * Holds the fixed halos as a built-in list, finds the one a servant carries, and compares the list
 * with the served tables. The place of a halo in the list is also its row number in those tables,
 * so lookup and check share one order. Raised halos take a separate path: their effect is turned
 * into a line of text or into a bonus on a base value. Fixed ratios are shares of 1, while a
 * raised effect in percent mode counts in hundredths.
 */
#include "rules/haloRules.hpp"

#include "rules/servant.hpp"
#include "rules/tables/rows/fixedHaloRow.hpp"
#include "rules/tables/rows/servantHaloRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "util/numlib.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr int attributeBonusKind = 1;
constexpr int flatMode = 1;
constexpr int percentMode = 2;

template <class Predicate>
const FixedHalo* findHaloIf(Predicate predicate)
{
    // The span views a list that lives as long as the program, so the pointer returned stays
    // valid.
    const auto halos = fixedHalos();
    const auto found = std::ranges::find_if(halos, predicate);
    return found == halos.end() ? nullptr : &*found;
}

} // namespace

double FixedHalo::ratioAt(int owned) const
{
    // Zero and negative counts leave before the conversion to an unsigned size, which would turn a
    // negative one into a huge number. With four ratios, owning seven picks index 3, the last. The
    // list must not be empty when anything is owned.
    return owned <= 0 ? 0 : ratios[std::min<std::size_t>(owned, ratios.size()) - 1];
}

std::span<const FixedHalo> fixedHalos()
{
    using enum Attribute;
    // Order matters: checkHaloData numbers these rows from 1. The sixth and fourteenth name no
    // carrier but hold their numbers; without them every later row would be compared with the
    // wrong served one.
    static const std::vector<FixedHalo> halos{
        {.servantType = 6, .ratios = {0.15, 0.3, 0.45, 0.6}, .attributes = {force, political}},
        {.servantType = 7, .ratios = {0.2, 0.4, 0.6, 0.8, 1}, .attributes = {force}},
        {.servantType = 14, .ratios = {0.15, 0.3, 0.45, 0.6, 0.75}, .attributes = {force, charm}},
        {.servantID = 50, .ratios = {0.2}, .attributes = {force, brains, political, charm}},
        {.servantID = 51, .ratios = {0.2}, .attributes = {force, brains, political, charm}},
        {.ratios = {0.2}},
        {.servantID = 59, .ratios = {0.4}, .attributes = {force, brains, political, charm}},
        {.servantID = 60, .ratios = {0.3}, .attributes = {force, brains}},
        {.servantID = 61, .ratios = {0.4}, .attributes = {force, political}},
        {.servantID = 62, .ratios = {0.3}, .attributes = {force, brains, political, charm}},
        {.servantID = 63, .ratios = {0.5}, .attributes = {force}},
        {.servantID = 64, .ratios = {0.4}, .attributes = {brains, charm}},
        {.servantType = 18, .ratios = {0.15, 0.3, 0.45, 0.6, 0.75}, .attributes = {force, brains}},
        {.ratios = {0.15, 0.3, 0.45, 0.6, 0.75}},
        {.servantType = 21, .ratios = {0.15, 0.3, 0.45, 0.6}, .attributes = {force, brains}},
        {.servantID = 79, .ratios = {0.3}, .attributes = {force, brains, political, charm}},
    };
    return halos;
}

const FixedHalo* findFixedHalo(int servantID, int servantType)
{
    // The test against 0 keeps a servant of type 0 from matching the rows that leave servantType
    // unset, such as those of single servants.
    const FixedHalo* ofType =
        findHaloIf([=](const FixedHalo& halo) { return halo.servantType != 0 && halo.servantType == servantType; });
    if (ofType)
        return ofType;
    return findHaloIf([=](const FixedHalo& halo) { return halo.servantID != 0 && halo.servantID == servantID; });
}

bool getIsHadHonorAdd(const TableSet& tables, const Servant& servant)
{
    const int type = tables.row<ServantRow>(servant.servantID).servantType;
    // Servants of types 0 and 4 need a raised halo or a fixed one of their own; any other type is
    // enough by itself.
    const bool isOfCommonType = type == 0 || type == 4;
    return !servant.halos.empty() || !isOfCommonType || findFixedHalo(servant.servantID, type);
}

std::optional<HaloMismatch> checkHaloData(const TableSet& tables)
{
    int number = 0;
    for (const FixedHalo& halo : fixedHalos()) {
        const auto* served = tables.find<FixedHaloRow>(++number);
        if (!served) {
            // A missing row settles the answer at once: a mismatch if some servant's haloNoUpdate
            // names that number, otherwise agreement, with the rows after it left unread.
            const bool isNeeded = std::ranges::count(tables.table<ServantRow>(), number, &ServantRow::haloNoUpdate) > 0;
            return isNeeded ? std::optional(HaloMismatch{number, 1}) : std::nullopt;
        }
        if (served->haloData.size() != halo.ratios.size())
            return HaloMismatch{number, 1};
        for (std::size_t index = 0; index < halo.ratios.size(); ++index)
            if (std::abs(served->haloData[index] - halo.ratios[index] * 100) > 1e-9)
                return HaloMismatch{number, static_cast<int>(index) + 1};
    }
    return std::nullopt;
}

std::string getHaloTableToStr(const HaloEffect& effect)
{
    if (effect.kind != attributeBonusKind)
        return {};
    // The stats and their gain, "политика, мощь +17,5": the line that shows it has a label of its own already.
    const auto lowerName = [](Attribute attribute) -> std::string_view {
        switch (attribute) {
        case Attribute::force: return "мощь";
        case Attribute::brains: return "интеллект";
        case Attribute::political: return "политика";
        case Attribute::charm: return "харизма";
        }
        return {};
    };
    std::string text;
    // Only the count is compared, so the attributes of an effect must not repeat. In the loop each
    // name goes in front of the earlier ones: force, then political, reads "политика, мощь".
    if (effect.attributes.size() == allAttributes.size())
        text = "все характеристики";
    else
        for (const Attribute attribute : effect.attributes)
            text = std::string(lowerName(attribute)) + (text.empty() ? "" : ", ") + text;
    // An effect in any other mode keeps its names and shows no number.
    if (effect.mode == flatMode || effect.mode == percentMode)
        text += " +" +
                (effect.mode == percentMode ? numlib::percentText(effect.amount) : numlib::decimalText(effect.amount));
    return text;
}

double getHaloBonus(const HaloEffect& effect, Attribute attribute, double baseValue)
{
    if (effect.kind != attributeBonusKind || std::ranges::count(effect.attributes, attribute) == 0)
        return 0;
    // An amount of 5 on a base value of 200 adds 10 in percent mode and 5 in flat mode; an unknown
    // mode adds nothing.
    if (effect.mode == percentMode)
        return baseValue * effect.amount / 100;
    return effect.mode == flatMode ? effect.amount : 0;
}
