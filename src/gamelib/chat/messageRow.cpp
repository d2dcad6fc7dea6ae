/*
 * Measures a message's row, names its pictures and draws it. The three public functions are called
 * separately for the same message, so they share their helpers: bubbleHeight and textStyle give
 * the size for measuring and drawing alike, and shownHonor and lookOf choose the same files for
 * listing and showing. A change made in just one of them would leave texts outside their bubbles
 * or pictures missing from the list. No state is kept between calls.
 */
#include "gamelib/chat/messageRow.hpp"

#include "data/clientData.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/chat/chatHonorRow.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "rules/honors.hpp"
#include "rules/tables/rows/alliancePositionRow.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace chat {
namespace {

constexpr Color senderColor = Color::rgb(0xdcd55c);
constexpr float sideMargin = 22;
constexpr float textMargin = 10;
constexpr float rowGap = 10;
constexpr float timeWidth = 120;
constexpr float badgeScale = 0.8f;
constexpr int mostLines = 8;
/// The styles of `createNumImg` for a server's label.
constexpr int ownServerDigits = 41, foreignServerDigits = 42;

/// An alliance's head has a second line, for the sender's position.
float headHeight(const Channel& channel)
{
    return channel.kind() == Kind::alliance ? 66 : 48;
}

// Used both to measure and to draw, so that lines break at the same places. A row 600 wide leaves
// 556 for the text. fillRow changes only the colour, which leaves the size as it is.
TextStyle textStyle(float rowWidth)
{
    return {.width = rowWidth - 2 * sideMargin, .lineGap = 2, .maxLines = mostLines};
}

// The head, the text, a margin of 10 above and below it, and 4 more. A text 30 high outside the
// alliance's channel gives 48 + 30 + 20 + 4 = 102. An empty text still gets at least the height of
// the font's size.
float bubbleHeight(const Channel& channel, const Message& message, float width)
{
    const TextStyle style = textStyle(width);
    return headHeight(channel) + std::max(style.size, measureText(message.text, style).height) + 2 * textMargin + 4;
}

/// "Сервер 15, район 2" in the pictures of digits, whose styles draw the words too.
Handle<Group> addServerLabel(Handle<Group> parent, int areaType, bool isForeign)
{
    return gUI::createNumImg({.parent = parent,
                              .text = gFunc::getPlatString(areaType),
                              .imgType = isForeign ? foreignServerDigits : ownServerDigits});
}

Handle<Group> addName(Handle<Group> parent, const Message& message)
{
    const auto group = newGroup(parent);
    const auto nameText =
        ui::newStrokeText({.parent = group, .text = message.nickName, .color = senderColor, .anchor = anchor::left});
    nameText->markAsPlayersWriting();
    const Rect name = nameText->boundsInParent();
    // Underlines the name with a bar in the lowest two units of its bounds.
    newRect(group, {name.left, name.bottom - 2, name.right, name.bottom}, senderColor);
    // The position hangs below the name, in the room that headHeight adds for an alliance. When
    // the table has no row for it, as may be with an unknown number, the line is left out.
    if (const auto* position = clientData().table<AlliancePositionRow>().find(message.position))
        ui::newText({.parent = group,
                     .text = fmt::format("({})", position->position),
                     .size = 17,
                     .color = senderColor,
                     .y = name.bottom + 1,
                     .anchor = anchor::topLeft});
    return group;
}

Handle<Group> addBadge(Handle<Group> parent, int vipLV, int honorID)
{
    const auto badge = figures::createVipOrHonrImg(parent, vipLV, honorID);
    // There may be no badge to scale.
    if (badge)
        badge->setScale(badgeScale);
    return badge;
}

void addHead(Handle<Group> row, Rect head, const Channel& channel, const Message& message, int honorID)
{
    const auto sender = newGroup(row, head.left + sideMargin, head.center().y + 1);
    // The first place holds an empty handle in a channel of a single server, where a label would
    // say the same in every row.
    layout::row({channel.rules().spansServers ? addServerLabel(sender, message.areaType, channel.isForeign(message))
                                              : Handle<Group>(),
                 addName(sender, message), addBadge(sender, message.vipLV, honorID)},
                {.gap = 10, .anchor = anchor::left});
    // Keeps a long name or a wide badge out of the time's place: in a head 600 wide the sender
    // gets 600 - 44 - 120 - 10 = 426.
    sender->shrinkToFit({head.width() - 2 * sideMargin - timeWidth - 10, head.height()});
    ui::newStrokeText({.parent = row,
                       .text = timelib::getChatTime(message.sendTime),
                       .size = 18,
                       .color = senderColor,
                       .fitWidth = timeWidth,
                       .x = head.right - sideMargin,
                       .y = sender->y(),
                       .anchor = anchor::right});

    // The tap holds its own copy of the message. A reference would point into the list's vector,
    // whose elements move as messages are added.
    const auto openCard = [message, isEvent = channel.kind() == Kind::rankEvent] {
        gUI::playerInfo(message.userID, message.areaType,
                        {.msgText = message.text, .sendTime = message.sendTime, .isReportOnly = isEvent});
    };
    // The whole head takes the tap, the time included, but the text below it does not.
    gFunc::setTap(newTouchArea(row, head), openCard, {.name = "sender", .pressedScale = 1});
}

// Where several servers write together, only a title that isAreaChatHonor accepts is shown;
// another counts as 0, the value of a message without a title. In the other channels the sender's
// title is taken as it is.
int shownHonor(const Channel& channel, const Message& message)
{
    return !channel.rules().spansServers || isAreaChatHonor(message.honorID) ? message.honorID : 0;
}

/// The bubble's style: the sender's title's own, or that of a message from this server or another.
std::string lookOf(const Channel& channel, const Message& message, const ChatHonorRow* honor)
{
    // A title's own bubble goes before the sender's origin: a foreign sender whose title 7 has one
    // gets "7", and without one "foreign". `honor` may be null.
    return honor && honor->hasOwnBubble ? std::to_string(honor->honorID)
           : channel.isForeign(message) ? "foreign"
                                        : "plain";
}

std::string bubblePath(std::string_view part, const std::string& look)
{
    return fmt::format("assets/image/chat/{}/{}.png", part, look);
}

} // namespace

// fillRow draws from the row's top and leaves this last stretch empty, which makes the gap.
float rowHeight(const Channel& channel, const Message& message, float width)
{
    return bubbleHeight(channel, message, width) + rowGap;
}

std::vector<std::string> rowPictures(const Channel& channel, const Message& message)
{
    const int honorID = shownHonor(channel, message);
    // Found by the same steps as in fillRow, so the files listed are those that the row will ask
    // for.
    const std::string look = lookOf(channel, message, clientData().table<ChatHonorRow>().find(honorID));
    auto files = figures::vipOrHonorPictures(message.vipLV, honorID);
    files.insert(files.end(), {bubblePath("bubble", look), bubblePath("head", look)});
    return files;
}

void fillRow(Handle<Group> row, const Channel& channel, const Message& message, float width)
{
    const int honorID = shownHonor(channel, message);
    const ChatHonorRow* honor = clientData().table<ChatHonorRow>().find(honorID);
    const std::string look = lookOf(channel, message, honor);
    const Rect head{0, 0, width, headHeight(channel)};
    // The bubble comes first and runs the full height, and the head is then laid over its top; in
    // the other order the bubble would cover the head.
    for (const auto& [part, height] :
         {std::pair("bubble", bubbleHeight(channel, message, width)), std::pair("head", head.height())})
        ui::newSprite9Image({.parent = row,
                             .path = bubblePath(part, look),
                             .edge = ui::Edge::all(22),
                             .width = width,
                             .height = height,
                             .anchor = anchor::topLeft});
    addHead(row, head, channel, message, honorID);

    TextStyle style = textStyle(width);
    // The title's colour applies even when it has no bubble of its own.
    if (honor)
        style.color = gColor::hex(honor->textColor);
    const auto text = row->add<Text>(std::vector<TextRun>{{message.text}}, style);
    text->markAsPlayersWriting();
    text->setAnchor(anchor::topLeft);
    // Must agree with bubbleHeight: under a head of 48 the text begins at 58, and the bubble ends
    // 14 below the text's foot.
    text->setPosition(sideMargin, head.bottom + textMargin);
}

} // namespace chat
