// Applying awards and costs to what a player holds; the client and the server go through the same steps.
#pragma once

#include "rules/holdings.hpp"

class TableSet;

/// A negative amount takes. Soldiers, coins, provisions and gold stop at 0. An entry for something that the tables do
/// not know, or for a servant or a wife that is not owned (unless it brings them), changes nothing.
void applyAward(const TableSet& tables, Holdings& holdings, const AwardEntry& entry, Seconds now);
void applyAwards(const TableSet& tables, Holdings& holdings, const Awards& awards, Seconds now);
