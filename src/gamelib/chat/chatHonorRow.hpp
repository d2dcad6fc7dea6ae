// How a title styles its holder's chat messages, found by the title's id. Built into the client.
#pragma once

#include "rules/tables/tableSchema.hpp"

namespace chat {

struct ChatHonorRow {
    static constexpr std::string_view table = "chatHonor";

    int honorID = 0;
    /// "RRGGBB".
    SharedText textColor;
    bool hasOwnBubble = false;

    static ChatHonorRow from(const TableRecord& row)
    {
        return {.honorID = row["honorID"].int32(),
                .textColor = row["textColor"].sharedText(),
                .hasOwnBubble = row["hasOwnBubble"].flagOr()};
    }
};

} // namespace chat
