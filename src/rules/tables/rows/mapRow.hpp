// A chapter of the campaign, found by its id.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct MapRow {
    static constexpr std::string_view table = "map";

    int mapID = 0;
    std::string name;
    int bossID = 0;
    std::string bossName;
    std::string bossScript;
    std::string bossSynopsis;
    int imageID = 0;
    std::string title;
    int bossOfficeLV = 0;
    int prestige = 0;
    /// The boss as a row of `mapPrisoner`, or 0 when he is not taken.
    int prisonerID = 0;

    static MapRow from(const TableRecord& row)
    {
        return {.mapID = row["mapID"].int32(),
                .name = row["name"].text(),
                .bossID = row["bossID"].int32(),
                .bossName = row["bossName"].text(),
                .bossScript = row["bossScript"].textOr(),
                .bossSynopsis = row["bossSynopsis"].textOr(),
                .imageID = row["imageID"].int32(),
                .title = row["title"].textOr(),
                .bossOfficeLV = row["bossOfficeLV"].int32Or(0),
                .prestige = row["prestige"].int32Or(0),
                .prisonerID = row["prisonerID"].int32Or(0)};
    }
};
