// The mansion's production, the army's strength, and points that come back with time.
#pragma once

#include "rules/attribute.hpp"
#include "rules/award.hpp"

#include <array>

class TableSet;
struct OfficeRow;

enum class ProducingKind { money = 1, food, soldier, affairs };

/// One of the mansion's three productions.
struct Producing {
    ProducingKind kind;
    Resource resource;

    /// A levy eats as many provisions as it brings soldiers.
    constexpr bool eatsFood() const { return resource == Resource::soldier; }
};
/// In the order of the entry answer's rows. Provisions come before the soldiers who eat them.
inline constexpr std::array<Producing, 3> producings{{{ProducingKind::money, Resource::money},
                                                      {ProducingKind::food, Resource::food},
                                                      {ProducingKind::soldier, Resource::soldier}}};

/// How many collections, or affairs, can wait in this office.
int getProducingMax(const OfficeRow& office, ProducingKind kind);
/// The attribute that a collection yields; 0 for affairs.
Amount getProducingNumber(const Attributes& player, ProducingKind kind);
Seconds getProducingCoolTime(const TableSet& tables, Amount brains);
/// A collection's yield with the state's bonus, a fraction of it: rounded up.
Amount yieldWithBonus(Amount base, double bonus);
/// What a levy of soldiers costs in provisions: the yield less the bonus, which comes for nothing.
Amount levyFood(Amount base, double bonus);

Amount getFightValue(Amount soldiers, Amount force);

/// Points that grow by one every interval, up to a cap: vitality, energy, collections.
struct Points {
    int count = 0;
    /// When the interval now running began; at the cap, when the cap was reached.
    Seconds tick = 0;

    bool operator==(const Points&) const = default;
};

/// Whenever it is called along the way, the count at a moment is the same: at the cap the tick keeps the moment the
/// cap was reached, so a cap raised later counts from there and not from when someone last looked.
Points calPoint(Points points, int cap, Seconds interval, Seconds now);
