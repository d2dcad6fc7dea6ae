// The academy: creating and finding rooms, taking and protecting seats, and research. Disputes go by office and
// honours, and under the old rule by the academy's title before both.
#include "rules/commands/academy.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/studyRooms.hpp"
#include "rules/tables/rows/academyLvRow.hpp"
#include "rules/unlocks.hpp"

#include <fmt/format.h>

namespace server {
namespace {

using namespace academy;
using namespace study;

// Ten minutes in which a player who lost a dispute may not challenge the same holder again.
// obstacleTo looks it up by the holder's id, whatever seat they sit in by then.
constexpr Seconds rematchTime = 10 * 60;
/// So many of the players' seats are wanted by a simulated player, so long after they were taken.
constexpr double rivalChance = 0.3;
constexpr Seconds rivalDelay = 45 * 60;
constexpr Amount veteranExp = 1'000;

// A free seat gives an empty list. The desk number comes from the student's address within
// room.seats, so student must be an element of that container and not a copy; the fourth element
// gives 3.
Value seatRow(const Context& context, const Room& room, const Student& student)
{
    if (student.userID == 0)
        return Value::list();
    const Role& player = context.player(student.userID);
    const auto desk = &student - room.seats.data();
    // Desk 0 is the creator's. With a patron, the other desks show the creator's mark in place of
    // their own protection end.
    return Value::list(desk, player.userID, player.nickName, player.figureID, player.officeLV, player.exp,
                       player.honorID, earned(context, room, student, context.now()),
                       room.hasPatron && desk > 0 ? creatorProtectionMark : student.protectedUntil, 0);
}

// The time of day is cut from the seconds with no zone added: 93,784 is a day plus 7,384 seconds,
// which prints as 02:03.
Value noticeRow(const Notice& notice)
{
    return Value::list(notice.kind, notice.actor, notice.other,
                       fmt::format("{:02}:{:02}", notice.time % secondsPerDay / secondsPerHour, notice.time / 60 % 60));
}

/// The lists are empty without a room.
Value roomAnswer(const Context& context, const Room* room, Value info)
{
    const auto seatOf = [&](const Student& student) { return seatRow(context, *room, student); };
    return {{"info", std::move(info)},
            {"teamInfo", room ? Value::listOf(room->seats, seatOf) : Value::list()},
            {"teamNotice", room ? Value::listOf(room->notices, noticeRow) : Value::list()}};
}

/// Null once its study is over.
Room* askedRoom(const Request& request)
{
    // catchUp comes first so that the search sees the rooms as of now. A room in another area
    // counts as not found.
    catchUp(request);
    for (Room& room : request.world<Academy>().rooms)
        if (room.teamID == request.integer("teamID") && room.areaType == request.role().areaType)
            return &room;
    return nullptr;
}

void requireFreeToStudy(const Context& context)
{
    require(context.role().officeLV >= unlock::academyOffice, "Академия Ханьлинь пока закрыта");
    require(!roomOf(context, context.role().userID), "Вы уже учитесь");
}

// The moment coolTime itself still refuses: with 1000 stored, 1000 is too early and 1001 passes.
// enter reports the time by the same bound. createRoom checks only requireFreeToStudy, so a rest
// does not hold back a player who opens a room.
void requireRested(const Context& context)
{
    requireFreeToStudy(context);
    require(context.now() > context.state<Scholar>().coolTime, "Новую учёбу можно начать позже, пока отдохните");
}

// The seat must already be filled by takeDesk or pushOut, as both callers do, since the rival's
// time is set on the student now in it. A room's creator does not pass through here; createRoom
// counts the deed itself.
void beginStudy(const Context& context, Student& student)
{
    context.count(Deed::studyInAcademy);
    if (context.random().chance(rivalChance))
        student.rivalAt = context.now() + rivalDelay;
}

// Reading empties it: the stored settlement is swapped for a default one, so enter or createRoom,
// whichever comes first, tells it once.
Value takeSettlement(const Context& context)
{
    const Settlement settlement = std::exchange(context.state<Scholar>().settlement, {});
    return Value::list(settlement.state, settlement.time, settlement.award, settlement.enemyName);
}

Value enter(Request& request)
{
    catchUp(request);
    const Scholar& scholar = request.state<Scholar>();
    const Room* own = roomOf(request, request.role().userID);
    // Without a room of one's own the room fields are 0. A rest that has ended is sent as 0 as
    // well.
    Value answer = roomAnswer(request, own,
                              Value::list(own ? own->teamID : 0, request.role().academyLv, scholar.exp,
                                          scholar.coolTime >= request.now() ? scholar.coolTime : 0, 0,
                                          own ? own->endsAt : 0, takeSettlement(request)));
    answer.set("config", Value::list(1 + creatorBonus, 0));
    Value& list = answer.slot("teamList") = Value::list();
    for (const Room& room : request.world<Academy>().rooms) {
        const Role& creator = request.player(room.seats[0].userID);
        if (room.areaType == request.role().areaType)
            list.push(Value::list(room.teamID, creator.officeLV, creator.nickName, room.people(), room.endsAt));
    }
    return answer;
}

Value enterRoom(Request& request)
{
    const Room& room = required(askedRoom(request), "Учёба в этой комнате уже закончилась");
    return roomAnswer(request, &room, Value::list(room.endsAt));
}

Value sitDown(Request& request)
{
    Room* room = askedRoom(request);
    const int desk = request.integer("seatID", 1, deskCount);
    requireRested(request);
    // A study that is over or a desk already taken is answered as a state, not refused, and only a
    // free desk leads to a change.
    const SitState state = !room ? SitState::studyOver : room->seats[desk].userID ? SitState::taken : SitState::seated;
    if (state == SitState::seated) {
        takeDesk(*room, desk, request.role(), request.now());
        beginStudy(request, room->seats[desk]);
    }
    return roomAnswer(request, room, Value::list(0, state));
}

Rule ruleOf(const Context& context)
{
    return context.isSwitchOn("isOpenNewAcademy") ? Rule::offices : Rule::titles;
}

Rank rankOf(const Context& context, const Role& player)
{
    return {
        .officeLV = player.officeLV, .titleLevel = getTitleLevel(context.tables(), player.honorID), .exp = player.exp};
}

// The order of the checks matters. userID is the holder the client named, so a seat that changed
// hands stops at takenByAnother before the new holder's protection or rank is looked at. A free
// seat has no obstacle, whoever was named.
RobState obstacleTo(const Request& request, const Room& room, const Student& holder)
{
    if (holder.userID == 0)
        return RobState::none;
    if (holder.userID != request.integer("userID"))
        return RobState::takenByAnother;
    if (room.hasPatron)
        return RobState::protectedByCreator;
    if (request.now() < holder.protectedUntil)
        return RobState::protectionRuns;
    if (const RobState rank = rankObstacle(rankOf(request, request.role()),
                                           rankOf(request, request.player(holder.userID)), ruleOf(request));
        rank != RobState::none)
        return rank;
    return request.now() < request.state<Scholar>().lostTo[holder.userID] ? RobState::lostLately : RobState::none;
}

// Decides by rank: a negative order loses, a positive one wins and an equal one is a coin toss. A
// loss leaves the seat alone and bars this holder for rematchTime: lost at 5000, a new try is
// refused up to 5599 and allowed at 5600. An empty seat has no holder to find and is simply taken.
RobResult dispute(const Context& context, Room& room, int desk)
{
    const Role& player = context.role();
    const Role* holder = context.findPlayer(room.seats[desk].userID);
    if (holder) {
        const int order = compareRanks(rankOf(context, player), rankOf(context, *holder), ruleOf(context));
        if (order < 0 || (order == 0 && context.random().chance(0.5))) {
            context.state<Scholar>().lostTo[holder->userID] = context.now() + rematchTime;
            room.notices.push_back({NoticeKind::repelled, player.nickName, holder->nickName, context.now()});
            return RobResult::lost;
        }
        pushOut(context, room, desk, player, context.now());
    } else {
        takeDesk(room, desk, player, context.now());
    }
    beginStudy(context, room.seats[desk]);
    return holder ? RobResult::won : RobResult::seatedFreely;
}

Value robSeat(Request& request)
{
    Room* room = askedRoom(request);
    const int desk = request.integer("seatID", 1, deskCount);
    requireRested(request);
    const RobState state = room ? obstacleTo(request, *room, room->seats[desk]) : RobState::studyOver;
    const RobResult result = state == RobState::none ? dispute(request, *room, desk) : RobResult::none;
    // By the time obstacleTo says lostLately it has matched the named userID with the holder, so
    // it is the right key here. A dispute lost in this very request leaves state at none and sends
    // 0.
    const Seconds rematchAt =
        state == RobState::lostLately ? request.state<Scholar>().lostTo[request.integer("userID")] : 0;
    return roomAnswer(request, room, Value::list(result, 0, state, rematchAt));
}

Value createRoom(Request& request)
{
    catchUp(request);
    requireFreeToStudy(request);
    request.payItem(academyTicket);
    request.count(Deed::studyInAcademy);
    const Room& room = openRoom(request, request.role(), request.now());
    return roomAnswer(request, &room, Value::list(room.endsAt, takeSettlement(request)));
}

Value research(Request& request)
{
    // The increment below asks for the row of the level being reached: at level 3 the price is
    // that of row 4. The role's own level rises before either check, so a refused request has to
    // be rolled back for it to fall again.
    int& level = request.role().academyLv;
    const Amount cost = required(request.tables().find<AcademyLvRow>(++level), "Уровень уже максимальный").academyExp;
    Amount& exp = request.state<Scholar>().exp;
    require(exp >= cost, "Не хватает опыта академии");
    exp -= cost;
    return {{"info", Value::list(level, exp)}};
}

Value inquire(Request& request)
{
    catchUp(request);
    const int userID = request.integer("userID", 1);
    const Room* room = roomOf(request, userID);
    // Someone in another area's room is answered like someone in no room, with an empty list.
    if (!room || room->areaType != request.role().areaType)
        return {{"info", Value::list()}};
    const Role& creator = request.player(room->seats[0].userID);
    return {{"info", Value::list(creator.userID == userID ? 0 : 1, room->teamID, creator.nickName, creator.officeLV,
                                 room->people(), minuteAward(request, *room), room->endsAt)}};
}

Value protect(Request& request)
{
    Room& room = required(askedRoom(request), "Учёба в этой комнате уже закончилась");
    Student& student = room.seats[request.integer("seatID", 1, deskCount)];
    require(student.userID == request.role().userID, "Это место уже занял другой игрок");
    // Protection that already reaches the end of the study is turned down here, before the item is
    // paid.
    require(!room.hasPatron && student.protectedUntil < room.endsAt, "Защита ещё действует");
    request.payItem(protectiveSuit);
    // A running protection is lengthened and an ended one starts from now: at 1000, protection
    // until 1500 becomes 1500 + restTime, and protection until 400 becomes 1000 + restTime.
    student.protectedUntil = std::max(student.protectedUntil, request.now()) + restTime;
    room.notices.push_back({NoticeKind::protectedSeat, request.role().nickName, "", request.now()});
    return roomAnswer(request, &room, Value::list(request.role().gold, 1));
}

} // namespace

void registerAcademy(Registry& registry)
{
    registry.on(academy::enter, enter);
    registry.on(academy::enterRoom, enterRoom);
    registry.on(academy::sitDown, sitDown);
    registry.on(academy::robSeat, robSeat);
    registry.on(academy::createRoom, createRoom);
    registry.on(academy::research, research);
    registry.on(academy::inquire, inquire);
    registry.on(academy::protect, protect);
    registry.onSeed(Seed::veteran, [](Context& context) { context.state<Scholar>().exp = veteranExp; });
}

} // namespace server
