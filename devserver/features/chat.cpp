// The four chat channels, the talk of the simulated players in them, and the block lists.
#include "rules/commands/chat.hpp"
#include "devserver/core/core.hpp"
#include "rules/honors.hpp"
#include "rules/items.hpp"
#include "util/numlib.hpp"
#include "util/utf8.hpp"

#include <fmt/chrono.h>

#include <algorithm>
#include <deque>

namespace server {
namespace {

// The numbers are part of the keys of the saved logs, and catchUp picks the rivals' phrases for
// `cross` and everything after it. Reordering would attach old logs to other channels.
enum class Channel { world, alliance, cross, event };

constexpr int pollMillis = 5000;
constexpr int chatOffice = 2;
constexpr int areaChatOffice = 4;
constexpr int longestMessage = 40;
constexpr int maxBlocked = 5;
// Signed, and of the type that subtracting two iterators gives, because page compares it with such
// a difference in `std::min`.
constexpr std::ptrdiff_t pageLength = 20;
constexpr std::size_t keptLines = 100;
/// A channel that nobody has read for long is found with so much talk, at these intervals.
constexpr int backlogLines = 32;
constexpr Seconds shortestPause = 20, longestPause = 90;

/// The first of the talk is a greeting, which says the time of day as the clock does.
constexpr std::string_view hometalk[] = {"",
                                         "Кто подскажет, где взять грамоты?",
                                         "Наконец-то новый ранг! Всем чаю!",
                                         "Ищу невесту для сына, умён и красив",
                                         "Опять застрял на боссе, солдат не хватает",
                                         "Сперва качайте мощь, потом политику",
                                         "У меня сегодня пир, места ещё есть",
                                         "Чудо при сборе налогов, третье за день!",
                                         "Кто напал на меня в управе? Признавайтесь",
                                         "Не забудьте поклониться во дворце",
                                         "Союз ищет тех, кто играет каждый день",
                                         "Тише едешь — выше чин",
                                         "Спасибо за совет, помогло"};
// Has no empty entry, so unlike the talk above it does not lead to a greeting.
constexpr std::string_view rivalry[] = {"Привет соседям с других серверов!",    "В этот раз первое место будет нашим",
                                        "Кто это так вырвался вперёд?",         "Берегите свитки до последнего дня",
                                        "Достойная была битва, благодарю",      "Наш сервер, поднажмём!",
                                        "Удачи всем, и пусть победит мудрейший"};

/// A greeting that names the part of the day of `at`, in game time: the night runs from 23:00 to 5:00.
std::string_view greetingAt(Seconds at)
{
    // The second remainder handles times before the start of game time: -1 hour becomes 23 hours,
    // where a single `%` would leave a negative hour and greet at night by mistake.
    const Seconds hour = (at % secondsPerDay + secondsPerDay) % secondsPerDay / secondsPerHour;
    return hour >= 23 || hour < 5 ? "Кому не спится, почтенные? Всем привет!"
           : hour < 12            ? "Доброе утро, почтенные!"
           : hour < 18            ? "Доброго дня, почтенные!"
                                  : "Добрый вечер, почтенные!";
}

struct Line {
    int userID = 0;
    /// In milliseconds of game time, and different for each line of a log: it is the cursor.
    std::int64_t stamp = 0;
    /// As on the wire, with its escapes.
    std::string text;
    SAVED(userID, stamp, text)
};

struct Log {
    std::deque<Line> lines;
    // When the simulated players speak next. A new log has 0, which catchUp moves up to the start
    // of the backlog.
    Seconds nextTalk = 0;
    SAVED(lines, nextTalk)

    void add(int userID, Seconds time, std::string text)
    {
        // A second line within the same second gets the next millisecond: two lines at second 50
        // are stamped 50000 and 50001. Stamps therefore strictly rise, which the binary searches
        // in page depend on, and a line with an earlier time is still placed after the last one.
        lines.push_back({userID, std::max(time * 1000, lines.empty() ? 0 : lines.back().stamp + 1), std::move(text)});
        if (lines.size() > keptLines)
            lines.pop_front();
    }
};

// Shared by the whole world, not kept for each player. While hushed, logOf lets no simulated
// player speak, but lines of players are still added.
struct Logs {
    std::map<std::string, Log> byRoom;
    bool isHushed = false;
    SAVED(byRoom, isHushed)
};

struct Blocked {
    std::vector<int> userIDs;
    SAVED(userIDs)
};

/// One log of a channel: that of a server, of an alliance or of an event.
struct Room {
    Channel channel = Channel::world;
    int id = 0;

    // Decides both who may use a room and which simulated players talk in it. The test for a
    // positive ID keeps players without an alliance, who have 0, from sharing a room of their own.
    bool admits(const Role& player) const
    {
        return channel == Channel::world      ? player.areaType == id
               : channel == Channel::alliance ? id > 0 && player.alliance.allianceID == id
                                              : true;
    }
};

Room roomOf(const Role& role, Channel channel, int rankType)
{
    switch (channel) {
    case Channel::world: return {channel, role.areaType};
    case Channel::alliance: return {channel, role.alliance.allianceID};
    case Channel::event: return {channel, rankType};
    // The channel across servers has a single room with ID 0, the same for everyone.
    default: return {channel};
    }
}

// The rank type is read for events alone, so requests of the other channels need not carry it.
Room roomOf(const Request& request, Channel channel)
{
    return roomOf(request.role(), channel, channel == Channel::event ? request.integer("rankType") : 0);
}

/// Writes what the simulated players have said since the log was last read. It throws its own dice, so that reading
/// the chat changes nobody's luck.
void catchUp(const Context& context, Room room, Log& log)
{
    auto speakers = context.players();
    // Leaves the simulated players whom the room admits. If there are none, as may be in an
    // alliance, the log stays as it was and `pick` below is not called on an empty list.
    std::erase_if(speakers, [&](const Role* player) { return !player->isSimulated() || !room.admits(*player); });
    if (speakers.empty())
        return;
    const auto phrases = room.channel >= Channel::cross ? std::span<const std::string_view>(rivalry) : hometalk;
    // Limits how far back the talk is made up: 32 pauses of 55 seconds on average are 1760
    // seconds. At 100000, a log last read long ago resumes at 98240 instead of being filled from
    // its old time.
    log.nextTalk = std::max(log.nextTalk, context.now() - backlogLines * (shortestPause + longestPause) / 2);
    // The seed comes from the log's next moment and the room, so the same starting point leads to
    // the same talk.
    Random dice(static_cast<std::uint64_t>(log.nextTalk + room.id));
    for (auto phrase = static_cast<std::size_t>(dice.next() % phrases.size()); log.nextTalk <= context.now();) {
        // A step of one or two places, with more than two phrases in either list, means that a
        // phrase does not directly follow itself.
        phrase += static_cast<std::size_t>(dice.between(1, 2));
        const std::string_view said = phrases[phrase % phrases.size()];
        // The greeting fits the line's own time and not the reader's, so talk made up for the
        // early morning still says good morning at noon. Texts are escaped because the log holds
        // them as they go over the wire.
        log.add(dice.pick(speakers)->userID, log.nextTalk,
                numlib::transferred(said.empty() ? greetingAt(log.nextTalk) : said, numlib::Transfer::escape));
        log.nextTalk += dice.between(shortestPause, longestPause);
    }
}

// Reading and writing both come through here, so that the simulated talk up to now is in the log
// before a player's line is added after it. The key joins channel and room, as in "1/7" for
// alliance 7, and an unknown key creates an empty log.
Log& logOf(const Context& context, Room room)
{
    Logs& logs = context.world<Logs>();
    Log& log = logs.byRoom[fmt::format("{}/{}", static_cast<int>(room.channel), room.id)];
    if (!logs.isHushed && log.nextTalk <= context.now())
        catchUp(context, room, log);
    return log;
}

/// These texts sort as their moments do.
std::string sendTime(const Line& line)
{
    // Every part has a fixed width with leading zeros, from the year down to the milliseconds, and
    // that is what makes comparing texts the same as comparing times. Keep this if the format
    // changes, as page searches by it.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03}",
                       fmt::gmtime(static_cast<std::time_t>(line.stamp / 1000 + gameEpoch)), line.stamp % 1000);
}

Value rowOf(const Context& context, Channel channel, const Line& line)
{
    // Name, rank and title are looked up when the line is read, so old lines show the sender as he
    // is today. Alliance rows have an order of columns of their own, with the server first.
    const Role& sender = context.player(line.userID);
    if (channel == Channel::alliance)
        return Value::list(sender.areaType, sender.alliance.allianceID, sender.userID, sender.nickName, line.text,
                           sendTime(line), sender.vipLV, sender.honorID, sender.alliance.position);
    return Value::list(sender.userID, sender.nickName, sender.areaType, line.text, sendTime(line), sender.vipLV,
                       sender.honorID);
}

Value answerOf(Value info)
{
    return {{"info", std::move(info)},
            {"config", Value::list(pollMillis, pollMillis, chatOffice, areaChatOffice)},
            {"sessionState", 1}};
}

/// All that is newer than the cursor, or a page of what is older. Without a cursor, the last page.
Value page(const Request& request, Room room, bool isOlder)
{
    const auto& lines = logOf(request, room).lines;
    const std::string cursor = request["loadTime"].textOr();
    auto first = lines.begin(), last = lines.end();
    // The line at the cursor is left out in both directions: this bound stops before it, and the
    // one for newer lines starts after it. The search goes by order, so it still works when the
    // cursor's line has been dropped from the log.
    if (!cursor.empty() && isOlder)
        last = std::ranges::lower_bound(lines, cursor, {}, sendTime);
    if (cursor.empty() || isOlder)
        first = last - std::min(pageLength, last - first);
    else
        first = std::ranges::upper_bound(lines, cursor, {}, sendTime);

    Value rows = Value::list();
    for (; first != last; ++first)
        rows.push(rowOf(request, room.channel, *first));
    return answerOf(std::move(rows));
}

// The info is the row itself, not a list of rows, and an empty list when the room is silent.
Value newest(const Request& request, Room room)
{
    const auto& lines = logOf(request, room).lines;
    return answerOf(lines.empty() ? Value::list() : rowOf(request, room.channel, lines.back()));
}

Value fetch(const Request& request, Room room)
{
    return page(request, room, request.integer("msgType", 0, 1) == 1);
}

Value send(const Request& request, Room room)
{
    const std::string text = request.text(room.channel == Channel::world ? "msgContext" : "msgContent");
    // The length is measured on the transferred text, while the log stores the text as it was
    // received.
    require(!text.empty() && common::ulen(numlib::transferred(text)) <= longestMessage, "Недопустимое сообщение");
    const int office = room.channel == Channel::cross ? areaChatOffice : chatOffice;
    require(room.channel == Channel::alliance || request.role().officeLV >= office, "Ваш ранг слишком низок");
    // The horn is paid after the checks of text and rank, so a message refused by them costs none.
    if (room.channel == Channel::cross)
        request.payItem(Item::horn);
    logOf(request, room).add(request.role().userID, request.now(), text);
    request.count(Deed::chat);
    // Answers with all that is newer than the sender's cursor, his own line included. Without a
    // cursor it is the last page.
    return page(request, room, false);
}

Value listBlocked(Request& request)
{
    const auto pairOf = [&](int userID) { return Value::list(userID, request.player(userID).nickName); };
    return {{"info", Value::listOf(request.state<Blocked>().userIDs, pairOf)}, {"config", Value::list(maxBlocked)}};
}

Value block(Request& request)
{
    // The values go out in the answer as 0, 1 and 2, so their order must not change.
    enum Outcome { done, isFull, wasBlocked };
    const int target = request.player(request.integer("targetUserID")).userID;
    require(target != request.role().userID);
    auto& blocked = request.state<Blocked>().userIDs;
    // Presence is tested before the limit: with five blocked, naming one of them again answers 2
    // and not 1.
    const Outcome outcome = std::ranges::count(blocked, target) > 0 ? wasBlocked
                            : std::ssize(blocked) >= maxBlocked     ? isFull
                                                                    : done;
    if (outcome == done)
        blocked.push_back(target);
    return {{"info", Value::list(outcome)}};
}

void unblock(Request& request)
{
    const int target = request.integer("targetUserID");
    // A target of 0 clears the whole list, and an ID that is not in it changes nothing.
    std::erase_if(request.state<Blocked>().userIDs, [=](int userID) { return target == 0 || userID == target; });
}

/// `say world|alliance|cross|RANKTYPE USERID TEXT [TIMES]`. The text is taken as it is, unchecked.
void say(Context& context, const Arguments& args)
{
    const Role& speaker = context.player(static_cast<int>(numberAt(args, 1)));
    require(args.size() > 2);
    const Channel channel = args[0] == "world"      ? Channel::world
                            : args[0] == "alliance" ? Channel::alliance
                            : args[0] == "cross"    ? Channel::cross
                                                    : Channel::event;
    const int rankType = channel == Channel::event ? static_cast<int>(numberAt(args, 0)) : 0;
    // The room is that of the role in the context, not of the speaker: a line for the world lands
    // on the context role's server, whoever says it.
    Log& log = logOf(context, roomOf(context.role(), channel, rankType));
    // Repeated lines share one time, and Log::add sets them a millisecond apart. TIMES of 0 or
    // less adds none.
    for (Amount times = args.size() > 3 ? numberAt(args, 3) : 1; times > 0; --times)
        log.add(speaker.userID, context.now(), args[2]);
}

/// Every fourth simulated player wears a title, and holds the next ones in rank as well.
void bestowTitles(Context& context)
{
    Role& role = context.role();
    const auto serial = static_cast<std::size_t>(role.userID % 100);
    if (serial % 4 != 0)
        return;
    constexpr std::size_t mostHeld = 5;
    // For serial 12 the start is (6 - 2) = 4, if the list is long enough, and the count 1 + 12 % 5
    // = 3, so titles 4, 5 and 6 are held and 4 is worn. Taking the start modulo the size less five
    // leaves room for the longest run. For serial 0 the subtraction wraps around, and the modulo
    // brings it back into range.
    const auto titles = allHonors().subspan((serial / 2 - 2) % (allHonors().size() - mostHeld), 1 + serial % mostHeld);
    role.honorID = titles.front();
    for (const int title : titles)
        role.props[title] = {.number = 1, .getTime = context.now()};
}

} // namespace

void registerChat(Registry& registry)
{
    struct Command {
        std::string_view cmd;
        Channel channel;
        Value (*handler)(const Request&, Room);
    };
    using enum Channel;
    constexpr Command commands[] = {
        {chat::sendToWorld.code, world, send},         {chat::fetchWorld.code, world, fetch},
        {chat::newestOfWorld.code, world, newest},     {chat::sendToAlliance.code, alliance, send},
        {chat::fetchAlliance.code, alliance, fetch},   {chat::sendAcrossServers.code, cross, send},
        {chat::fetchAcrossServers.code, cross, fetch}, {chat::newestAcrossServers.code, cross, newest},
        {chat::sendToEvent.code, event, send},         {chat::fetchEvent.code, event, fetch},
        {chat::newestOfEvent.code, event, newest}};
    // The handler copies its command, because the table is local and gone by the time a request
    // comes. The room is worked out anew for each request, so a player who changes his alliance
    // changes rooms at once. If the room does not admit him, the answer is session state 0 and the
    // handler does not run.
    for (const Command& command : commands)
        registry.on(command.cmd, [command](Request& request) {
            const Room room = roomOf(request, command.channel);
            return room.admits(request.role()) ? command.handler(request, room) : Value{{"sessionState", 0}};
        });
    registry.on(chat::block, block);
    registry.on(chat::unblock, unblock);
    registry.on(chat::listBlocked, listBlocked);

    registry.open({"isOpenAllianceChat"});
    registry.onSeed(Seed::simulated, bestowTitles);
    registry.onSeed(Seed::veteran, [](Context& context) { context.role().props[Item::horn].number = 20; });
    registry.control("say", say);
    // Replaces the whole record, so it also deletes the lines of each room besides silencing the
    // simulated players.
    registry.control("hush", [](Context& context, const Arguments&) { context.world<Logs>() = {.isHushed = true}; });
}

} // namespace server
