// The tables of the arena: its two sides' characters, what its supporters earn by place and by side, and the
// figures it shows.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

/// Found by the arena's type, 301 advisers or 302 wives.
struct InitRingRow {
    static constexpr std::string_view table = "initRing";

    int activeType = 0;
    /// The arena's area, the key of its award tables.
    int AreaID = 0;
    /// The adviser or wife of each side.
    int id1 = 0;
    int id2 = 0;
    /// The least honour of an adviser, or position of a wife, that may back a side; 1 or less is none.
    int officeLimit = 0;

    static InitRingRow from(const TableRecord& row)
    {
        return {.activeType = row["activeType"].int32(),
                .AreaID = row["AreaID"].int32(),
                .id1 = row["id1"].int32(),
                .id2 = row["id2"].int32(),
                .officeLimit = row["officeLimit"].int32Or(0)};
    }
};

/// What a place from `min` to `max` of the winning side earns; `award1` is added when side 1 wins, `award2` when
/// side 2 does.
struct RingBand {
    int min = 0;
    int max = 0;
    Awards award;
    Awards award1;
    Awards award2;

    static RingBand from(const TableRecord& row)
    {
        return {.min = row["min"].int32(),
                .max = row["max"].int32(),
                .award = awardsFrom(row["award"]),
                .award1 = awardsFrom(row["award1"]),
                .award2 = awardsFrom(row["award2"])};
    }
};

struct PerRingAwardRow {
    static constexpr std::string_view table = "perRingAward";

    int areaID = 0;
    std::vector<RingBand> rankDetail;

    static PerRingAwardRow from(const TableRecord& row)
    {
        return {.areaID = row["areaID"].int32(), .rankDetail = row.nested<RingBand>("rankDetail")};
    }
};

/// The first for the supporters of the winning side, the second for those of the losing one.
struct RingSideAward {
    Awards award;

    static RingSideAward from(const TableRecord& row) { return {awardsFrom(row["award"])}; }
};

struct AliRingAwardRow {
    static constexpr std::string_view table = "aliRingAward";

    int areaID = 0;
    std::vector<RingSideAward> rankDetail;

    static AliRingAwardRow from(const TableRecord& row)
    {
        return {.areaID = row["areaID"].int32(), .rankDetail = row.nested<RingSideAward>("rankDetail")};
    }
};

struct ShowDigitDetail {
    int minutes = 0;
    int showNum = 0;

    static ShowDigitDetail from(const TableRecord& row)
    {
        return {.minutes = row["minutes"].int32(), .showNum = row["showNum"].int32()};
    }
};

struct ShowDigitRow {
    static constexpr std::string_view table = "showDigit";

    int areaID = 0;
    std::vector<ShowDigitDetail> showDetail;

    static ShowDigitRow from(const TableRecord& row)
    {
        return {.areaID = row["areaID"].int32(), .showDetail = row.nested<ShowDigitDetail>("showDetail")};
    }
};
