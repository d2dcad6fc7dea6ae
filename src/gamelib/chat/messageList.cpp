/*
 * Keeps the messages in `shown` and lets a table draw them, building rows on demand. The table's
 * callbacks read `shown` by index, so every change is made there first and only then told to the
 * table; the other order would ask for a message that is not there yet. The notice for an empty
 * channel is settled again after each change.
 */
#include "gamelib/chat/messageList.hpp"

#include "engine/display/image.hpp"
#include "gamelib/chat/messageRow.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"

namespace chat {
namespace {

constexpr float padding = 10;
/// From here on a release loads the history.
constexpr float pullDistance = 150;
/// A player who is no further from the end than this is reading the newest messages.
constexpr float nearEnd = 100;
constexpr float peep = 80;
constexpr Millis followTime = 500;

} // namespace

ChatMessageList::ChatMessageList(Channel channel, Rect area, Callback<> downRefreshFunc)
{
    setName("messages");
    const float width = area.width();
    table = newTableView(this, {.area = area,
                                .heightOf = [=, this](int index) { return rowHeight(channel, at(index), width); },
                                .buildRow =
                                    [=, this](Handle<Group> row, int index) {
                                        // Names are given as a row is built, so a row already
                                        // standing keeps its name until append takes it away.
                                        row->setName(index + 1 == std::ssize(shown) ? "newest" : "");
                                        fillRow(row, channel, at(index), width);
                                    },
                                .picturesOf = [=, this](int index) { return rowPictures(channel, at(index)); },
                                .padding = {.top = padding},
                                .onPulledPastStart = std::move(downRefreshFunc)});
    table->setListener([this](Point position) { followPull(position.y); });
}

void ChatMessageList::show(Messages all)
{
    shown = std::move(all);
    table->reload(static_cast<int>(shown.size()));
    table->scrollToEnd();
    showNoticeIfEmpty();
}

void ChatMessageList::append(const Messages& newer, Follow follow)
{
    if (newer.empty())
        return;
    // Measured before the rows are added, since they lengthen the distance. A reader 60 from the
    // end would be 180 from it after a row of 120, and the list would no longer follow.
    const bool follows = follow == Follow::always || table->distanceToEnd() < nearEnd;
    // The row exists only while it is in view, hence the check.
    if (const auto last = table->row(table->rowCount() - 1))
        last->setName("");
    shown.insert(shown.end(), newer.begin(), newer.end());
    table->appendRows(static_cast<int>(newer.size()));
    showNoticeIfEmpty();
    if (follows)
        table->scrollToEnd(followTime);
}

void ChatMessageList::prepend(const Messages& older)
{
    table->scrollToStart();
    shown.insert(shown.begin(), older.begin(), older.end());
    table->prependRows(static_cast<int>(older.size()));
    // Moves the content down by 80, which uncovers the foot of the older messages above the row
    // that was first.
    table->setContentPosition(table->contentPosition() + Point{0, peep});
    showNoticeIfEmpty();
}

void ChatMessageList::showNoticeIfEmpty()
{
    // Taken down each time, so that repeated calls leave at most one notice and the first message
    // clears it.
    notice.remove();
    if (!shown.empty())
        return;
    const Rect area = table->boundsInParent();
    notice = gUI::createEmptyNotice({.parent = this,
                                     .text = "Пока нет сообщений",
                                     .height = area.height(),
                                     .x = area.center().x,
                                     .y = area.center().y});
}

void ChatMessageList::followPull(float pulled)
{
    if (pulled < pullDistance)
        return spinner.remove();
    if (!spinner)
        spinner = gUI::createSpinner(this);
    // Half the view's width and half the pull: in a view 600 wide, a pull of 200 sets the spinner
    // 300 across and 100 down from the table's position, in the middle of the gap that opened.
    spinner->setPosition(table->position() + Point{table->viewSize().width, pulled} * 0.5f);
}

} // namespace chat
