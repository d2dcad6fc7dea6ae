// A stronghold of the campaign, in the order in which they are met.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct MapStrongholdRow {
    static constexpr std::string_view table = "mapStronghold";

    int mapID = 0;
    int strongholdID = 0;
    /// How many waves it has.
    int maxProgress = 0;
    /// The first wave's strength, and what each further wave adds.
    Amount initForce = 0;
    Amount forceAddition = 0;
    Amount initSoldier = 0;
    Amount soldierAddition = 0;
    int addressID = 0;
    SharedText addressName;
    bool isBoss = false;
    int battleImageID = 0;

    static MapStrongholdRow from(const TableRecord& row)
    {
        return {.mapID = row["mapID"].int32(),
                .strongholdID = row["strongholdID"].int32(),
                .maxProgress = row["maxProgress"].int32(),
                .initForce = row["initForce"].integerOr(0),
                .forceAddition = row["forceAddition"].integerOr(0),
                .initSoldier = row["initSoldier"].integerOr(0),
                .soldierAddition = row["soldierAddition"].integerOr(0),
                .addressID = row["addressID"].int32Or(0),
                .addressName = row["addressName"].sharedTextOr(),
                .isBoss = row["isBoss"].flagOr(),
                .battleImageID = row["battleImageID"].int32Or(0)};
    }
};
