// The line of main quests. Only the server has these tables.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

namespace server {

/// What the quests that ask for one thing have in common.
struct QuestKindRow {
    static constexpr std::string_view table = "questKind";

    /// The name of a deed, counted over the role's life, or of one of its standings.
    std::string measure;
    std::string name;
    /// "{}" stands for the goal.
    std::string text;
    /// A row of the client's table `gotoScene`.
    int gotoIndex = 0;

    static QuestKindRow from(const TableRecord& row)
    {
        return {row["measure"].text(), row["name"].text(), row["text"].text(), row["gotoIndex"].int32()};
    }
};

/// Found by its number.
struct MainQuestRow {
    static constexpr std::string_view table = "mainQuest";

    std::string measure;
    Amount goal = 0;
    Awards reward;
    /// [kind, id] of what the quest's screen should open or point out; absent or null for nothing.
    Value subject;
    /// In place of the kind's name, for a quest that repeats a kind further on.
    std::string title;

    static MainQuestRow from(const TableRecord& row)
    {
        return {row["measure"].text(), row["goal"].integer(), awardsFrom(row["reward"]), row["subject"],
                row["title"].textOr("")};
    }
};

} // namespace server
