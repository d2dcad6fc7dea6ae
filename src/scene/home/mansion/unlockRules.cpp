/*
 * Produces the unlock panel's lines by joining the texts of a client table with the live state of
 * the gates. `getUnlockTable` picks and orders the rules, and `lineOf` turns each into display
 * text. The gate supplies the number, title, condition and openness, so the table holds no
 * thresholds of its own.
 */
#include "scene/home/mansion/unlockRules.hpp"

#include "data/clientData.hpp"
#include "gamelib/gates/gates.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/player.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace mansion {
namespace {

/// A feature's texts on the panel. Its condition is that of its gate.
struct FunctionUnlockRule {
    static constexpr std::string_view table = "gongNengRules";

    // Cast from the table's number without a check, so the rows must use the numbering of `Gate`.
    Gate gate{};
    /// "{}" stands for the threshold.
    std::string hint;
    std::string text;

    static FunctionUnlockRule from(const TableRecord& row)
    {
        return {.gate = static_cast<Gate>(row["gate"].int32()), .hint = row["hint"].text(), .text = row["text"].text()};
    }
};

constexpr int usualCapitalOffice = 9;

// From the lowest office to the highest, starting at office 1; each rank has a junior and then a
// senior step.
constexpr std::string_view rankNames[] = {
    "Мл. чиновник IX ранга",  "Ст. чиновник IX ранга",  "Мл. чиновник VIII ранга", "Ст. чиновник VIII ранга",
    "Мл. чиновник VII ранга", "Ст. чиновник VII ранга", "Мл. чиновник VI ранга",   "Ст. чиновник VI ранга",
    "Мл. чиновник V ранга",   "Ст. чиновник V ранга",   "Мл. чиновник IV ранга",   "Ст. чиновник IV ранга",
    "Мл. чиновник III ранга", "Ст. чиновник III ранга", "Мл. чиновник II ранга",   "Ст. чиновник II ранга",
    "Мл. чиновник I ранга",   "Ст. чиновник I ранга",
};

std::string_view returnRank(int officeLV)
{
    // Offices outside the list take the nearest end: 0 gives the first name and 25 the eighteenth.
    return rankNames[std::clamp<int>(officeLV, 1, std::ssize(rankNames)) - 1];
}

std::string thresholdText(Gate gate, UnlockCondition condition)
{
    if (condition.cType != UnlockKind::office)
        return numlib::grouped(condition.cNum);
    // The capital's threshold is named from this file's list only when it is 9; for any other
    // value the name comes from `player::getOfficeName`.
    const bool isServersOwn = gate == Gate::capital && condition.cNum != usualCapitalOffice;
    return isServersOwn ? player::getOfficeName(condition.cNum) : std::string(returnRank(condition.cNum));
}

std::string showContent(UnlockKind kind)
{
    // A kind without a standing counts as 0, which for an office shows the lowest rank.
    const int reached = gates::standing(kind).value_or(0);
    switch (kind) {
    case UnlockKind::office: return fmt::format("Текущий ранг: {}", returnRank(reached));
    case UnlockKind::chapter: return fmt::format("Пройдено глав: {}", numlib::grouped(reached));
    case UnlockKind::servants: return fmt::format("Советников: {}", numlib::grouped(reached));
    case UnlockKind::adultHeirs: return fmt::format("Взрослых наследников: {}", numlib::grouped(reached));
    case UnlockKind::heirs: return fmt::format("Наследников: {}", numlib::grouped(reached));
    case UnlockKind::marriedHeir: return fmt::format("Браков с роднёй: {}", numlib::grouped(reached));
    case UnlockKind::wives: return fmt::format("Красавиц: {}", numlib::grouped(reached));
    }
    return {};
}

bool isListed(Gate gate)
{
    // A feature whose scene is not registered is left out. The capital must also be switched on.
    return scenes().has(gates::factsOf(gate).scene) && (gate != Gate::capital || gates::isSwitchedOn(gate));
}

UnlockLine lineOf(const FunctionUnlockRule& rule)
{
    const UnlockCondition condition = gates::conditionOf(rule.gate);
    const bool isOpen = gates::getIsOpen(rule.gate);
    return {.id = gates::factsOf(rule.gate).panelNumber,
            .title = std::string(gates::factsOf(rule.gate).title),
            .hint = fmt::format(fmt::runtime(rule.hint), thresholdText(rule.gate, condition)),
            .status = isOpen ? "(Открыто)" : "(" + showContent(condition.cType) + ")",
            .text = rule.text,
            .isLook = isOpen};
}

} // namespace

std::vector<UnlockLine> getUnlockTable(const std::vector<int>& announced)
{
    std::vector<UnlockLine> lines;
    // Two passes put the locked features before the open ones and keep the table's order within
    // each group.
    for (const bool isOpen : {false, true})
        for (const FunctionUnlockRule& rule : clientData().table<FunctionUnlockRule>())
            if (gates::getIsOpen(rule.gate) == isOpen && isListed(rule.gate))
                lines.push_back(lineOf(rule));
    for (auto line = lines.begin(); line != lines.end(); ++line)
        if (std::ranges::count(announced, line->id) > 0)
            std::rotate(lines.begin(), line, line + 1);
    return lines;
}

} // namespace mansion
