#include "gamelib/chat/message.hpp"

#include "util/utf8.hpp"

namespace chat {
namespace {

// In characters. Both are far above what this client lets a player type, but the sender may have used another.
constexpr int longestName = 24;
constexpr int longestText = 400;

/// At most `length` characters; one that was longer ends in «…» for what was cut.
std::string shown(std::string_view text, int length)
{
    const std::string clean = utf8::sanitized(text);
    if (common::ulen(clean) <= length)
        return clean;
    return std::string(utf8::prefix(clean, length - 1)) + "…";
}

/// Every channel's row has the text, the time, the VIP level and the title side by side.
Message decode(const Value& row, int userAt, int serverAt, int textAt)
{
    return {.userID = row.at(userAt).integer(),
            .nickName = shown(row.at(userAt + 1).textOr(), longestName),
            .areaType = row.at(serverAt).int32(),
            .text = shown(row.at(textAt).textOr(), longestText),
            .sendTime = row.at(textAt + 1).text(),
            .vipLV = row.at(textAt + 2).int32Or(0),
            .honorID = row.at(textAt + 3).int32Or(0)};
}

} // namespace

Message Message::from(const Value& row)
{
    return decode(row, 1, 3, 4);
}

Message Message::fromAlliance(const Value& row)
{
    Message message = decode(row, 3, 1, 5);
    message.position = row.at(9).int32Or(0);
    return message;
}

} // namespace chat
