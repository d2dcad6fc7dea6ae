/*
 * Replaces the formulas, cycles and runs inside a value by what they produce. expandRowRules
 * handles a text, then a cycle, then the elements of a list, and the helpers call it again for
 * nested values. The variables are passed down unchanged except in a run, which adds its counter
 * to a copy of its own.
 */
#include "rules/tables/rowRules.hpp"

#include "util/numberText.hpp"

namespace {

bool isRule(const Value& element)
{
    return element.isRecord() && element["for"].isText();
}

void expandText(Value& cell, const FormulaVariables& variables)
{
    std::string text = cell.text();
    if (text.starts_with('=')) {
        cell = evaluateFormula(std::string_view(text).substr(1), variables);
        // A whole result is stored as an integer: "=2*3" becomes 6, while "=5/2" stays 2.5.
        if (cell == Value(cell.integerOr(0)))
            cell = cell.integer();
        return;
    }
    for (auto open = text.find("{="); open != std::string::npos; open = text.find("{=", open)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos)
            throw BadAnswer("unclosed formula in \"" + text + "\"");
        const double value = evaluateFormula(text.substr(open + 2, close - open - 2), variables);
        // Each round replaces one formula and stores the text so far: with n at 4, "Level {=n+1}"
        // becomes "Level 5".
        cell = text.replace(open, close - open + 1, numberText(value));
    }
}

void expandCycle(Value& cell, const FormulaVariables& variables)
{
    Value turn = cell["cycle"];
    expandRowRules(turn, variables);
    const Value& choices = cell["of"];
    if (choices.size() == 0 || turn.integer() < 1)
        throw BadAnswer("a cycle needs choices and a turn from 1");
    // The turn wraps around the choices, which count from 1: with three of them, turn 5 takes the
    // second.
    cell = choices.at((turn.integer() - 1) % choices.size() + 1);
}

// `variables` is a copy, so the counter is visible to the pattern and to runs nested in it, but
// not to the elements that follow.
void appendRun(Value::List& elements, const Value& rule, FormulaVariables variables)
{
    Value bounds = Value::list(rule["from"], rule["to"]);
    expandRowRules(bounds, variables);
    double& counter = variables[rule["for"].text()];
    const Value& pattern = rule["each"];
    // A missing start counts as 1, and an end below the start adds nothing. From 1 to 3, the
    // pattern "=n*10" with counter n adds 10, 20 and 30.
    for (int step = bounds.at(1).int32Or(1), last = bounds.at(2).int32(); step <= last; ++step) {
        counter = step;
        // A nested run appends to the same list, so its elements are not wrapped in a list of
        // their own.
        if (isRule(pattern))
            appendRun(elements, pattern, variables);
        else
            expandRowRules(elements.emplace_back(pattern), variables);
    }
}

} // namespace

void expandRowRules(Value& rows, const FormulaVariables& variables)
{
    if (rows.isText())
        expandText(rows, variables);
    // Repeated because the chosen value may be a cycle itself.
    while (rows["cycle"].isPresent())
        expandCycle(rows, variables);
    if (!rows.isList())
        return;
    bool hasRules = false;
    for (Value& element : rows.editItems()) {
        hasRules = hasRules || isRule(element);
        // The pattern of a rule is not expanded here, since a record is not a list; it waits for
        // appendRun, which knows the counter.
        expandRowRules(element, variables);
    }
    if (!hasRules)
        return;
    // One rule can yield many elements or none, so the result is built in a second list.
    Value::List expanded;
    for (Value& element : rows.editItems()) {
        if (isRule(element))
            appendRun(expanded, element, variables);
        else
            expanded.push_back(std::move(element));
    }
    rows = std::move(expanded);
}
