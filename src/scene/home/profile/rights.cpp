/*
 * Builds the list as pairs of runs, a plain label and a coloured value, numbering each line as it
 * is added. A right that is left out therefore leaves no gap in the numbers.
 */
#include "scene/home/profile/rights.hpp"

#include "model/names.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace profile {

std::vector<TextRun> describeRights(const OfficeRow& office, Wording wording, Color valueColor)
{
    std::vector<TextRun> runs;
    int number = 0;
    const auto add = [&](std::string_view text, const auto& value) {
        // The break opens a line instead of ending it, so no empty line trails the text.
        const std::string_view lineBreak = runs.empty() ? "" : "\n";
        runs.push_back({fmt::format("{}{}. {}", lineBreak, ++number, text)});
        runs.push_back({fmt::to_string(value), valueColor});
    };
    const auto addSalary = [&] {
        // Only the first salary entry is shown, and an empty list reads as 0.
        add("Жалованье в день: ", russian::counted(office.salaryFormat.empty() ? 0 : office.salaryFormat.front().amount,
                                                   russian::goldIngots));
    };

    if (office.unLockServantID != 0)
        add("Открыт советник ", getServantName(office.unLockServantID));
    if (wording == Wording::edict)
        addSalary();
    add("Лимит торговли повышен до ", office.moneyMaxTimes);
    add("Лимит земледелия повышен до ", office.foodMaxTimes);
    add("Лимит набора солдат повышен до ", office.soldierMaxTimes);
    add("Лимит общественных дел повышен до ", office.affairsMaxTimes);
    if (wording == Wording::comparison)
        addSalary();
    return runs;
}

} // namespace profile
