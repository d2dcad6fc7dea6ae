// The arithmetic that a rows file may use in place of a number; content/README.md lists what it knows.
#pragma once

#include <map>
#include <string>
#include <string_view>

using FormulaVariables = std::map<std::string, double, std::less<>>;

/// Throws BadAnswer on a malformed formula, an unknown name or a result that is not finite.
double evaluateFormula(std::string_view formula, const FormulaVariables& variables);
