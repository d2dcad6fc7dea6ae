// A position in an alliance and its rights, found by its number. Built into the client.
#pragma once

#include "rules/tables/tableSchema.hpp"

// Holds a position's number, its text and six separate yes-or-no rights; `from` reads each right
// from the column of the same name and derives none from another.
struct AlliancePositionRow {
    static constexpr std::string_view table = "alliancePosition";

    int id = 0;
    SharedText position;
    // The rights start as false, so a default-constructed row grants none.
    bool isOpenBossGold = false;
    bool isOpenBossWealth = false;
    bool isChangeInfo = false;
    bool isAllianceClose = false;
    bool isAlliancePsw = false;
    bool isAllianceQuit = false;

    static AlliancePositionRow from(const TableRecord& row)
    {
        // Designated initializers must keep the order in which the fields are declared, so reorder
        // both together.
        return {.id = row["id"].int32(),
                .position = row["position"].sharedText(),
                .isOpenBossGold = row["isOpenBossGold"].flagOr(),
                .isOpenBossWealth = row["isOpenBossWealth"].flagOr(),
                .isChangeInfo = row["isChangeInfo"].flagOr(),
                .isAllianceClose = row["isAllianceClose"].flagOr(),
                .isAlliancePsw = row["isAlliancePsw"].flagOr(),
                .isAllianceQuit = row["isAllianceQuit"].flagOr()};
    }
};
