// The scrolling list of a channel's messages: it grows at the bottom, and is pulled down for older ones.
#pragma once

#include "engine/lists/tableView.hpp"
#include "gamelib/chat/channel.hpp"

namespace chat {

/// Named "messages". Only the rows in view exist; that of the newest message is named "newest".
class ChatMessageList : public Group {
public:
    /// Whether the list scrolls to what is added.
    enum class Follow { whenAtEnd, always };

    ChatMessageList(Channel channel, Rect area, Callback<> downRefreshFunc);

    /// In place of all that it shows, and at the end at once.
    void show(Messages all);
    void append(const Messages& newer, Follow follow);
    /// The last of them peeps in above what was in view.
    void prepend(const Messages& older);
    void setIsLocked(bool isLocked) { table->setIsLocked(isLocked); }

private:
    const Message& at(int index) const { return shown.at(static_cast<std::size_t>(index)); }
    void followPull(float pulled);
    /// A channel without a message says so.
    void showNoticeIfEmpty();

    Messages shown;
    Handle<TableView> table;
    Handle<DisplayObject> spinner;
    Handle<Group> notice;
};

} // namespace chat
