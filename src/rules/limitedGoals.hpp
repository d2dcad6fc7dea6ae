// The limited-time goals: each activity counts one quantity of the player while it runs and pays at each goal that the
// quantity reaches. The client's red dots and the server's hub flag both ask here.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

#include <set>

namespace limitedGoals {

/// Of `activeTime`, one row per activity.
constexpr int scheduleGroup = 2;

struct LimitGoal {
    Amount goal = 0;
    Awards rewardFormat;

    static LimitGoal from(const TableRecord& row)
    {
        return {.goal = row["goal"].integer(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

struct ActiveLimitRow {
    static constexpr std::string_view table = "activeLimit";

    int acitveType = 0;
    /// The heading of the ranking's value column.
    std::string name;
    /// The quantity in words.
    std::string content;
    std::vector<LimitGoal> reward;

    static ActiveLimitRow from(const TableRecord& row)
    {
        return {.acitveType = row["acitveType"].int32(),
                .name = row["name"].text(),
                .content = row["content"].text(),
                .reward = row.nested<LimitGoal>("reward")};
    }
};

/// Only the first goal not yet claimed, in list order, decides: the dot shows while the progress reaches it.
bool getRed(const std::vector<LimitGoal>& goals, Amount progress, const std::set<Amount>& claimed);

} // namespace limitedGoals
