// What the tables say of an heir's levels and degree.
#pragma once

#include "rules/heir.hpp"

class TableSet;

/// The experience of this level; nothing beyond the last.
std::optional<Amount> getHeirNeedExp(const TableSet& tables, int level);
/// Gives the heir the first degree whose band holds its attributes. Outside every band the degree stays.
void calIdentityID(const TableSet& tables, Child& heir);
