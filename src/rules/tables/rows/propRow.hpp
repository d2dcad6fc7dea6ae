// An item of the bag, found by its id.
#pragma once

#include "rules/tables/tableSchema.hpp"

/// How the bag offers an item. One with any status above 0 can be sold.
enum class PropStatus { outfit = -5, avatar = -4, wearable = -2, usable = -1, kept = 0 };

struct PropRow {
    static constexpr std::string_view table = "props";

    int propID = 0;
    SharedText name;
    int sort = 0;
    SharedText effect;
    PropStatus status{};
    /// Whether it lasts only `expiredSeconds` from when it was gained.
    bool isExpired = false;
    Seconds expiredSeconds = 0;
    /// Where to download an icon that the package lacks.
    SharedText propUrl;
    int propVer = 0;
    /// 1: used one at a time. Above 5: at most so many at once. Otherwise any number.
    int isMultiUse = 0;
    /// The channels that may see it, or none for all.
    std::vector<SharedText> channels;
    /// Where to get it.
    SharedText approach;

    static PropRow from(const TableRecord& row)
    {
        return {.propID = row["propID"].int32(),
                .name = row["name"].sharedText(),
                .sort = row["sort"].int32(),
                .effect = row["effect"].sharedTextOr(),
                .status = static_cast<PropStatus>(row["status"].int32()),
                .isExpired = row["isExpired"].flagOr(),
                .expiredSeconds = row["expiredSeconds"].integerOr(0),
                .propUrl = row["propUrl"].sharedTextOr(),
                .propVer = row["propVer"].int32Or(0),
                .isMultiUse = row["isMultiUse"].int32Or(0),
                .channels = row["channels"].map(&Value::sharedText),
                .approach = row["approach"].sharedTextOr()};
    }
};
