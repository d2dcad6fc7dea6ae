// The birth of an heir, which a romance or a date may bring.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/tables/rows/vipRow.hpp"

#include <algorithm>

namespace server {

/// Heirs who are under age take a seat each.
inline bool hasFreeHeirSeat(const Role& role)
{
    return std::ranges::count_if(role.childs, [](const auto& heir) { return !heir.second.isAdult; }) < role.childSeat;
}

/// Gives one of the role's wives an unnamed heir of level 1 with full vitality; null when no seat is free. The closer
/// the mother, the higher the talent that it can have.
inline Heir* bearHeir(const Context& context, int wifeID, int imageID = 1)
{
    constexpr Amount favorForTalent[] = {0, 20, 100, 300, 600};
    Role& role = context.role();
    if (!hasFreeHeirSeat(role))
        return nullptr;

    const auto bestTalent = std::ranges::upper_bound(favorForTalent, role.wives.at(wifeID).favor) - favorForTalent;
    const int childID = role.childs.empty() ? 1 : role.childs.rbegin()->first + 1;
    Heir& heir = role.childs[childID];
    heir.childID = childID;
    heir.sex = context.random().chance(0.5) ? Sex::boy : Sex::girl;
    heir.imageID = imageID;
    heir.mommy = wifeID;
    heir.lv = 1;
    heir.talentLV = static_cast<int>(context.random().between(std::max<Amount>(1, bestTalent - 1), bestTalent));
    for (Amount& attribute : heir.attributes.values)
        attribute = heir.talentLV * context.random().between(1, 3);
    heir.trainTimes = context.table<VipRow>().at(role.vipLV).vitality;
    heir.trainTime = context.now();
    context.count(Deed::bearHeir);
    return &heir;
}

} // namespace server
