#include "scene/home/profile/rights.hpp"

#include "model/names.hpp"

#include <fmt/format.h>

namespace profile {

std::vector<TextRun> describeRights(const OfficeRow& office, Wording wording, Color valueColor)
{
    std::vector<TextRun> runs;
    int number = 0;
    const auto add = [&](std::string_view inComparison, std::string_view inEdict, const auto& value) {
        const std::string_view lineBreak = runs.empty() ? "" : "\n";
        runs.push_back(
            {fmt::format("{}{}{}", lineBreak, ++number, wording == Wording::edict ? inEdict : inComparison)});
        runs.push_back({fmt::to_string(value), valueColor});
    };
    const auto addSalary = [&] {
        add(", ежедневное жалованье ранга в золотых слитках: ", ", Ежедневное жалованье ранга в золотых слитках: ",
            office.salaryFormat.empty() ? 0 : office.salaryFormat.front().amount);
    };

    if (office.unLockServantID != 0)
        add(", разблокирован советник-", ", Разблокирован советник-", getServantName(office.unLockServantID));
    if (wording == Wording::edict)
        addSalary();
    add(", лимит торгового имущества повышен до ", ", Лимит торгового имущества повышен до ", office.moneyMaxTimes);
    add(", лимит сельскохозяйственного производства повышен до ",
        ", Лимит сельскохозяйственного производства повышен до ", office.foodMaxTimes);
    add(", лимит солдат повышен до ", ", Лимит солдат повышен до ", office.soldierMaxTimes);
    add(", лимит решения общественных дел повышен до ", ", Лимит решения общественных дел повышен до ",
        office.affairsMaxTimes);
    if (wording == Wording::comparison)
        addSalary();
    return runs;
}

} // namespace profile
