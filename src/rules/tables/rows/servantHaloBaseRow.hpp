// What every halo has, fixed or raised by levels, found by its id.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct ServantHaloBaseRow {
    static constexpr std::string_view table = "servantHaloBase";

    int haloID = 0;
    SharedText name;
    int imageID = 0;
    /// The level that a servant starts with.
    int lv = 0;
    int haloType = 0;
    /// The halos that must be complete first.
    std::vector<int> preFixHalo;
    /// Its row of `servantHalo` or, for a fixed halo, of `fixedHaloConfig`.
    int fOrUHalo = 0;

    bool isUpgradable() const { return haloType == 2; }

    static ServantHaloBaseRow from(const TableRecord& row)
    {
        return {.haloID = row["haloID"].int32(),
                .name = row["name"].sharedText(),
                .imageID = row["imageID"].int32(),
                .lv = row["lv"].int32(),
                .haloType = row["haloType"].int32(),
                .preFixHalo = row["preFixHalo"].map(&Value::int32),
                .fOrUHalo = row["fOrUHalo"].int32()};
    }
};
