// The twelve buildings of the town, who lives in them, and where their pictures lie.
#pragma once

#include "engine/geometry.hpp"
#include "rules/tables/tableSchema.hpp"

#include <fmt/format.h>

namespace outings {

struct Resident {
    /// 0 for a townsperson. A wife's texts are those of her own row.
    int wifeID = 0;
    SharedText name;
    SharedText identity;
    SharedText intro;
    SharedText event;

    static Resident from(const TableRecord& row)
    {
        return {.wifeID = row["wifeID"].int32(),
                .name = row["name"].sharedTextOr(),
                .identity = row["ID"].sharedTextOr(),
                .intro = row["intro"].sharedTextOr(),
                .event = row["event"].sharedTextOr()};
    }
};

struct PlaceRow {
    static constexpr std::string_view table = "findIntro";

    int place = 0;
    SharedText title;
    /// The middle of its picture on the panorama.
    Point at;
    std::vector<Resident> residents;

    static PlaceRow from(const TableRecord& row)
    {
        return {.place = row["place"].int32(),
                .title = row["title"].sharedText(),
                .at = {static_cast<float>(row["x"].number()), static_cast<float>(row["y"].number())},
                .residents = row.nested<Resident>("residents")};
    }

    /// A townsperson's number is that of his building, followed by that of his row.
    int personAt(int index) const { return place * 10 + index + 1; }
    const Resident& resident(int person) const { return residents.at(person - personAt(0)); }
};

inline std::string artPath(std::string_view name)
{
    return fmt::format("assets/image/outings/{}.png", name);
}

/// 520 by 760.
inline std::string personPicture(int person)
{
    return artPath(fmt::format("person/{}", person));
}

/// 700 by 760.
inline std::string scenePicture(int place)
{
    return fmt::format("assets/image/outings/scene/{}.jpg", place);
}

} // namespace outings
