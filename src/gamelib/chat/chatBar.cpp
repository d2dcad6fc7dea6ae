/*
 * Shows a channel's latest message in a strip and opens the chat window on a tap. The text first
 * comes from a request made at construction and later from the shared buffer, whenever
 * `refreshBars` is emitted; both ways end in `show`. When the player has lost the alliance, a bar
 * shows a farewell dialog that closes the window and leaves the screen.
 */
#include "engine/display/image.hpp"
#include "gamelib/chat/channelIcon.hpp"
#include "gamelib/chat/chatWindow.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/requests/blockList.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace chat {
namespace {

constexpr Color senderColor = Color::rgb(0xc88e41);
// Text begins this far from the strip's left edge. The icon sits at 72 / 2 + 4 = 40 from that
// edge, within the room kept for it.
constexpr float iconRoom = 72;
constexpr float rightMargin = 24;

class ChatBar : public Group {
public:
    explicit ChatBar(Channel channel) : channel(channel)
    {
        setName(fmt::format("{}Chat", channel.rules().name));
        setVisible(!isHerald());
        const Rect strip =
            newImage(this, isHerald() ? "assets/image/chat/herald.png" : "assets/image/chat/bar.png")->localBounds();
        fixBounds(strip);
        animations::breathingScale(addChannelIcon(this, channel.kind(), strip.left + iconRoom / 2 + 4, 0));
        const auto addLine = [&](float y) {
            return ui::newText({.parent = this,
                                .size = 20,
                                .maxLines = 1,
                                .width = strip.width() - iconRoom - rightMargin,
                                .x = strip.left + iconRoom,
                                .y = y,
                                .anchor = anchor::left});
        };
        // The herald's two lines lie 13 above and below the middle, while other bars have one line
        // in the middle. Their `heading` stays null, and `show` returns before it would use it.
        if (isHerald())
            heading = addLine(-13);
        line = addLine(isHerald() ? 13 : 0);
        // The sender's name and what the sender wrote.
        line->markAsPlayersWriting();
        gFunc::setTap(this, [this] { openWindow(); }, {.pressedScale = 1});

        ChatMemo& memo = sceneData<ChatMemo>();
        memo.refreshBars.connect(this, [this] { showBuffered(); });
        memo.allianceLost.connect(this, [this] { leaveAlliance(); });
        // Follows the making of the lines, because `show` writes into them. It also makes a herald
        // visible, which was hidden above.
        channel.reqNewest(whileShown([this](const Message& message) { show(message); }));
    }

private:
    /// The cross-server bar is a banner of two lines, which shows only once there is something to proclaim.
    bool isHerald() const { return channel.kind() == Kind::crossServer; }

    void show(const Message& message)
    {
        setVisible(true);
        if (!isHerald())
            return line->setRuns({{message.nickName + ": ", senderColor}, {message.text}});
        heading->setRuns({{gFunc::withServer(message.nickName, message.areaType), senderColor}});
        line->setText(message.text);
    }

    void showBuffered()
    {
        // An empty buffer leaves the bar as it is, so the message from `reqNewest`, which need not
        // be in the buffer, is not wiped.
        if (!channel.messages().empty())
            show(channel.messages().back());
    }

    void openWindow()
    {
        // The window opens without waiting for this answer. The event's channel hides nobody, so
        // it does not ask.
        if (channel.kind() != Kind::rankEvent && userModel().isOpenBlackList)
            blockList().reqGetBlackList();
        window = openPopup<ChatWindow>(channel);
    }

    /// Of a screen's bars, the one that has asked the alliance's channel tells the player, and only once.
    void leaveAlliance()
    {
        // The signal reaches each bar on the screen. A bar of another kind stays silent unless it
        // has a window open, and `farewell` keeps a second refused request from raising a second
        // dialog.
        if (farewell || (!window && channel.kind() != Kind::alliance))
            return;
        // Captures the window and not `this`, so it does not depend on the bar. Both buttons of
        // the dialog's options get it: dismissing the dialog leaves the screen just as confirming
        // does.
        const auto leave = [window = window] {
            if (window)
                window->closeAtOnce();
            gUI::homeORmap();
        };
        farewell = gUI::showTextOption({.text = "Вы уже не состоите в этом союзе",
                                        .showType = gUI::ShowType::okAlone,
                                        .okListener = leave,
                                        .cancelListener = leave});
    }

    Channel channel;
    Handle<Text> heading;
    Handle<Text> line;
    Handle<Popup> window;
    Handle<Popup> farewell;
};

Handle<Group> addBar(Handle<Group> parent, Channel channel, Point at)
{
    const auto isOpen = channel.rules().isOpen;
    // A null switch means that the bar is always built. The empty group gives callers something to
    // place in either case.
    const Handle<Group> bar = !isOpen || userModel().*isOpen ? parent->add<ChatBar>(channel) : newGroup(parent);
    bar->setPosition(at);
    return bar;
}

} // namespace
} // namespace chat

Handle<Group> gUI::chatSystem(Handle<Group> parent, chat::Kind kind, Point at)
{
    return chat::addBar(parent, chat::Channel(kind), at);
}

Handle<Group> multiUI::chatSystem(const ChatOptions& options)
{
    // The activity type becomes the channel's `rankType`, and the player's server becomes the
    // `homeServer` that `isForeign` compares with.
    return chat::addBar(options.parent, chat::Channel(chat::Kind::rankEvent, options.activeType, options.areaType),
                        options.at);
}
