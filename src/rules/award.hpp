// The quadruple [kind, id, sub, amount] in which every reward, cost and price of the game is written.
#pragma once

#include "rules/attribute.hpp"
#include "util/value.hpp"

#include <vector>

/// Events bring kinds of their own; those are kept as they come and change no holdings.
enum class AwardKind { none = 0, resource = 1, item = 2, servant = 3, wife = 4, heir = 5, production = 6, outfit = 8 };

/// The ids of `AwardKind::resource`. The title, the figure and the head are set to the amount; the rest add it.
enum class Resource {
    soldier = 1,
    money = 2,
    food = 3,
    gold = 4,
    exp = 5,
    officeLV = 6,
    honorID = 11,
    allianceContribution = 12,
    allianceExp = 13,
    allianceWealth = 14,
    figureID = 21,
    headID = 22,
};

/// The subs of `AwardKind::servant`, beside the numbers of the attribute fruits.
enum class ServantSub { lv = 9, exp = 10, bookExp = 11, skillExp = 12, unlock = 17 };
/// The subs of `AwardKind::wife`.
enum class WifeSub { favor = 1, charm = 2, exp = 3, unlock = 4 };
/// The ids of `AwardKind::production`.
enum class ProductionLevel { money = 1, food = 2 };

struct AwardEntry {
    AwardKind kind = AwardKind::none;
    int id = 0;
    int sub = 0;
    /// Costs are written with positive amounts too.
    Amount amount = 0;

    static constexpr AwardEntry resource(Resource resource, Amount amount)
    {
        return {AwardKind::resource, static_cast<int>(resource), 0, amount};
    }
    static constexpr AwardEntry item(int propID, Amount amount = 1) { return {AwardKind::item, propID, 0, amount}; }
    static constexpr AwardEntry servant(int servantID, ServantSub sub, Amount amount = 1)
    {
        return {AwardKind::servant, servantID, static_cast<int>(sub), amount};
    }
    static constexpr AwardEntry wife(int wifeID, WifeSub sub, Amount amount = 1)
    {
        return {AwardKind::wife, wifeID, static_cast<int>(sub), amount};
    }
    /// `skinIndex` is an outfit item: one obtainable form of an outfit, not the outfit itself.
    static constexpr AwardEntry outfit(int skinIndex, Amount amount = 1)
    {
        return {AwardKind::outfit, skinIndex, 0, amount};
    }

    static AwardEntry from(const Value& row);
    Value toValue() const;

    constexpr bool is(Resource resource) const
    {
        return kind == AwardKind::resource && id == static_cast<int>(resource);
    }
    constexpr bool is(ServantSub wanted) const { return kind == AwardKind::servant && sub == static_cast<int>(wanted); }
    constexpr bool is(WifeSub wanted) const { return kind == AwardKind::wife && sub == static_cast<int>(wanted); }
    constexpr AwardEntry times(Amount factor) const { return {kind, id, sub, amount * factor}; }

    bool operator==(const AwardEntry&) const = default;
};

using Awards = std::vector<AwardEntry>;

/// A list of quadruples; none for an absent value.
Awards awardsFrom(const Value& list);
Value toValue(const Awards& awards);

/// Every amount multiplied: the price of ten, or with -1 a cost as it is applied.
Awards scaled(Awards awards, Amount factor);

/// One entry for each distinct thing, with the amounts added up, in the order of first mention.
Awards conbineFormat(const Awards& awards);
