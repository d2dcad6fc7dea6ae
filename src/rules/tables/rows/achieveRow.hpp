// An achievement: a ladder of stages over one of the player's counts, each with a target and a reward.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct AchieveStage {
    /// The count that the stage needs.
    Amount rewardID = 0;
    Awards rewardFormat;

    static AchieveStage from(const TableRecord& row)
    {
        return {.rewardID = row["rewardID"].integer(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

struct AchieveRow {
    static constexpr std::string_view table = "achieve";

    /// The one whose count is the office level.
    static constexpr int officeAchievement = 2;

    int id = 0;
    /// The text of each stage.
    SharedText name;
    /// The achievement's own text.
    SharedText title;
    std::vector<AchieveStage> reward;

    static AchieveRow from(const TableRecord& row)
    {
        return {.id = row["id"].int32(),
                .name = row["name"].sharedText(),
                .title = row["title"].sharedText(),
                .reward = row.nested<AchieveStage>("reward")};
    }
};
