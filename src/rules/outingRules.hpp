// Town outings: luck, the reliefs that raise it, and what an outing can bring.
#pragma once

#include "rules/award.hpp"

#include <optional>

class TableSet;

namespace outings {

constexpr int staminaItem = 54;
constexpr Seconds luckCoolTime = 900;
constexpr Seconds physicsCoolTime = 1800;

constexpr int luckPerOuting = 2;
/// Time, coins and provisions bring luck this far; only gold goes on to `highestLuck`.
constexpr int ordinaryLuck = 90;
constexpr int highestLuck = 100;
constexpr int defaultAutoLuck = 80;

/// The `fType` of the wire and of the tables.
enum class EventKind { wife = 1, gain, loss, nothing };

/// What may pay for the reliefs that the server makes by itself.
enum class AutoType { off = 0, both, coins, food };

constexpr bool paysWith(AutoType type, Resource resource)
{
    return type == AutoType::both || type == (resource == Resource::money ? AutoType::coins : AutoType::food);
}

constexpr int luckOfRelief(Resource resource)
{
    return resource == Resource::gold ? 10 : 2;
}

/// In coins or provisions, after `dTimes` such reliefs.
constexpr Amount reliefPrice(int dTimes)
{
    return Amount{20000} * (1 + dTimes);
}

/// Nothing when no band of `findLuckGold` holds the luck.
std::optional<Amount> goldReliefPrice(const TableSet& tables, int luck);

/// What the automatic reliefs cost over `power` outings and once more after the last.
Amount getNeedValueOne(int luck, int autoLuck, int power, int dTimes);

} // namespace outings
