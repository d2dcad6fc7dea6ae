// The cabinet: a round of tasks from noon to noon, the servants sent to them, and the rewards of their ranks.
#include "rules/commands/cabinet.hpp"
#include "devserver/core/registry.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/cabinetRow.hpp"

namespace server {
namespace {

// From the noon at which a round begins.
constexpr Seconds noon = 12 * secondsPerHour;
// The three offsets below count from noon: servants are sent from 12:05 until 22:00 and the awards
// begin at 22:05. In the five minutes between, neither window is open.
constexpr Seconds dispatchOpens = 5 * 60;
constexpr Seconds dispatchCloses = 10 * secondsPerHour;
constexpr Seconds awardsBegin = dispatchCloses + 5 * 60;

/// Five in the morning of the first Monday of game time.
constexpr Seconds firstWeek = 3 * secondsPerDay + 5 * secondsPerHour;
/// The table has a task of each type for each level. These are the levels of a round, whose types go round by the day.
constexpr std::array publishedLevels{0, 0, 1, 1, 2};

// The sum is worked out once, when the servants are seated, and stored. Servants who grow stronger
// later in the round don't move their envoy up.
struct Envoy {
    int userID = 0;
    int seatID = 0;
    std::vector<int> servantIDs;
    Amount sum = 0;
    bool hasClaimed = false;

    SAVED(userID, seatID, servantIDs, sum, hasClaimed)
};

// The order of the envoys is the ranking itself: claim and ranking read a rank from the position,
// so new envoys must come in through seat.
struct Task {
    int eventID = 0;
    /// The best first.
    std::vector<Envoy> envoys;

    // Points into the vector, so the pointer is good only until the next envoy is inserted. Null
    // means that the player has sent nobody to this task.
    Envoy* envoyOf(int userID)
    {
        const auto found = std::ranges::find(envoys, userID, &Envoy::userID);
        return found == envoys.end() ? nullptr : &*found;
    }
    bool isTaken(int seatID) const { return std::ranges::count(envoys, seatID, &Envoy::seatID) > 0; }

    SAVED(eventID, envoys)
};

struct Round {
    Seconds start = 0;
    std::vector<Task> tasks;

    SAVED(start, tasks)
};

struct Cabinet {
    /// By server.
    std::map<int, Round> rounds;

    SAVED(rounds)
};

struct SentServants {
    Seconds week = 0;
    std::set<int> servantIDs;

    SAVED(week, servantIDs)
};

const CabinetRow& rowOf(const Context& context, const Task& task)
{
    return context.tables().row<CabinetRow>(task.eventID);
}

// Checks neither the seat nor the player: callers must see to both first, as dispatch and
// seatRivals do with isTaken and envoyOf.
void seat(const Context& context, Task& task, const Role& player, int seatID, const std::vector<int>& servantIDs)
{
    const ServantStats stats(context.tables(), player);
    Amount sum = 0;
    for (const int servantID : servantIDs)
        sum += rowOf(context, task).rankingValue(stats.getAttrs(player.servants.at(servantID)));
    // Stops at the first smaller sum, which keeps the list descending and puts a tie behind those
    // who came earlier. With 90, 70, 50 seated, a new 70 goes in front of the 50 and ranks third.
    const auto place = std::ranges::find_if(task.envoys, [=](const Envoy& other) { return other.sum < sum; });
    task.envoys.insert(place, {player.userID, seatID, servantIDs, sum});
}

/// Simulated players take some of the seats; the first is always left.
void seatRivals(const Context& context, Task& task)
{
    // Three quarters of the seats is the number of attempts, not of rivals. With 20 seats there
    // are 15 attempts, and one that draws a real player, a seated rival or a taken seat is lost
    // rather than repeated.
    const int seats = rowOf(context, task).maxNum;
    const auto players = context.players(context.role().areaType);
    for (int attempt = 0; attempt < seats * 3 / 4; ++attempt) {
        const Role& rival = *context.random().pick(players);
        // Drawing from 2 is what leaves the first seat to the players.
        const auto seatID = static_cast<int>(context.random().between(2, seats));
        if (!rival.isSimulated() || task.envoyOf(rival.userID) || task.isTaken(seatID))
            continue;
        // A servant drawn twice counts once in the set, so a rival may send fewer than the largest
        // number.
        std::set<int> chosen;
        for (int pick = 0; pick < CabinetRow::mostServants; ++pick)
            chosen.insert(context.random().pick(rival.servants).first);
        seat(context, task, rival, seatID, {chosen.begin(), chosen.end()});
    }
}

// Every handler reaches the tasks through here, so the first request after noon makes the new
// round. There is no timer for it.
Round& roundOf(const Context& context)
{
    // Counting days from noon puts the morning into the round before: at 10:00 on day 5 the
    // division gives 4, and the round began at noon on day 4.
    const Seconds day = (context.now() - noon) / secondsPerDay;
    Round& round = context.world<Cabinet>().rounds[context.role().areaType];
    if (std::exchange(round.start, day * secondsPerDay + noon) == day * secondsPerDay + noon)
        return round;
    // The old envoys go with their tasks, so awards that were not claimed by noon are lost.
    round.tasks.clear();
    const auto types = std::ssize(CabinetRow::tClothID);
    for (const int level : publishedLevels) {
        // Tasks are numbered from 1, level after level. If there were four types, on day 10 the
        // first task would be 0 * 4 + 10 % 4 + 1 = 3 and the third, of level 1, would be 1 * 4 +
        // 12 % 4 + 1 = 5. Adding the position in the list gives neighbouring tasks different
        // types, and adding the day shifts them all by one type each day.
        const auto eventID = static_cast<int>(level * types + (day + std::ssize(round.tasks)) % types + 1);
        seatRivals(context, round.tasks.emplace_back(Task{eventID}));
    }
    return round;
}

/// Refuses outside that stretch of the round.
Task& askedTask(const Request& request, Seconds from, Seconds until)
{
    Round& round = roundOf(request);
    // Looks among the present round's tasks alone, so a task that a client still shows from
    // yesterday is refused, unless today's list has the same number.
    const auto task = std::ranges::find(round.tasks, request.integer("eventID"), &Task::eventID);
    require(task != round.tasks.end(), "Это поручение уже закончилось");
    require(request.role().officeLV >= rowOf(request, *task).officeLv, "Для этого поручения нужен ранг выше");
    // The start of the stretch belongs to it and the end doesn't: at 22:00:00 sharp dispatching is
    // already closed.
    require(request.now() >= round.start + from && request.now() < round.start + until, "Сейчас не время для этого");
    return *task;
}

// The set belongs to the week and not to a task, so a servant can go to one task a week, whichever
// it is.
std::set<int>& sentThisWeek(const Context& context)
{
    auto& sent = context.state<SentServants>();
    const Seconds week = (context.now() - firstWeek) / (7 * secondsPerDay);
    // Assigning a fresh state with the new week also empties the set. This happens on the first
    // access of a week.
    if (sent.week != week)
        sent = {week};
    return sent.servantIDs;
}

// The first player found with the title among his props presides; the list is empty when nobody
// has it.
Value presidingRow(const Context& context, const Task& task)
{
    const int title = rowOf(context, task).presidingTitle();
    for (const Role* player : context.players())
        if (player->propNumber(title) > 0)
            return Value::list(player->userID, player->nickName, player->figureID, title, player->areaType);
    return Value::list();
}

Value seatRows(const Context& context, const Task& task)
{
    return Value::listOf(task.envoys, [&](const Envoy& envoy) {
        return Value::list(envoy.seatID, envoy.userID, context.player(envoy.userID).nickName);
    });
}

Value enter(Request& request)
{
    Round& round = roundOf(request);
    Value tasks = Value::list();
    for (Task& task : round.tasks) {
        const Envoy* own = task.envoyOf(request.role().userID);
        // No upper limit is needed, as roundOf replaces the round, and with it the envoy, at the
        // following noon.
        const bool isAwardDue = own && !own->hasClaimed && request.now() >= round.start + awardsBegin;
        tasks.push(Value::list(task.eventID, own ? 1 : 0, task.envoys.size(), 0, isAwardDue ? 1 : 0));
    }
    return {{"info", tasks},
            {"time", Value::list(round.start + dispatchOpens, round.start + dispatchCloses, round.start + awardsBegin,
                                 round.start + secondsPerDay)}};
}

Value join(Request& request)
{
    const Task& task = askedTask(request, dispatchOpens, dispatchCloses);
    return {{"info", presidingRow(request, task)},
            {"seats", seatRows(request, task)},
            {"myServants", Value::listOf(sentThisWeek(request))}};
}

Value dispatch(Request& request)
{
    Task& task = askedTask(request, dispatchOpens, dispatchCloses);
    const Role& role = request.role();
    const int seatID = request.integer("seatID", 1, rowOf(request, task).maxNum);
    require(!task.envoyOf(role.userID), "Вы уже отправили советников на это поручение");
    // A taken seat gets an ordinary answer with the present seats instead of a refusal, so the
    // client can show them and let the player choose again.
    if (task.isTaken(seatID))
        return {{"info", Value::list(0, "Это место уже занято")}, {"seats", seatRows(request, task)}};

    const std::vector<int> servantIDs = request.integers("servantIDStr");
    require(!servantIDs.empty() && servantIDs.size() <= CabinetRow::mostServants);
    for (const int servantID : servantIDs) {
        require(role.servants.contains(servantID) && !role.exileServants.contains(servantID));
        // The insertion marks the servant and tests him at once. It also catches a servant named
        // twice in one request: for 7, 7 the second insertion fails.
        require(sentThisWeek(request).insert(servantID).second, "Советник уже отправлен на этой неделе");
    }
    // Paid after the seat and all the servants have passed their checks.
    request.payItem(rowOf(request, task).needProID);
    request.count(Deed::cabinetTask);
    seat(request, task, role, seatID, servantIDs);
    return {{"info", Value::list(1)}, {"seats", seatRows(request, task)}};
}

Value ranking(Request& request)
{
    const Task& task = askedTask(request, awardsBegin, secondsPerDay);
    // The counter rises as each envoy is turned into a row, which gives the right ranks because
    // the list is kept best first.
    int rank = 0;
    const auto rankRow = [&](const Envoy& envoy) {
        const Role& player = request.player(envoy.userID);
        return Value::list(player.userID, player.nickName, player.figureID, player.officeLV, player.honorID, envoy.sum,
                           ++rank, Value::listOf(envoy.servantIDs, [&](int servantID) {
                               // Honour and skin are those of the present moment, while the sum
                               // beside them dates from the dispatch.
                               const Servant& servant = player.servants.at(servantID);
                               return Value::list(servantID, servant.honorID, servant.skinID);
                           }));
    };
    return {{"info", presidingRow(request, task)}, {"rankInfo", Value::listOf(task.envoys, rankRow)}};
}

Value claim(Request& request)
{
    Task& task = askedTask(request, awardsBegin, secondsPerDay);
    Envoy& own = required(task.envoyOf(request.role().userID), "Вы не отправляли советников на это поручение");
    require(!std::exchange(own.hasClaimed, true), "Награда уже получена");
    // The distance from the first envoy is the index: the third envoy is 2 away and ranks 3. This
    // needs the reference to point into the vector itself, not to a copy.
    const auto rank = static_cast<int>(&own - task.envoys.data()) + 1;
    const CabinetBand band = rowOf(request, task).bandOf(rank);
    // Each servant sent gets the full book experience of the band; it isn't divided among them.
    for (const int servantID : own.servantIDs)
        request.grant(AwardEntry::servant(servantID, ServantSub::bookExp, band.bookExp));
    return {{"info", Value::list(rank, request.grant(band.awardFormat))}};
}

/// A simulated player takes a seat of the task at a position of the list.
void stageRival(Context& context, const Arguments& args)
{
    // The first argument counts the tasks of the round from 1, the second is the seat. The first
    // simulated player without an envoy on the task goes, with a single servant.
    Task& task = roundOf(context).tasks.at(numberAt(args, 0) - 1);
    for (const Role* rival : context.players(context.role().areaType))
        if (rival->isSimulated() && !task.envoyOf(rival->userID))
            return seat(context, task, *rival, static_cast<int>(numberAt(args, 1)), {rival->servants.begin()->first});
}

} // namespace

void registerCabinet(Registry& registry)
{
    registry.on(cabinet::enter, enter);
    registry.on(cabinet::join, join);
    registry.on(cabinet::dispatch, dispatch);
    registry.on(cabinet::ranking, ranking);
    registry.on(cabinet::claim, claim);
    registry.control("cabinetRival", stageRival);
}

} // namespace server
