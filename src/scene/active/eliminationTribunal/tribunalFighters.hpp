// The tribunal's duel answers carry a servant's attribute numbers in place of his books: a fighter's total is their
// sum, and the rival's critical figures come with them.
#pragma once

#include "rules/servantDuel.hpp"

namespace elimination {

Amount totalOf(const Value& attributeNumbers);

/// The rival's servant of a duel answer, `enemyServant` = [HP, [critAdd, critRatio], attribute numbers].
DuelFighter rivalFighterOf(const Value& enemyServant, int servantID, int lv);

} // namespace elimination
