/*
 * Builds a new wife's state from her table row, applies received skill levels to it, and sums what
 * the active skills of many wives add to each servant. Skill positions count from 1 in the data
 * and from 0 in the vectors, so a position taken from data passes hasSkillAt before 1 is
 * subtracted.
 */
#include "rules/wifeRules.hpp"

#include "rules/tables/rows/wifeRow.hpp"
#include "rules/tables/tableSet.hpp"

#include <algorithm>

namespace {

constexpr int servantBonusKind = 1;

std::span<const Attribute> attributesOfSet(int attributeSet)
{
    using enum Attribute;
    // Static because the returned span still points into it after the call. Set 6, for example, is
    // force and brains.
    static const std::vector<std::vector<Attribute>> sets{
        {force},
        {brains},
        {political},
        {charm},
        {force, brains, political, charm},
        {force, brains},
        {force, political},
        {force, charm},
        {brains, political},
        {brains, charm},
        {political, charm},
    };
    if (attributeSet < 1 || attributeSet > std::ssize(sets))
        return {};
    return sets[attributeSet - 1];
}

bool hasSkillAt(const WifeRow& row, std::int64_t position)
{
    return position >= 1 && position <= std::ssize(row.skill);
}

} // namespace

Wife newWife(const TableSet& tables, int wifeID)
{
    const auto& row = tables.row<WifeRow>(wifeID);
    return {.wifeID = wifeID,
            .favor = row.favor,
            .charm = row.charm,
            .place = row.place,
            .skillLevels = std::vector<int>(row.skill.size(), 1)};
}

void initSkill(const WifeRow& row, Wife& wife, const Value& pairs)
{
    std::vector<int> levels = wife.skillLevels;
    // Skills without a stored level start at 1, and levels beyond the row's skills are dropped.
    levels.resize(row.skill.size(), 1);
    for (const Value& pair : pairs.items()) {
        const std::int64_t key = pair.at(1).integer();
        const int level = pair.at(2).int32();
        // Searched from the back, so the last skill wins when several share a favour. With favours
        // 2 and 10, key 2 sets position 1 here and position 2 below.
        for (std::size_t position = row.skill.size(); position > 0; --position) {
            if (row.skill[position - 1].favor == key) {
                levels[position - 1] = level;
                break;
            }
        }
        if (hasSkillAt(row, key))
            levels[key - 1] = level;
    }
    wife.skillLevels = std::move(levels);
}

bool isSkillActive(const WifeRow& row, const Wife& wife, int position)
{
    if (!hasSkillAt(row, position))
        return false;
    const WifeSkillRow& skill = row.skill[position - 1];
    if (skill.unLockTable.empty())
        return skill.favor <= wife.favor;
    // Favour plays no part here: each skill listed must be at its maximum, and a listed position
    // outside the row keeps this one inactive.
    return std::ranges::all_of(skill.unLockTable, [&](int needed) {
        return hasSkillAt(row, needed) && wife.skillLV(needed) >= row.skill[needed - 1].maxLV;
    });
}

std::map<int, WifeBonus> getWifeBonuses(const TableSet& tables, const std::map<int, Wife>& wives)
{
    const auto rows = tables.table<WifeRow>();
    std::map<int, WifeBonus> bonuses;
    for (const auto& [wifeID, wife] : wives) {
        const WifeRow* row = rows.find(wifeID);
        for (int position = 1; row && hasSkillAt(*row, position); ++position) {
            const WifeSkillEffect& effect = row->skill[position - 1].effectFormat;
            if (effect.kind != servantBonusKind || effect.servantID <= 0 || !isSkillActive(*row, wife, position))
                continue;
            // Created only after the checks above, so a servant whom no active skill names has no
            // entry. Contributions add up across wives: 2 per level at level 3 adds 6.
            WifeBonus& bonus = bonuses[effect.servantID];
            for (const Attribute attribute : attributesOfSet(effect.attributeSet))
                (effect.isPercent ? bonus.percent : bonus.flat)[attribute] += effect.perLevel * wife.skillLV(position);
        }
    }
    return bonuses;
}
