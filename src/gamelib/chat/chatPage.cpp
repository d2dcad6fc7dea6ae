/*
 * Joins a channel to its message list and its composer, and keeps the list up to date by polling.
 * The channel fills the buffer, and the page hands on to the list what each answer gained.
 * Loading, sending and pulling history each hold the poll while they are under way, so that their
 * answers do not cross with one.
 */
#include "gamelib/chat/chatPage.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "ui/layers.hpp"

namespace chat {
namespace {

using Follow = ChatMessageList::Follow;

/// Lets the list spring back from a pull.
constexpr Millis pullDelay = 500;
constexpr std::string_view noHistory = "Сообщений пока нет";

const Settings& settings()
{
    return sceneData<ChatMemo>().settings;
}

} // namespace

ChatPage::ChatPage(Channel channel, Rect area, Callback<bool> onEditing) : channel(channel)
{
    const Rect well{area.left, area.top, area.right, area.bottom - Composer::fullHeight};
    gUI::createPlate({.parent = this,
                      .kind = gUI::PlateKind::well,
                      .width = well.width(),
                      .height = well.height(),
                      .y = well.center().y});
    list = add<ChatMessageList>(channel, Rect{well.left + 10, well.top + 3, well.right - 10, well.bottom - 3},
                                [this] { pullHistory(); });
    list->show(channel.messages());

    composer = add<Composer>(channel, area.width());
    composer->setY(well.bottom);
    composer->onSend = [this](const std::string& text) { send(text); };
    composer->onEditing = std::move(onEditing);
}

void ChatPage::load()
{
    // Started before the fetch, because a failed fetch runs no completion. Its hold goes with the
    // dropped closure, and the timer then takes over.
    pollEvery(pace.restart(settings()));
    const Direction direction = channel.kind() == Kind::alliance ? Direction::older : Direction::newer;
    channel.reqMessages(direction, road(), whileShown([this, hold = holdPoll()](const Messages& gained) {
                            receive(gained, Follow::always);
                            pollEvery(pace.restart(settings()));
                        }));
}

void ChatPage::receive(const Messages& newer, Follow follow)
{
    // The first answer redraws the whole buffer, later ones add their gain: with 20 held and 3
    // gained the list shows 23, and a later 2 are appended.
    if (std::exchange(hasHeard, true))
        list->append(newer, follow);
    else
        list->show(channel.messages());
    // An answer may have changed the settings, and with them the office needed to write here.
    composer->refreshHint();
}

// The timer repeats, so that a poll which is never answered is followed by another.
void ChatPage::pollEvery(Millis interval)
{
    poll.cancel();
    poll = every(interval, [this] {
        // A held tick is skipped, not put off; the timer runs on and the next tick tries again.
        if (pollHolds > 0)
            return;
        channel.reqMessages(Direction::newer, Road::async, whileShown([this](const Messages& gained) {
                                // Sets the timer anew after each answer. With the default settings
                                // an empty one lengthens the wait from 5000 to 10000.
                                pollEvery(pace.afterAnswer(!gained.empty(), settings()));
                                receive(gained, Follow::whenAtEnd);
                            }));
    });
}

Guard ChatPage::holdPoll()
{
    // A count and not a flag, since holds overlap: if a send ends during a history pull, it falls
    // from 2 to 1 and polls still wait.
    ++pollHolds;
    return Guard(whileShown([this] { --pollHolds; }));
}

void ChatPage::send(const std::string& text)
{
    channel.reqSend(text, whileShown([this, hold = holdPoll()](const Messages& gained) {
                        receive(gained, Follow::always);
                        composer->showSent();
                    }));
}

void ChatPage::pullHistory()
{
    list->setIsLocked(true);
    // Unlocks the list when the last closure holding the guard is gone, so a failed request
    // unlocks it too. The poll's hold lies inside and ends with it.
    const Guard lock(whileShown([this, hold = holdPoll()] { list->setIsLocked(false); }));
    const Guard shield = road() == Road::queued ? ui::touchShield("chat history") : Guard();

    const auto onHistory = whileShown([this, lock](const Messages& older) {
        // `reqMessages` skips over pages that are wholly hidden, so an empty gain here means the
        // end. Later pulls then show the toast without a request.
        isHistorySpent = older.empty();
        gUI::toast(isHistorySpent ? noHistory : "Загружены прежние сообщения");
        if (!hasHeard)
            receive(older, Follow::always);
        else if (!isHistorySpent)
            list->prepend(older);
    });
    after(pullDelay, [this, shield, onHistory] {
        if (isHistorySpent)
            gUI::toast(noHistory);
        else
            channel.reqMessages(Direction::older, road(), onHistory);
    });
}

} // namespace chat
