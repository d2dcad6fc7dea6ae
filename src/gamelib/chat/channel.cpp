/*
 * Turns a channel's address into requests and folds the answers into the buffer that all channels
 * of one kind share. Each request is begun by `request` and sent by `call`, which holds back an
 * alliance's answer to somebody who is no longer a member. Fetches and sends then pass through
 * `merge`, which moves the cursor, drops hidden and known messages, and returns what was gained. A
 * `Channel` has no state of its own beyond the address, so the closures copy it with `*this` and
 * may outlive the object that asked.
 */
#include "gamelib/chat/channel.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/requests/blockList.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/items.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "sdks/sdk.hpp"

#include <algorithm>

namespace chat {
namespace {

constexpr int worldChatType = 0;
/// The `sessionState` of an alliance's answer to one of its members.
constexpr int stillMember = 1;

/// Only the first `count` settings are taken; a value that the answer lacks stays as it is.
void chatConfigMapping(const Value& answer, int count)
{
    Settings& settings = sceneData<ChatMemo>().settings;
    int position = 0;
    // The order of the pointers is the order in the answer's "config", where reading starts at
    // index 1 and index 0 is passed over. With a `count` of 3, entries 1 to 3 go to `chatTime`,
    // `addChatTime` and `chatOffice`, and `areaChatOffice` stays as it is.
    for (int* setting : {&settings.chatTime, &settings.addChatTime, &settings.chatOffice, &settings.areaChatOffice})
        if (++position <= count)
            *setting = answer["config"].at(position).int32Or(*setting);
}

} // namespace

std::optional<std::string> Channel::missingOffice() const
{
    // A channel without an office rule needs 0. With a needed office of 5, a player at 3 gets the
    // name of office 5, and a player at 5 gets nothing.
    const int needed = rules().office ? sceneData<ChatMemo>().settings.*rules().office : 0;
    return userModel().officeLV < needed ? std::optional(player::getOfficeName(needed)) : std::nullopt;
}

bool Channel::isForeign(const Message& message) const
{
    return kind() == Kind::rankEvent && message.areaType != homeServer;
}

void Channel::reqNewest(Callback<const Message&> onFound) const
{
    // Without a command of its own the newest message is read from the buffer, not from what the
    // fetch gained. A message that was held before is thus reported even when the answer brings
    // nothing new.
    if (rules().newestCmd.empty()) {
        return reqMessages(Direction::newer, Road::async, [*this, onFound](const Messages&) {
            if (!messages().empty())
                onFound(messages().back());
        });
    }
    Value data = request(rules().newestCmd);
    data.set("isAsyn", 1);
    call(std::move(data), [*this, onFound](const Value& answer) {
        // This message is not put into the buffer. If it were, the cursor would jump to it, and
        // the next fetch would miss whatever lies between it and the messages held so far.
        const auto newest = answer["info"].size() > 0 ? std::optional(Message::from(answer["info"])) : std::nullopt;
        chatConfigMapping(answer, rules().newestSettings);
        if (newest && !hides(*newest))
            onFound(*newest);
    });
}

void Channel::reqMessages(Direction direction, Road road, Callback<const Messages&> onComplete) const
{
    Value data = request(rules().fetchCmd);
    data.set("isAsyn", road == Road::async ? Value(1) : Value(""));
    data.set("msgType", direction);
    data.set("loadTime", cursor(direction));

    const auto onAnswer = [*this, direction, onComplete](const Value& answer) {
        // A copy, because `merge` may move the time. If it moved and yet nothing was gained, the
        // page held only messages that were dropped, and the next older page is asked for. An
        // answer without rows leaves the time alone, which ends the chain.
        const std::string oldestBefore = buffer().oldestTime;
        const Messages gained = merge(answer["info"], direction);
        chatConfigMapping(answer, rules().fetchSettings);
        // A whole page by blocked players must not pass for the end of the history.
        if (gained.empty() && buffer().oldestTime != oldestBefore)
            reqMessages(Direction::older, Road::queued, onComplete);
        else
            onComplete(gained);
    };
    // An answer that crosses `clear` is dropped here; its rows would otherwise set the cursor of
    // the fresh buffer.
    call(std::move(data), buffer().filling->whileAlive(onAnswer));
}

void Channel::reqSend(std::string_view text, Callback<const Messages&> onComplete) const
{
    const UserModel& user = userModel();
    Value data = request(rules().sendCmd);
    data.set("nickName", user.nickName);
    data.set(rules().textField, text);
    data.set(rules().vipField, player::getVipConfig().vipLV);
    data.set("honorID", rules().spansServers ? player::getHonor() : user.honorID);
    // The answer brings what came after the last held message, so other players' messages are
    // merged along with the sent one.
    data.set("loadTime", cursor(Direction::newer));
    if (kind() == Kind::world)
        data.set("officeLV", user.officeLV);
    if (kind() == Kind::alliance)
        data.set("job", user.alliance.position);

    call(std::move(data), [*this, onComplete](const Value& answer) {
        const Messages gained = merge(answer["info"], Direction::newer);
        // Spent on the answer and not on the tap, so a send that fails takes no horn from the
        // player's stock.
        if (rules().costsHorn) {
            spendItem(Item::horn, 1, "Межсерверное общение");
        }
        if (kind() != Kind::rankEvent)
            sdk().submitExtraData(RoleEvent::chatSent);
        onComplete(gained);
    });
}

Buffer& Channel::buffer() const
{
    // Keyed by the kind alone and created empty on first use. Event channels with different
    // `rankType` share one buffer, so it must be cleared when moving from one event to another.
    return sceneData<ChatMemo>().buffers[kind()];
}

std::string Channel::cursor(Direction direction) const
{
    if (direction == Direction::older)
        return buffer().oldestTime;
    // The last message held is one that is not hidden. Hidden ones after it may be delivered again
    // by the next poll, and `merge` drops them again.
    return messages().empty() ? "" : messages().back().sendTime;
}

Value Channel::request(std::string_view cmd) const
{
    const RuntimeData& runtime = runtimeData();
    const UserModel& user = userModel();
    Value data{{"cmd", cmd},
               {"areaType", runtime.areaType.value_or(0)},
               {"userID", user.userID},
               {"deviceID", runtime.deviceID},
               {"idfa", runtime.idfa}};
    switch (kind()) {
    case Kind::world: data.set("chatType", worldChatType); break;
    case Kind::alliance: data.set("allianceID", user.alliance.allianceID); break;
    case Kind::crossServer: break;
    case Kind::rankEvent:
        data.set("rankType", rankType);
        // Replaces the `areaType` set above when the player's own area is known.
        if (user.myArea)
            data.set("areaType", *user.myArea);
        break;
    }
    return data;
}

void Channel::call(Value data, Callback<const Value&> ackFunc) const
{
    // A missing `sessionState` counts as 0 and so as lost membership. In that case `ackFunc` is
    // not called: the completion does not run, and the bars hear of it through `allianceLost`.
    gNet().call({.data = std::move(data), .ackFunc = [kind = kind(), ackFunc](const Value& answer) {
                     if (kind == Kind::alliance && answer["sessionState"].integerOr(0) != stillMember)
                         sceneData<ChatMemo>().allianceLost.emit();
                     else
                         ackFunc(answer);
                 }});
}

Messages Channel::merge(const Value& rows, Direction direction) const
{
    Messages gained = rows.map(kind() == Kind::alliance ? Message::fromAlliance : Message::from);
    Buffer& held = buffer();
    // Must precede the erasing below, which may remove the front row. Rows are taken to come
    // oldest first. A newer page sets the time only while there is none, since otherwise the
    // history would be resumed from the wrong place.
    if (!gained.empty() && (direction == Direction::older || held.oldestTime.empty()))
        held.oldestTime = gained.front().sendTime;

    // A poll may cross a sent message on the way, and then both answers bring the same news.
    std::erase_if(gained, [&](const Message& message) {
        return hides(message) || std::ranges::find(held.messages, message) != held.messages.end();
    });
    // Keeps the buffer in order of time: with 5 and 6 held, a poll that brings 6 and 7 gains 7 and
    // appends it, while an older page goes in front.
    held.messages.insert(direction == Direction::older ? held.messages.begin() : held.messages.end(), gained.begin(),
                         gained.end());
    return gained;
}

bool Channel::hides(const Message& message) const
{
    return rules().hidesBlocked && blockList().hides(message.userID);
}

} // namespace chat

void gReq::resetKuafu()
{
    // The default `rankType` will do, as the buffer is found by kind alone.
    chat::Channel(chat::Kind::rankEvent).clear();
}
