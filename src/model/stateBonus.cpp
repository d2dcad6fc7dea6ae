#include "model/stateBonus.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "util/numberText.hpp"

#include <cmath>

StateBonus StateBonus::from(const Value& row)
{
    return {.kind = static_cast<Kind>(row.at(1).int32Or(0)), .amount = row.at(3).numberOr(0)};
}

StateBonusText getActiveTypeTxt(const StateBonus& bonus)
{
    using enum StateBonus::Kind;
    const auto* welfare = serverData().tables().find<CountryConfigRow>(static_cast<int>(bonus.kind));
    if (!welfare || welfare->tWelfareConsume.empty() || userModel().countryData.countryID == 0 ||
        !userModel().isOpenCountry)
        return {};

    StateBonusText text{.label = "Гос.бонус: "};
    if (bonus.kind == gold)
        text.value = numberText(std::trunc(bonus.amount)) + "Золотые слитки";
    else if (bonus.kind == producing || bonus.kind == heirs)
        text.value = numberText(bonus.amount * 100) + "%";
    return text;
}

void setServantAdd(const Value& welfareLevels)
{
    std::map<int, double> bonuses;
    for (const Value& pair : welfareLevels.items()) {
        const auto* welfare = serverData().tables().find<CountryConfigRow>(pair.at(1).integer());
        const int level = pair.at(2).int32();
        if (!welfare || level < 1 || level > std::ssize(welfare->tWelfareConsume))
            continue;
        if (welfare->tWelfareConsume.front().servantID > 0) {
            const CountryWelfareLevel& reached = welfare->tWelfareConsume[level - 1];
            bonuses[reached.servantID] = reached.value;
        }
    }
    userModel().servantFightAdd = std::move(bonuses);
}
