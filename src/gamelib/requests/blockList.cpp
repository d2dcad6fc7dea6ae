/*
 * Holds the blocked players of one role in memory, starting from the copy stored on the device and
 * writing that copy again whenever an answer changes the list. The requests share one sender,
 * which adds the player's id and server to their fields. The list changes only when an answer
 * arrives, so until then the filter goes on working with the old entries.
 */
#include "gamelib/requests/blockList.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/commands/chat.hpp"

#include <algorithm>

namespace chat {
namespace {

/// The target of a request that unblocks everybody, as its id and as its name.
constexpr int everybody = 0;

std::string ownKey()
{
    return std::to_string(userModel().userID);
}

/// A pair without an id is passed by: the file can hold anything.
std::vector<BlockedPlayer> playersFrom(const Value& pairs)
{
    // Positions in a list count from 1: the pair (id, name) that `save` writes is read back with
    // `at(1)` and `at(2)`. The same reader serves the server's list, so both must keep this order.
    std::vector<BlockedPlayer> players;
    for (const Value& pair : pairs.items())
        if (const std::int64_t userID = pair.at(1).integerOr(0); userID > 0)
            players.push_back({userID, pair.at(2).textOr()});
    return players;
}

/// The request layer drops the answer at a reset of the record, so `ackFunc` may use the list that sent it.
void call(const WireCommand& command, Value fields, Callback<const Value&> ackFunc)
{
    Value data = commandFields::requestOf(command, std::move(fields));
    data.set("userID", userModel().userID);
    data.set("areaType", runtimeData().areaType.value_or(0));
    gNet().call({.data = std::move(data), .ackFunc = std::move(ackFunc)});
}

} // namespace

BlockList::BlockList() : blocked(playersFrom(storageData().getChatBan()[ownKey()])) {}

bool BlockList::hides(std::int64_t userID) const
{
    // The switch covers the lookup alone. The entries stay in memory and in storage while it is
    // off, and count again once it is on.
    return userModel().isOpenBlackList && std::ranges::count(blocked, userID, &BlockedPlayer::userID) > 0;
}

void BlockList::reqGetBlackList(Callback<> onComplete)
{
    call(chat::listBlocked, {}, [=, this](const Value& answer) {
        blocked = playersFrom(answer["info"]);
        // An answer without a limit leaves the one known so far, which is 5 before any answer.
        limit = answer["config"].at(1).int32Or(limit);
        save();
        tryCall(onComplete);
    });
}

void BlockList::reqAddBlackList(const BlockedPlayer& player, Callback<BanState> onComplete)
{
    call(chat::block, {{"targetUserID", player.userID}, {"targetNickName", player.nickName}},
         [=, this](const Value& answer) {
             const auto state = static_cast<BanState>(answer["info"].at(1).int32());
             // The cast takes any number, so the range is checked here: 0, 1 and 2 pass, while 3
             // or -1 throws before the list is touched.
             if (state < BanState::blocked || state > BanState::alreadyBlocked)
                 throw BadAnswer("an unknown outcome of a block");
             if (state == BanState::blocked && !hides(player.userID)) {
                 blocked.push_back(player);
                 save();
             }
             onComplete(state);
         });
}

void BlockList::reqDeleteBlackList(const std::optional<BlockedPlayer>& player, Callback<> onComplete)
{
    call(chat::unblock,
         {{"targetUserID", player ? player->userID : everybody},
          {"targetNickName", player ? Value(player->nickName) : Value(everybody)}},
         [=, this](const Value&) {
             // Without a player the condition holds for each entry and the list is emptied. With
             // one, only the id is compared, so a changed nickname doesn't matter.
             std::erase_if(blocked, [&](const BlockedPlayer& one) { return !player || one.userID == player->userID; });
             save();
             onComplete();
         });
}

void BlockList::save() const
{
    // Starts from the stored lists of all roles and replaces only that under the own key, so the
    // other roles on the device keep theirs.
    Value lists = storageData().getChatBan();
    lists.set(ownKey(),
              Value::listOf(blocked, [](const BlockedPlayer& one) { return Value::list(one.userID, one.nickName); }));
    storageData().saveChatBan(lists);
}

BlockList& blockList()
{
    return sceneData<BlockList>();
}

} // namespace chat
