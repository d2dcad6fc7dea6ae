// The way into every cross-server event: the request that brings the claims, the address and the own server.
#pragma once

#include "rules/crossServer.hpp"
#include "util/lifetime.hpp"

#include <map>

namespace crossServer {

struct ClaimRecord {
    bool isServerClaimed = false;
    bool isPersonalClaimed = false;
    /// Whoever holds this item takes part; it is not used up.
    int passItem = 0;

    void markClaimed(AwardType type) { (type == AwardType::server ? isServerClaimed : isPersonalClaimed) = true; }
    bool isClaimed(AwardType type) const { return type == AwardType::server ? isServerClaimed : isPersonalClaimed; }
    bool isPassHeld() const;
};
/// By activity type.
using ClaimRecords = std::map<int, ClaimRecord>;

/// Sends "200200", and takes the cross-server address and `myArea` from its answer before it calls back.
void crossServerEntry(Callback<const ClaimRecords&> onComplete);
/// Turns the cross-server commands to the event's own address, if the login gave it one.
void useAddressOf(int activeType);

/// The server that the player logged into.
int loginArea();
/// The same as the cross-server side knows it, which differs after a merger.
int ownArea();

/// What a request to a group of servers carries: the group's area and the server the player logged into; a
/// cross-server event's names its activity type as "rankType" too.
void addGroupFields(Value& fields, int areaID);
Value eventFields(int areaID, int activeType);
/// The same, with the command.
Value groupRequest(std::string_view cmd, int areaID);
Value eventRequest(std::string_view cmd, int areaID, int activeType);

} // namespace crossServer
