// The players whose messages are hidden. The chat server holds the list; the device keeps a copy for each of its roles,
// so that the filter works before the server has been asked.
#pragma once

#include "util/lifetime.hpp"
#include "util/value.hpp"

namespace chat {

struct BlockedPlayer {
    std::int64_t userID = 0;
    std::string nickName;
};

enum class BanState { blocked = 0, listIsFull = 1, alreadyBlocked = 2 };

class BlockList {
public:
    /// Reads the role's stored copy.
    BlockList();

    /// In the order in which they were blocked.
    const std::vector<BlockedPlayer>& players() const { return blocked; }
    int maxBlackNum() const { return limit; }
    /// Nobody is hidden while the server has the list switched off.
    bool hides(std::int64_t userID) const;

    /// Takes over the server's list and its limit.
    void reqGetBlackList(Callback<> onComplete = {});
    void reqAddBlackList(const BlockedPlayer& player, Callback<BanState> onComplete);
    /// Without a player, everybody is unblocked.
    void reqDeleteBlackList(const std::optional<BlockedPlayer>& player, Callback<> onComplete);

private:
    void save() const;

    std::vector<BlockedPlayer> blocked;
    int limit = 5;
};

/// That of the logged-in role.
BlockList& blockList();

} // namespace chat
