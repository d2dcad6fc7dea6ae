// The achievements: ladders of stages over the role's deeds, and over its office for the second. Stages are claimed
// one at a time, in order.
#include "rules/commands/achievements.hpp"
#include "devserver/core/registry.hpp"
#include "rules/achievementStages.hpp"
#include "rules/tables/rows/achieveRow.hpp"

namespace server {
namespace {

/// In the mansion's red dots, and in the city's.
constexpr int redDotFlag = 9, cityRedDotFlag = 4;

/// What each achievement counts, by its id; the office's is apart.
const std::map<int, Deed> counted{
    {1, Deed::collectCoins}, {3, Deed::levelServant}, {4, Deed::handleAffair},
    {5, Deed::visitWife},    {6, Deed::winBattle},    {7, Deed::trainHeir},
    {8, Deed::signIn},       {9, Deed::useItem},      {10, Deed::buyInShop},
};

struct Achievements {
    /// Stages claimed, by achievement.
    std::map<int, int> claimed;

    SAVED(claimed)
};

Amount progressOf(const Context& context, int achieveID)
{
    if (achieveID == AchieveRow::officeAchievement)
        return context.role().officeLV;
    const auto deed = counted.find(achieveID);
    return deed == counted.end() ? 0 : context.doneInTotal(deed->second);
}

int claimedOf(const Context& context, int achieveID)
{
    const auto& claimed = context.state<Achievements>().claimed;
    const auto found = claimed.find(achieveID);
    return found == claimed.end() ? 0 : found->second;
}

Value list(Request& request)
{
    return {{"info", Value::listOf(request.table<AchieveRow>(), [&](const AchieveRow& row) {
                 return Value::list(row.id, progressOf(request, row.id), claimedOf(request, row.id));
             })}};
}

Value claim(Request& request)
{
    const int achieveID = request.integer("achieveID");
    const AchieveRow& row = required(request.tables().find<AchieveRow>(achieveID), "Нет такого достижения");
    const int stage = request.integer("index", 1, static_cast<int>(row.reward.size()));
    require(stage == claimedOf(request, achieveID) + 1, "Сначала получите предыдущую награду");
    const Amount progress = progressOf(request, achieveID);
    require(achievementStages::isNextDue(row.reward, stage - 1, progress), "Достижение ещё не получено");
    request.state<Achievements>().claimed[achieveID] = stage;
    return {{"info", Value::list(progress, stage, request.grant(row.reward.at(stage - 1).rewardFormat))}};
}

bool hasClaimable(Context& context)
{
    for (const AchieveRow& row : context.table<AchieveRow>()) {
        if (achievementStages::isNextDue(row.reward, claimedOf(context, row.id), progressOf(context, row.id)))
            return true;
    }
    return false;
}

} // namespace

void registerAchievements(Registry& registry)
{
    registry.on(achievements::list, list);
    registry.on(achievements::claim, claim);
    registry.mansionFlag(redDotFlag, hasClaimable);
    registry.mapFlag(cityRedDotFlag, hasClaimable);
}

} // namespace server
