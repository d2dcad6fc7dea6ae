// A chapter of the campaign, found by its id.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct MapRow {
    static constexpr std::string_view table = "map";

    int mapID = 0;
    SharedText name;
    int bossID = 0;
    SharedText bossName;
    SharedText bossScript;
    SharedText bossSynopsis;
    int imageID = 0;
    SharedText title;
    int bossOfficeLV = 0;
    int prestige = 0;
    /// The boss as a row of `mapPrisoner`, or 0 when he is not taken.
    int prisonerID = 0;

    static MapRow from(const TableRecord& row)
    {
        return {.mapID = row["mapID"].int32(),
                .name = row["name"].sharedText(),
                .bossID = row["bossID"].int32(),
                .bossName = row["bossName"].sharedText(),
                .bossScript = row["bossScript"].sharedTextOr(),
                .bossSynopsis = row["bossSynopsis"].sharedTextOr(),
                .imageID = row["imageID"].int32(),
                .title = row["title"].sharedTextOr(),
                .bossOfficeLV = row["bossOfficeLV"].int32Or(0),
                .prestige = row["prestige"].int32Or(0),
                .prisonerID = row["prisonerID"].int32Or(0)};
    }
};
