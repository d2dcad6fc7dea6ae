// One tab of the chat window. For as long as it exists it polls its channel, and loads the history on a pull.
#pragma once

#include "gamelib/chat/composer.hpp"
#include "gamelib/chat/messageList.hpp"
#include "gamelib/chat/pollPace.hpp"
#include "util/guard.hpp"

namespace chat {

class ChatPage : public Group {
public:
    /// Shows what the buffer holds, until `load` has been answered.
    ChatPage(Channel channel, Rect area, Callback<bool> onEditing);

    void load();

private:
    /// An event's window never makes the player wait.
    Road road() const { return channel.kind() == Kind::rankEvent ? Road::async : Road::queued; }
    void receive(const Messages& newer, ChatMessageList::Follow follow);
    void pollEvery(Millis interval);
    Guard holdPoll();
    void send(const std::string& text);
    void pullHistory();

    Channel channel;
    Handle<ChatMessageList> list;
    Handle<Composer> composer;
    PollPace pace;
    Timer poll;
    int pollHolds = 0;
    /// Until then the list shows the messages of an earlier visit.
    bool hasHeard = false;
    bool isHistorySpent = false;
};

} // namespace chat
