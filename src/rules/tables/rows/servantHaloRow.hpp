// The levels of a halo that can be raised, found by its id.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct HaloEffect {
    /// Only kind 1, an attribute bonus, changes attributes.
    int kind = 0;
    std::vector<Attribute> attributes;
    /// 1 adds the amount, 2 that percentage of the base value.
    int mode = 0;
    double amount = 0;

    static HaloEffect from(const Value& row)
    {
        const auto attribute = [](const Value& number) { return static_cast<Attribute>(number.int32()); };
        return {.kind = row.at(1).int32Or(0),
                .attributes = row.at(2).map(attribute),
                .mode = row.at(3).int32Or(0),
                .amount = row.at(5).numberOr(0)};
    }
};

struct HaloLevelRow {
    HaloEffect effectFormat;
    /// The cost of reaching this level.
    AwardEntry upgradeFormat;

    static HaloLevelRow from(const TableRecord& row)
    {
        return {.effectFormat = HaloEffect::from(row["effectFormat"]),
                .upgradeFormat = AwardEntry::from(row["upgradeFormat"])};
    }
};

struct ServantHaloRow {
    static constexpr std::string_view table = "servantHalo";

    int haloID = 0;
    /// From level 1.
    std::vector<HaloLevelRow> haloLVConfig;

    static ServantHaloRow from(const TableRecord& row)
    {
        return {.haloID = row["haloID"].int32(), .haloLVConfig = row.nested<HaloLevelRow>("haloLVConfig")};
    }
};
