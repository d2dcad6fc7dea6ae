// The tribunal's public side: its points and ranking, the notices of great series, the visits that players pay each
// other's halls, and the search for a player to chase.
#include "devserver/features/crossRank.hpp"
#include "devserver/features/tribunal.hpp"
#include "devserver/features/tribunalState.hpp"
#include "rules/crossServer.hpp"
#include "rules/eliminationRules.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

namespace server::tribunal {
namespace {

// recordSeries adds one notice at a time and drops one past this cap; seeding an empty board adds
// at most seededNotices.
constexpr int noticeCap = 30;
// Fewest servants beaten in one series that earn a notice; seeded notices start from the same
// number, so they look like earned ones.
constexpr int noticedFrom = 3;
/// So many visits that beat the player make the visitor an enemy.
constexpr int enemyFromVisits = 5;
// Limits only the list sent to the player. Defeats and read visits are still counted over
// everything the hall keeps.
constexpr int shownVisits = 30;
// Simulated players start between 40 and 239 points: user 10 in arena 0 gets 40 + 370 % 200 = 210,
// the same on each call.
constexpr int simulatedPoints = 40, simulatedSpread = 200;
constexpr int seededNotices = 4;
/// The simulated rivals who came to a player's hall on the day before, and the servants each beat.
constexpr int visitsOfTheDayBefore = 3;
constexpr int beatenOnAVisit = 2;
/// A hall remembers no more visits than this.
constexpr int keptVisits = 100;

// Empty for the server's own tribunal, which has no rounds; callers then skip the comparison of
// rounds.
std::optional<ActiveTimeDetail> roundOf(const Context& context, int type)
{
    return type == serverArena ? std::nullopt : crossServer::getRankActiveConfig(context.tables(), type);
}

/// The servers of a contest; the own server alone in the server's tribunal.
std::vector<int> serversOf(const Context& context, int type)
{
    if (type == serverArena)
        return {context.role().areaType};
    // A contest type without a row yields no servers, and so no rivals and an empty ranking.
    const auto* row = context.tables().find<MultiAreaConfigRow>(type);
    return row ? row->areaList : std::vector<int>();
}

// The two kinds of arena are opposites: the server's tribunal pits players of one server against
// each other, a contest shuts out the player's own server and admits the others it lists.
bool isRivalServer(const Context& context, int type, int areaType)
{
    if (type == serverArena)
        return areaType == context.role().areaType;
    return areaType != context.role().areaType && std::ranges::count(serversOf(context, type), areaType) > 0;
}

// Looks the points up without creating an entry, so it also serves callers that hold a const
// board. Arena::points is the way to store the starting value.
Amount storedPoints(const Board& board, int type, const Role& player)
{
    const auto arena = board.points.find(type);
    const auto found = arena == board.points.end() ? nullptr : &arena->second;
    if (found && found->contains(player.userID))
        return found->at(player.userID);
    // The others have been at it for a while.
    return player.isSimulated() ? simulatedPoints + (Amount{player.userID} * 37 + type) % simulatedSpread : 0;
}

std::string clockText(Seconds time)
{
    // Only the time of day survives: one day and 3661 seconds gives 01:01:01, just as 3661 seconds
    // does.
    const Seconds inDay = time % secondsPerDay;
    return fmt::format("{:02}:{:02}:{:02}", inDay / secondsPerHour, inDay / 60 % 60, inDay % 60);
}

// The client reads these values by position, so their order and the constant 0 in fourth place
// must stay.
Value noticeRow(const Notice& notice)
{
    return Value::list(notice.userID, notice.nickName, notice.servantID, 0, notice.opponent, notice.beaten,
                       clockText(notice.time), int{notice.isRout}, notice.honorID, notice.killStreak, notice.fightType,
                       notice.areaType);
}

// Leaves out the player himself and anyone without servants. Callers rely on the latter: they take
// a remainder by the number of servants and step into the map from its beginning.
std::vector<const Role*> rivalsOf(const Context& context, int type)
{
    std::vector<const Role*> rivals;
    for (const int areaType : serversOf(context, type))
        if (isRivalServer(context, type, areaType))
            for (const Role* player : context.players(areaType))
                if (player->userID != context.role().userID && !player->servants.empty())
                    rivals.push_back(player);
    return rivals;
}

/// A tribunal is never silent: the other players' great series of the day before.
void seedNotices(const Context& context, Board& board, int type)
{
    auto& notices = board.notices[type];
    // One notice, seeded or real, is enough to stop seeding. The role is needed because rivalsOf
    // reads its server and user id.
    if (!notices.empty() || !context.hasRole())
        return;
    int made = 0;
    const auto rivals = rivalsOf(context, type);
    for (const Role* player : rivals) {
        if (!player->isSimulated() || made >= seededNotices)
            continue;
        // The remainder keeps the index inside the list: with 10 rivals the first notice names
        // index 3, with 2 rivals index 1.
        const Role& victim = *rivals[(made + 3) % rivals.size()];
        const int beaten = noticedFrom + made % 4;
        // Appending keeps the newest first, as each further notice is an hour older than the one
        // before.
        notices.push_back({.userID = player->userID,
                           .nickName = player->nickName,
                           .servantID = std::next(player->servants.begin(), made % player->servants.size())->first,
                           .opponent = victim.nickName,
                           .beaten = beaten,
                           .time = context.now() - (made + 1) * secondsPerHour,
                           .isRout = made % 3 == 1,
                           .honorID = player->honorID,
                           .killStreak = beaten + made,
                           .fightType = made % 4 == 2 ? 5 : 1,
                           .areaType = player->areaType});
        // The same number as the notice's killStreak, so board and leader agree: the four seeded
        // players get 3, 5, 7 and 9.
        board.streaks[type][player->userID] = beaten + made;
        ++made;
    }
}

/// The simulated rivals do not leave a hall alone either: each new day finds the visits they paid it the day before.
void visitOfTheDayBefore(Context& context)
{
    const Role& role = context.role();
    if (role.isSimulated() || role.servants.empty())
        return;
    std::vector<const Role*> visitors;
    for (const Role* player : rivalsOf(context, serverArena))
        if (player->isSimulated())
            visitors.push_back(player);
    // The choice of visitor below takes a remainder by this size, which must not be zero.
    if (visitors.empty())
        return;
    auto& visits = context.world<Board>().visits[role.userID];
    const Seconds dayBefore = (context.day() - 1) * secondsPerDay;
    // Three visits split the day into quarters, at 06:00, 12:00 and 18:00. Each goes in at the
    // front, so 18:00 ends up first. With two servants beaten they cost 4, 8 and 4 points, as the
    // middle one has fight type 5.
    for (int made = 0; made < visitsOfTheDayBefore; ++made) {
        // Player and day shift the starting point, so the visitors change daily: user 7 on day 20
        // with 5 candidates gets indices 2, 3 and 4.
        const Role& visitor = *visitors[(role.userID + context.day() + made) % visitors.size()];
        const int fightType = made % 2 == 0 ? 1 : 5;
        const int beaten = std::min(beatenOnAVisit, static_cast<int>(role.servants.size()));
        // Spread over the day before, the latest first as the list keeps them.
        visits.insert(visits.begin(),
                      Visit{.arena = serverArena,
                            .visitor = visitor.userID,
                            .servantID = std::next(visitor.servants.begin(), made % visitor.servants.size())->first,
                            .beaten = beaten,
                            .time = dayBefore + (made + 1) * secondsPerDay / (visitsOfTheDayBefore + 1),
                            .scoreChange = -beaten * (fightType == 5 ? 4 : 2),
                            .fightType = fightType});
    }
    // The newest visits stand in front, so cutting the tail forgets the oldest.
    if (std::ssize(visits) > keptVisits)
        visits.resize(keptVisits);
}

} // namespace

// Hands out the stored entry itself, so a change through the reference is kept. The reference ends
// when Arena::of clears the points for a new round, so don't hold it across that call.
Amount& Arena::points(const Role& player) const
{
    const Amount start = storedPoints(board, type, player);
    // An existing entry wins over the starting value; try_emplace only fills a gap.
    return board.points[type].try_emplace(player.userID, start).first->second;
}

Arena Arena::of(Context& context, int type)
{
    Board& board = context.world<Board>();
    // A different start time means a new round, whose points and notices begin empty. An arena
    // entered for the first time has 0 recorded here and takes the same path.
    if (const auto round = roundOf(context, type); round && board.rounds[type] != round->aStart) {
        board.rounds[type] = round->aStart;
        board.points[type].clear();
        board.notices[type].clear();
    }
    // Must follow the clearing above, or the seeded notices of a new round would be wiped at once.
    seedNotices(context, board, type);
    // Hall, board and days are references into the saved state, so whatever is changed through the
    // arena needs no writing back.
    return {.type = type, .hall = context.state<Halls>().byArena[type], .board = board, .days = context.today<Days>()};
}

// A const context can't clear an outdated board as Arena::of does, so points recorded under
// another round are answered as 0 here. Without a recorded round the stored or starting points
// count.
Amount pointsOf(const Context& context, const Role& player, int arena)
{
    const Board& board = context.world<Board>();
    if (const auto round = roundOf(context, arena);
        round && board.rounds.contains(arena) && board.rounds.at(arena) != round->aStart)
        return 0;
    return storedPoints(board, arena, player);
}

int unreadVisits(const Context& context, const Arena& arena)
{
    const auto found = arena.board.visits.find(context.role().userID);
    if (found == arena.board.visits.end())
        return 0;
    const auto mine = std::ranges::count(found->second, arena.type, &Visit::arena);
    // With 7 visits kept and 5 read, 2 are unread. The list may since have been cut below the
    // number read, hence the floor of 0.
    return std::max(0, static_cast<int>(mine) - arena.hall.readVisits);
}

Value noticeRows(const Context& context, const Arena& arena)
{
    const auto found = arena.board.notices.find(arena.type);
    if (found == arena.board.notices.end())
        return Value::list();
    (void)context;
    return Value::listOf(found->second, noticeRow);
}

void recordSeries(Context& context, Arena& arena, const Series& series)
{
    const Role& role = context.role();
    // If the rival can't be found nothing is written at all: no streak, visit, notice or last
    // opponent.
    const Role* rival = context.findPlayer(series.rivalID);
    if (!rival)
        return;
    int& streak = arena.board.streaks[arena.type][role.userID];
    // A servant still standing carries the streak on, a fallen one starts it over from this
    // series: a streak of 4 and 3 beaten gives 7 or 3.
    streak = series.curHP > 0 ? streak + series.dead : series.dead;
    arena.hall.lastOpponent = {rival->userID, rival->nickName, rival->areaType};
    // Beating the whole line-up is not enough; the servant must also have health left.
    const bool isRout = series.dead >= series.servantNum && series.curHP > 0;
    // The visited player's list is kept newest first, an order that visits() relies on. Three
    // beaten cost 12 points in fight type 5 and 6 in the others.
    arena.board.visits[rival->userID].insert(arena.board.visits[rival->userID].begin(),
                                             Visit{.arena = arena.type,
                                                   .visitor = role.userID,
                                                   .servantID = series.servantID,
                                                   .beaten = series.dead,
                                                   .time = context.now(),
                                                   .scoreChange = -series.dead * (series.fightType == 5 ? 4 : 2),
                                                   .fightType = series.fightType,
                                                   .isRout = isRout});
    // The visit and the streak are recorded for every series, the public notice only for a great
    // one.
    if (series.dead < noticedFrom)
        return;
    auto& notices = arena.board.notices[arena.type];
    notices.insert(notices.begin(), Notice{.userID = role.userID,
                                           .nickName = role.nickName,
                                           .servantID = series.servantID,
                                           .opponent = rival->nickName,
                                           .beaten = series.dead,
                                           .time = context.now(),
                                           .isRout = isRout,
                                           .honorID = role.honorID,
                                           .killStreak = streak,
                                           .fightType = series.fightType,
                                           .areaType = role.areaType});
    if (std::ssize(notices) > noticeCap)
        notices.pop_back();
}

const Role* pickRival(Context& context, Arena& arena)
{
    // The forced choice is used up by reading it, even when that player can't be found; the pick
    // then falls through to a random rival.
    if (const int forced = std::exchange(arena.hall.forcedRival, 0))
        if (const Role* found = context.findPlayer(forced))
            return found;
    const auto rivals = rivalsOf(context, arena.type);
    return rivals.empty() ? nullptr : context.random().pick(rivals);
}

// Checks the server but not the servants. The null test comes first, as the server is read from
// the same pointer.
void requireRivalOf(const Context& context, const Arena& arena, int userID)
{
    const Role* rival = context.findPlayer(userID);
    require(rival && userID != context.role().userID && isRivalServer(context, arena.type, rival->areaType),
            "Противник не найден, попробуйте позже");
}

void requireFighting(const Context& context, const Arena& arena)
{
    const auto round = roundOf(context, arena.type);
    if (arena.type == serverArena)
        return;
    // A contest without a round is refused like a finished one, and the round is read only once it
    // is known to exist.
    require(round && crossServer::checkTime(context.now(), *round) == crossServer::Phase::running,
            "Борьба за рейтинг уже закончилась");
    // Every contest other than the elimination shares the cross-server ranking's pass.
    const int pass = arena.type == elimination::activeType ? elimination::passItem : crossRank::passItem;
    require(context.role().propNumber(pass) > 0, "Без пропуска вы не участвуете в событии");
}

// Answering also marks the arena's visits as read, so unreadVisits gives 0 afterwards until
// another visit arrives.
Value visits(Request& request, Arena& arena)
{
    const int own = request.role().userID;
    std::vector<Visit> mine;
    std::map<int, int> defeats;
    if (const auto found = arena.board.visits.find(own); found != arena.board.visits.end())
        for (const Visit& visit : found->second)
            if (visit.arena == arena.type) {
                // The list runs from the newest, so the first thirty are the latest; the loop goes
                // on to count the defeats in older ones.
                if (std::ssize(mine) < shownVisits)
                    mine.push_back(visit);
                if (visit.beaten > 0)
                    ++defeats[visit.visitor];
            }
    // Counts all the arena's visits, not just those shown, since unreadVisits subtracts this from
    // the same full count.
    arena.hall.readVisits = static_cast<int>(std::ranges::count(arena.board.visits[own], arena.type, &Visit::arena));
    const bool isCross = arena.type != serverArena;
    Value defend = Value::list();
    // Oldest first: the client turns the lists round.
    for (auto it = mine.rbegin(); it != mine.rend(); ++it) {
        const Visit& visit = *it;
        const Role* visitor = request.findPlayer(visit.visitor);
        // A visitor who can't be found keeps his row, with an empty name.
        Value row = Value::list(visitor ? visitor->nickName : "", 0, visit.servantID, visit.beaten, visit.time,
                                visit.scoreChange, visit.fightType, int{visit.isRout}, 0);
        // The tenth value differs by arena: a contest sends the visitor's server and adds his user
        // id as an eleventh, the server's tribunal sends the user id alone.
        row.push(isCross ? Value(visitor ? visitor->areaType : 0) : Value(visit.visitor));
        if (isCross)
            row.push(visit.visitor);
        defend.push(std::move(row));
    }
    Value enemy = Value::list();
    for (const auto& [userID, count] : defeats) {
        const Role* visitor = request.findPlayer(userID);
        if (count < enemyFromVisits || !visitor)
            continue;
        // Newest first, so this finds his latest visit. When his visits all lie beyond the thirty
        // shown, the present time stands in.
        const auto last = std::ranges::find(mine, userID, &Visit::visitor);
        enemy.push(Value::list(userID, visitor->nickName, 0, visitor->officeLV, request.attributesOf(*visitor).total(),
                               last == mine.end() ? request.now() : last->time, visitor->areaType));
    }
    return {{"enemy", std::move(enemy)}, {"defend", std::move(defend)}};
}

Value notices(Request& request, Arena& arena)
{
    Value killInfo = Value::list();
    const auto& streaks = arena.board.streaks[arena.type];
    // Equal streaks go to the lowest user id, as the first of the largest is taken in key order.
    const auto best = std::ranges::max_element(streaks, {}, [](const auto& it) { return it.second; });
    if (best != streaks.end() && best->second > 2)
        if (const Role* killer = request.findPlayer(best->first)) {
            const auto& notices = arena.board.notices[arena.type];
            // The newest notice of the leader names his latest victim; without one the name stays
            // empty.
            const auto latest = std::ranges::find(notices, best->first, &Notice::userID);
            const std::string victim = latest == notices.end() ? "" : latest->opponent;
            killInfo = Value::list(best->second, killer->nickName, victim, killer->areaType,
                                   latest == notices.end() ? 0 : arena.hall.lastOpponent.areaType);
        }
    const Opponent& last = arena.hall.lastOpponent;
    return {{"info", noticeRows(request, arena)},
            {"canRankList", std::move(killInfo)},
            {"lastChallenge", Value::list(last.userID, last.name, last.areaType)}};
}

Value ranking(Request& request, Arena& arena)
{
    std::vector<const Role*> players;
    for (const int areaType : serversOf(request, arena.type))
        for (const Role* player : request.players(areaType))
            players.push_back(player);
    const auto score = [&](const Role* player) { return pointsOf(request, *player, arena.type); };
    // Highest score first, and at equal scores the lower user id, so the order is the same on
    // every request.
    std::ranges::sort(players, {}, [&](const Role* player) { return std::pair(-score(player), player->userID); });
    const auto own = std::ranges::find(players, request.role().userID, &Role::userID);
    Value school = Value::listOf(players, [&](const Role* player) {
        return Value::list(player->nickName, player->officeLV, score(player), 0, player->honorID);
    });
    // The rank is the index plus one. A role missing from the listed servers comes out one past
    // the last player.
    return {{"rank", Value::list(static_cast<int>(own - players.begin()) + 1, score(&request.role()))},
            {"school", std::move(school)}};
}

Value chaseSearch(Request& request, Arena& arena)
{
    const int goal = request.integer("goalUserID", 1);
    const Role* found = request.findPlayer(goal);
    require(found && isRivalServer(request, arena.type, found->areaType) && goal != request.role().userID,
            "Игрок не найден");
    std::vector<const Role*> players;
    for (const Role* player : request.players(found->areaType))
        players.push_back(player);
    const Amount score = pointsOf(request, *found, arena.type);
    // Ranks within the found player's own server, and equal scores share a place: with 90, 80, 80
    // and 70 both players at 80 are second.
    const auto above =
        std::ranges::count_if(players, [&](const Role* it) { return pointsOf(request, *it, arena.type) > score; });
    return {{"enemy", Value::list(found->nickName, found->honorID, found->figureID, found->officeLV,
                                  request.attributesOf(*found).total(), std::ssize(found->servants), score,
                                  static_cast<int>(above) + 1, found->areaType)}};
}

} // namespace server::tribunal

namespace server {

void registerTribunalBoard(Registry& registry)
{
    using namespace tribunal;
    registry.onNewDay(visitOfTheDayBefore);
    // A journey's rival and visitors: `tribunalRival USERID [ARENA]`, `tribunalVisit USERID TIMES [ARENA]`.
    registry.control("tribunalRival", [](Context& context, const Arguments& args) {
        const int arena = args.size() > 1 ? static_cast<int>(numberAt(args, 1)) : serverArena;
        // Stays in the hall until the next pickRival in that arena takes it.
        context.state<Halls>().byArena[arena].forcedRival = static_cast<int>(numberAt(args, 0));
    });
    registry.control("tribunalVisit", [](Context& context, const Arguments& args) {
        const int arena = args.size() > 2 ? static_cast<int>(numberAt(args, 2)) : serverArena;
        const Role& visitor = context.player(static_cast<int>(numberAt(args, 0)));
        auto& visits = context.world<Board>().visits[context.role().userID];
        // Counting down keeps the newest first: 3 visits date from 3, 2 and 1 hours ago, the last
        // one in front. Zero or fewer adds none, and five are enough to make the visitor an enemy.
        for (Amount left = numberAt(args, 1); left > 0; --left)
            visits.insert(visits.begin(), Visit{.arena = arena,
                                                .visitor = visitor.userID,
                                                .servantID = visitor.servants.begin()->first,
                                                .beaten = 2,
                                                .time = context.now() - left * secondsPerHour,
                                                .scoreChange = -4,
                                                .fightType = left % 2 == 0 ? 5 : 1});
    });
}

} // namespace server
