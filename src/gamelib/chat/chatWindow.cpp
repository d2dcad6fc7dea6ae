/*
 * Puts up the window's frame and tab bar, and builds a new ChatPage for whichever channel is
 * turned to. The constructor settles the list of channels once; the tabs are made from it in the
 * same order, so a tab's index is also the index into `channels`. turnTo is the only place that
 * makes a page, and it hands the page a callback through which the keyboard lifts or lowers the
 * whole box.
 */
#include "gamelib/chat/chatWindow.hpp"

#include "gamelib/chat/blockListWindow.hpp"
#include "gamelib/chat/chatPage.hpp"
#include "gamelib/chat/warningTicker.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/userModel.hpp"

namespace chat {
namespace {

constexpr int hubLevel = 1014;
constexpr int eventLevel = 1017;
constexpr float tabsHeight = 60;
constexpr float keyboardLift = 530;
constexpr Millis liftTime = 150;

WindowOptions frameFor(Kind kind)
{
    const bool isEvent = kind == Kind::rankEvent;
    return {.name = "chat",
            .text = "Чат",
            .skin = isEvent ? gUI::BoxSkin::contest : gUI::BoxSkin::lacquer,
            .level = isEvent ? eventLevel : hubLevel,
            .width = 690,
            .height = 1090};
}

std::vector<Channel> channelsBeside(Channel first)
{
    // An event's channel stands alone, without even the world's tab.
    if (first.kind() == Kind::rankEvent)
        return {first};
    const UserModel& user = userModel();
    std::vector channels{Channel(Kind::world)};
    if (user.alliance.allianceID > 0 && user.isOpenAllianceChat)
        channels.emplace_back(Kind::alliance);
    if (user.isOpenCrossChat)
        channels.emplace_back(Kind::crossServer);
    return channels;
}

// Runs at each turn of a tab, and once more when the window closes.
void refreshBars()
{
    sceneData<ChatMemo>().refreshBars.emit();
}

} // namespace

ChatWindow::ChatWindow(Channel first) : WindowPopup(frameFor(first.kind())), channels(channelsBeside(first))
{
    onClosed = refreshBars;
    addWarningTicker(this, box);
    // The close button's x with its sign turned sets this button opposite it, on the other side of
    // the box's origin.
    if (first.kind() != Kind::rankEvent && userModel().isOpenBlackList)
        ui::newButton({.parent = box,
                       .name = "blocked",
                       .path = "assets/image/chat/blocked.png",
                       .x = -box->btnClose->x(),
                       .y = box->btnClose->y(),
                       .onRelease = gUI::chatBlackList});

    std::vector<gUI::TabEntry> tabs;
    // Stays at 0, the world's tab, when `first` has none. With world, alliance and cross-server
    // tabs, a cross-server `first` gives 2, the size before its own entry is pushed.
    int firstTab = 0;
    for (const Channel& channel : channels) {
        if (channel.kind() == first.kind())
            firstTab = static_cast<int>(tabs.size());
        tabs.push_back({std::string(channel.rules().name), std::string(channel.rules().title)});
    }
    gUI::createTabBar({.parent = content,
                       .tabs = tabs,
                       .width = area().width(),
                       .height = tabsHeight,
                       .x = area().left,
                       .anchor = anchor::topLeft,
                       .onSelect = [this](int index) { turnTo(channels.at(static_cast<std::size_t>(index))); }})
        ->select(firstTab);
}

void ChatWindow::turnTo(Channel channel)
{
    // The old page goes first, as a page polls for as long as it exists and two would poll side by
    // side.
    page.remove();
    refreshBars();
    // Built before the buffers are cleared, since a page begins by showing what its buffer holds.
    // The load waits until after the clearing.
    const auto turned = content->add<ChatPage>(channel, Rect{area().left, tabsHeight, area().right, area().bottom},
                                               whileShown([this](bool isEditing) { makeRoomForKeyboard(isEditing); }));
    // An event's messages gather for as long as its screen is open; the others start afresh with every tab.
    if (channel.kind() != Kind::rankEvent)
        for (const Kind kind : {Kind::world, Kind::alliance, Kind::crossServer})
            Channel(kind).clear();
    turned->load();
    page = turned;
}

// The window glides, so that a finger which ends the editing by coming down on a button still finds it there.
void ChatWindow::makeRoomForKeyboard(bool isEditing)
{
    // A glide still under way is stopped, or two tweens would both move the box when the editing
    // ends within the 150 ms of the rise.
    lift.cancel();
    lift = box->tween({.y = isEditing ? -keyboardLift : 0, .time = liftTime, .easing = easing::outQuad});
}

} // namespace chat
