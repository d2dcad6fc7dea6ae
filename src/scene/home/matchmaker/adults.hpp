// The player's adult heirs as the matchmaker sorts them, and what marrying one costs and brings.
#pragma once

#include "rules/award.hpp"
#include "rules/heirRules.hpp"

namespace matchmaker {

const Heir& heirOf(int childID);

/// Ids: those with a proposal of their own first, and the more gifted before the less.
std::vector<int> unmarriedHeirs();
/// Ids, the latest wedding first.
std::vector<int> marriedHeirs();
/// The ids of the free heirs who may marry that suitor, by their total attributes.
std::vector<int> getNoMarry(const Child& suitor, bool isAscending);

struct Dowry {
    DowryKind useType = DowryKind::gold;
    AwardEntry cost;
};
/// The ways to pay for a marriage of that degree: gold first. None for an unknown degree.
std::vector<Dowry> getChildMarryCost(int identityID);
/// "80/Свадебный ларец"
std::string getCostStr(int identityID);
Awards weddingReward(int identityID);

} // namespace matchmaker
