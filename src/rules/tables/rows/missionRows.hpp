// The daily tasks, the chests that their points open, and the wealth funds.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct MissionRow {
    static constexpr std::string_view table = "mission";

    int missionID = 0;
    SharedText name;
    Amount goal = 0;
    /// The progress of a task of which the server says nothing.
    Amount initGoal = 0;
    Awards rewardFormat;
    /// The activity points that its claim gives.
    Amount acitvePoint = 0;

    static MissionRow from(const TableRecord& row)
    {
        return {.missionID = row["missionID"].int32(),
                .name = row["name"].sharedText(),
                .goal = row["goal"].integer(),
                .initGoal = row["initGoal"].integerOr(0),
                .rewardFormat = awardsFrom(row["rewardFormat"]),
                .acitvePoint = row["acitvePoint"].integerOr(0)};
    }
};

/// A chest. The goals ascend.
struct MissionActiveRow {
    static constexpr std::string_view table = "missionActive";

    Amount goal = 0;
    /// What it can hold.
    Awards rewardFormat;

    static MissionActiveRow from(const TableRecord& row)
    {
        return {.goal = row["goal"].integer(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

struct SpecialFundRow {
    static constexpr std::string_view table = "specialFundsConfig";

    int founID = 0;
    /// Chooses its icon.
    int type = 0;
    SharedText foundationName;
    /// For how many days it pays, and what on each of them.
    int foundDay = 0;
    Awards rewadFormat;
    /// On offer while the funds' event runs.
    bool isOpen = false;
    /// The price in gold ingots, and the lowest VIP level that may buy it.
    Amount nowValue = 0;
    int VIPLimit = 0;
    SharedText percentValue;

    static SpecialFundRow from(const TableRecord& row)
    {
        return {.founID = row["founID"].int32(),
                .type = row["type"].int32(),
                .foundationName = row["foundationName"].sharedText(),
                .foundDay = row["foundDay"].int32(),
                .rewadFormat = awardsFrom(row["rewadFormat"]),
                .isOpen = row["isOpen"].flagOr(),
                .nowValue = row["nowValue"].integerOr(0),
                .VIPLimit = row["VIPLimit"].int32Or(0),
                .percentValue = row["percentValue"].isPresent() ? row["percentValue"].sharedText() : ""};
    }
};
