// A building of the hubs and what opens it, found by its id. Built into the client.
#pragma once

#include "rules/tables/rows/unlockCondition.hpp"
#include "rules/tables/tableSchema.hpp"

struct SceneUnlockRow {
    static constexpr std::string_view table = "sceneUnlockConfig";

    int id = 0;
    SharedText name;
    SharedText text;
    UnlockCondition condition;

    static SceneUnlockRow from(const TableRecord& row)
    {
        return {.id = row["id"].int32(),
                .name = row["name"].sharedText(),
                .text = row["text"].sharedText(),
                .condition = UnlockCondition::from(row["condition"])};
    }
};
