// One message of any channel, made safe to show.
#pragma once

#include "util/value.hpp"

namespace chat {

struct Message {
    std::int64_t userID = 0;
    std::string nickName;
    int areaType = 0;
    /// With its escapes restored, in one paragraph.
    std::string text;
    /// Begins with the date and the time. It goes back unchanged, as the cursor of the next request.
    std::string sendTime;
    int vipLV = 0;
    int honorID = 0;
    /// The sender's position in the alliance; 0 in the other channels.
    int position = 0;

    static Message from(const Value& row);
    static Message fromAlliance(const Value& row);

    bool operator==(const Message&) const = default;
};

/// The oldest first.
using Messages = std::vector<Message>;

} // namespace chat
