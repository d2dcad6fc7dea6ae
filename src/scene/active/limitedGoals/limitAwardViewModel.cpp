/*
 * Holds the player's progress and claimed goals by activity type, and sends the requests for
 * entry, ranking and claims. `reqEnter` fills `limit`, a claim adds to it, and the red dots and
 * the order of the list are worked out from it. Which activities are open comes from the schedule
 * and goal tables, joined by smallType.
 */
#include "scene/active/limitedGoals/limitAwardViewModel.hpp"

#include "data/serverData.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/limitedGoals.hpp"

namespace limitedGoals {

std::vector<Activity> getOpenAcctive()
{
    // Without either table, or without the schedule group, nothing counts as open.
    if (!serverData().has(ActiveTimeRow::table) || !serverData().has(ActiveLimitRow::table))
        return {};
    const ActiveTimeRow* group = serverData().table<ActiveTimeRow>().find(scheduleGroup);
    if (!group)
        return {};
    const Seconds now = timelib::getCurTime();
    std::vector<Activity> open;
    for (const ActiveTimeDetail& schedule : group->activeDetail) {
        // An activity without its goals cannot be shown.
        const auto* config = serverData().table<ActiveLimitRow>().find(schedule.smallType);
        if (config && schedule.aStart <= now && now <= schedule.shownUntil)
            open.push_back({schedule, *config});
    }
    return open;
}

bool getIsOpen()
{
    return !getOpenAcctive().empty();
}

void LimitAwardViewModel::reqEnter(Callback<> onEntered)
{
    call(limitedGoals::enter, {{"guid", userModel().guid}}, [=, this](const Value& answer) {
        // An entry holds the type at 1, the progress at 2 and the claimed goals at 3. Types that
        // the answer does not name keep what they had.
        for (const Value& entry : answer["info"].items()) {
            const auto claimed = entry.at(3).map(&Value::integer);
            limit[entry.at(1).int32Or(0)] = {.progress = entry.at(2).integerOr(0),
                                             .claimed = {claimed.begin(), claimed.end()}};
        }
        onEntered();
    });
}

void LimitAwardViewModel::reqGetLimitRank(int type, Callback<const LimitRanking&> onComplete)
{
    call(limitedGoals::ranking, {{"guid", userModel().guid}, {"limitType", type}}, [=](const Value& answer) {
        onComplete({.rows = answer["rank"].map(
                        [](const Value& row) { return std::pair{row.at(1).text(), row.at(3).integerOr(0)}; }),
                    .place = answer["info"].at(1).int32Or(0)});
    });
}

void LimitAwardViewModel::reqGetLimitAward(int type, Amount goal, Callback<const Awards&> onComplete)
{
    call(limitedGoals::claim, {{"guid", userModel().guid}, {"limitType", type}, {"goal", goal}},
         [=, this](const Value& answer) {
             const Awards reward = awardsFrom(answer["reward"]);
             // The award is credited and the goal marked before onComplete runs, so a caller that
             // reads the claims or the dot there sees the new state.
             userModel().award(reward);
             limit[type].claimed.insert(goal);
             onComplete(reward);
         });
}

Progress LimitAwardViewModel::progressOf(int type) const
{
    const auto found = limit.find(type);
    return found != limit.end() ? found->second : Progress{};
}

bool LimitAwardViewModel::getRed(int type) const
{
    const auto* config = serverData().table<ActiveLimitRow>().find(type);
    const Progress progress = progressOf(type);
    // A type without a goals row has no dot.
    return config && limitedGoals::getRed(config->reward, progress.progress, progress.claimed);
}

std::vector<Activity> LimitAwardViewModel::openAcctiveupData() const
{
    std::vector<Activity> open = getOpenAcctive();
    // Stable, to keep schedule order within both parts: of 1, 2, 3 with a dot on 3 alone, the
    // result is 3, 1, 2.
    std::ranges::stable_partition(open, [this](const Activity& it) { return getRed(it.schedule.smallType); });
    return open;
}

} // namespace limitedGoals
