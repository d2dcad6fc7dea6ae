// A wife's skills, and the bonuses that they give the servants.
#pragma once

#include "rules/attribute.hpp"
#include "rules/wife.hpp"

class TableSet;
struct WifeRow;

/// A wife as she joins the household. Throws BadAnswer for an unknown id.
Wife newWife(const TableSet& tables, int wifeID);

/// Takes a list of [key, level]. A key names a skill by the favour that opens it, by its position, or both.
void initSkill(const WifeRow& row, Wife& wife, const Value& pairs);
/// Whether the skill at this position, from 1, gives its bonus.
bool isSkillActive(const WifeRow& row, const Wife& wife, int position);

struct WifeBonus {
    PerAttribute<double> flat;
    /// Of the servant's base value.
    PerAttribute<double> percent;
};

/// What the active skills of all these wives add up to, by servant id.
std::map<int, WifeBonus> getWifeBonuses(const TableSet& tables, const std::map<int, Wife>& wives);
