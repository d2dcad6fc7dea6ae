// A boss instance of an alliance, found by its bossLV: the ordinary ones from 1, the elite one 1001.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct AllianceBossRow {
    static constexpr std::string_view table = "allianceBoss";

    int bossLV = 0;
    SharedText bossName;
    /// The number of its pictures.
    int imageID = 0;
    Amount maxBlood = 0;
    /// What its defeat brings: alliance experience, and contribution shared among those who fought.
    Amount exp = 0;
    Amount contribution = 0;
    /// The alliance level from which it can be woken.
    int openLV = 0;
    /// The two prices of waking it.
    Amount wealth = 0;
    Amount gold = 0;

    static AllianceBossRow from(const TableRecord& row)
    {
        return {.bossLV = row["bossLV"].int32(),
                .bossName = row["bossName"].sharedText(),
                .imageID = row["imageID"].int32(),
                .maxBlood = row["maxBlood"].integer(),
                .exp = row["exp"].integer(),
                .contribution = row["contribution"].integer(),
                .openLV = row["openLV"].int32(),
                .wealth = row["wealth"].integer(),
                .gold = row["gold"].integer()};
    }
};
