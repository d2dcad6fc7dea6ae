// The short forms of a rows file: formulas in place of numbers and rules in place of runs of regular rows.
#pragma once

#include "rules/tables/formula.hpp"
#include "util/value.hpp"

/// At any depth of lists: "=2*n" becomes its number, "{=2*n}" inside a text its digits,
/// {"cycle": "=n", "of": [...]} the n-th choice, and {"for": "n", "from": 1, "to": 9, "each": ...} one element for
/// each n. Throws BadAnswer on a malformed one.
void expandRowRules(Value& rows, const FormulaVariables& variables = {});
