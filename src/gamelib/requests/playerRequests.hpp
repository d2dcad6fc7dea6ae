// Shared requests about people: another player's card, a chat report, the own heirs and allies.
// As in all of gReq, a completion runs only on success.
#pragma once

#include "rules/attribute.hpp"
#include "util/lifetime.hpp"
#include "util/value.hpp"

struct PlayerCardInfo {
    std::int64_t userID = 0;
    std::string nickName;
    int officeLV = 0;
    int vipLV = 0;
    Amount influence = 0;
    Attributes attributes;
    /// Honour points.
    Amount exp = 0;
    Amount favor = 0;
    /// The campaign stage reached, as "0010102".
    std::string stage;
    int figureID = 0;
    int honorID = 0;
    std::vector<int> ownedHonors;
    /// Empty without an alliance.
    std::string allianceName;
    int vip13BgID = 0;

    static PlayerCardInfo from(const Value& info);
};

struct ChatReport {
    std::string msgContext;
    std::int64_t userID = 0;
    std::string name;
    std::string sendTime;
    int areaType = 0;
    int vipLV = 0;
};

namespace gReq {

/// `areaType` is that player's server; by default the own.
void reqUserInfo(std::int64_t userID, std::optional<int> areaType, Callback<const PlayerCardInfo&> onComplete);

/// At most one a minute.
void reqReport(const ChatReport& report, Callback<> onComplete);
/// Whether that message has been reported since the login.
bool isReported(std::int64_t userID, const std::string& sendTime);

// These two fill the player record once a login, and afterwards complete at once.
/// Gives the answer, for the fields that only the heirs' hall reads; an absent value when nothing was sent.
void reqChild(Callback<const Value&> onComplete);
void reqMember(Callback<> onComplete);

} // namespace gReq
