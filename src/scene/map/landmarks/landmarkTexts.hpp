// The landmarks' descriptions, built into the client.
#pragma once

#include "data/clientData.hpp"
#include "rules/tables/tableSchema.hpp"

namespace landmarks {

struct FamousBulidRow {
    static constexpr std::string_view table = "famousBulid";

    int famousBuildID = 0;
    std::string text;

    static FamousBulidRow from(const TableRecord& row)
    {
        return {.famousBuildID = row["famousBuildID"].int32(), .text = row["text"].text()};
    }
};

/// Empty for a landmark without one.
inline std::string descriptionOf(int famousId)
{
    const auto table = clientData().table<FamousBulidRow>();
    const FamousBulidRow* row = table.find(famousId);
    return row ? row->text : std::string();
}

} // namespace landmarks
