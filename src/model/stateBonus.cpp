/*
 * Reads a state's bonus from an answer, words it for the screens, and keeps the servants' fight
 * bonuses in the player's record up to date.
 */
#include "model/stateBonus.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "rules/stateRules.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <cmath>

StateBonus StateBonus::from(const Value& row)
{
    // Missing numbers become 0, which gives the kind `none`.
    return {.kind = static_cast<Kind>(row.at(1).int32Or(0)), .amount = row.at(3).numberOr(0)};
}

StateBonusText getActiveTypeTxt(const StateBonus& bonus)
{
    using enum StateBonus::Kind;
    // The kind's number serves as the row's id, so the enum's values must match the table.
    const auto* welfare = serverData().tables().find<CountryConfigRow>(static_cast<int>(bonus.kind));
    if (!welfare || welfare->welfareLevels.empty() || userModel().countryData.countryID == 0 ||
        !userModel().isOpenCountry)
        return {};

    StateBonusText text{.label = "Гос. бонус: "};
    // Gold loses its fraction, so 12.9 counts as 12; the other kinds hold a share, so 0.15 becomes
    // 15 percent.
    if (bonus.kind == gold)
        text.value = russian::counted(static_cast<std::int64_t>(bonus.amount), russian::goldIngots);
    else if (bonus.kind == producing || bonus.kind == heirs)
        text.value = numlib::percentText(bonus.amount * 100);
    return text;
}

void setServantAdd(const Value& welfareLevels)
{
    std::vector<std::pair<int, int>> levels;
    for (const Value& pair : welfareLevels.items())
        levels.emplace_back(pair.at(1).int32(), pair.at(2).int32());
    auto bonuses = stateRules::servantBonuses(serverData().tables(), levels);
    // The record is edited only when something differs, and then the whole map is replaced, so
    // servants without a bonus drop out.
    if (bonuses != userModel().servantFightAdd)
        userModel().edit([&](PlayerRecord& record) { record.servantFightAdd = std::move(bonuses); });
}
