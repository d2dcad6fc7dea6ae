// The chat window: a tab for each channel that the player may read, or that of an event's channel alone.
#pragma once

#include "gamelib/chat/channel.hpp"
#include "gamelib/dialogs/windowPopup.hpp"

namespace chat {

/// Named "chat", with "tabs" and perhaps the button "blocked".
class ChatWindow : public WindowPopup {
public:
    /// Opens on the tab of `first`, or on the world's when that has none.
    explicit ChatWindow(Channel first);

private:
    void turnTo(Channel channel);
    void makeRoomForKeyboard(bool isEditing);

    std::vector<Channel> channels;
    Handle<Group> page;
    Timer lift;
};

} // namespace chat
