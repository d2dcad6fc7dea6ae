/*
 * Prices a romance, judges whether a wife's next skill level can be bought, and decides who may
 * take a title. `skillStanding` gives the state and the cost, and `raiseSkill` then applies that
 * cost without testing anything again, so it must follow an `open` standing. For titles,
 * `obstacleToTitle` combines the count of places taken with the wife's own merits. No state is
 * kept here: only `raiseSkill` changes the wife it is given.
 */
#include "rules/courtship.hpp"

#include "rules/tables/rows/wifePositionRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "rules/tables/rows/wifeSkillExpRow.hpp"
#include "rules/tables/tableSet.hpp"

#include <algorithm>

namespace courtship {

Amount romanceCost(const Wife& wife)
{
    constexpr Amount goldPerFavor = 10;
    constexpr Amount dearestFavor = 100;
    // A favor of 37 costs 370 gold, and from 100 upwards the price stays at 1000. The lower bound
    // keeps a negative favor from giving a negative price.
    return std::clamp<Amount>(wife.favor, 0, dearestFavor) * goldPerFavor;
}

SkillStanding skillStanding(const TableSet& tables, const Wife& wife, int position)
{
    const auto& skills = tables.row<WifeRow>(wife.wifeID).skill;
    const auto isMastered = [&](int at) {
        // A position outside the wife's skills counts as not mastered, so a prerequisite that
        // names one keeps the skill locked instead of reading past the list.
        return at >= 1 && at <= std::ssize(skills) && wife.skillLV(at) >= skills[at - 1].maxLV;
    };
    const WifeSkillRow& skill = skills.at(position - 1);
    if (wife.favor < skill.favor)
        return {SkillState::lacksFavor};
    if (!std::ranges::all_of(skill.unLockTable, isMastered))
        return {SkillState::lacksSkills};

    const auto* prices = tables.find<WifeSkillExpRow>(skill.skillType);
    const int level = wife.skillLV(position);
    // The price of the next level is stored at the index of the current one: at level 3, `exp[3]`
    // is charged. A skill without prices, or with a level outside them, therefore counts as
    // mastered, which also guards the index below.
    if (isMastered(position) || !prices || level < 0 || level >= std::ssize(prices->exp))
        return {SkillState::mastered};
    return {SkillState::open, prices->exp[level]};
}

void raiseSkill(Wife& wife, int position, Amount cost)
{
    // Skills without a stored level are filled in at 1, so the first raise of such a skill brings
    // it to 2.
    if (std::ssize(wife.skillLevels) < position)
        wife.skillLevels.resize(position, 1);
    ++wife.skillLevels[position - 1];
    wife.exp -= cost;
}

std::vector<int> holdersOf(const Holdings& holdings, int positionID)
{
    std::vector<int> holders;
    for (const auto& [wifeID, wife] : holdings.wives)
        if (wife.place == positionID)
            holders.push_back(wifeID);
    return holders;
}

bool isTitleFull(const Holdings& holdings, const WifePositionRow& title)
{
    // Every holder is counted, including a wife who is asked about again for the title she has.
    return std::ssize(holdersOf(holdings, title.positionId)) >= title.wifeMaxNum;
}

bool deservesTitle(const Wife& wife, const WifePositionRow& title)
{
    return wife.favor >= title.needIntimacy && wife.charm >= title.needCharm;
}

std::string_view obstacleToTitle(const Holdings& holdings, const Wife& wife, const WifePositionRow& title)
{
    // Full places are reported first, even if the wife also falls short of the conditions.
    if (isTitleFull(holdings, title))
        return "Все места этого титула заняты";
    return deservesTitle(wife, title) ? "" : "Условия титула ещё не выполнены";
}

} // namespace courtship
