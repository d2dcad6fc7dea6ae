// The life of the academy's rooms, and the simulated players who fill them.
#include "devserver/features/studyRooms.hpp"

#include "devserver/core/registry.hpp"

namespace server {
namespace study {
namespace {

using academy::NoticeKind;
using academy::StudyEnd;

// The goal counts the area's rooms whoever opened them, so rooms created by players leave fewer
// for the simulated creators.
constexpr int simulatedRooms = 8;
constexpr int creatorOffice = 7;
/// One simulated creator in so many protects his students.
constexpr int patronShare = 5;
/// One guest joins a player's own room in each such while.
constexpr Seconds guestInterval = 20 * 60;

// Books the end of one study, for real players only: a free desk or a simulated student changes
// nothing. The award reaches `exp` at once, and the new settlement replaces the previous one.
// `enemy` is null when the study ran to its end.
void settle(const Context& context, const Room& room, const Student& student, Seconds time, const Role* enemy)
{
    if (student.userID == 0 || context.player(student.userID).isSimulated())
        return;
    Scholar& scholar = context.as(student.userID).state<Scholar>();
    scholar.settlement = {enemy ? StudyEnd::pushedOut : StudyEnd::finished, time - student.since,
                          earned(context, room, student, time), enemy ? enemy->nickName : ""};
    scholar.exp += scholar.settlement.award;
    // A finished study writes 0 here, which also clears an earlier pause.
    scholar.coolTime = enemy ? time + restTime : 0;
}

// Plays out arrivals at the times they were due, which may lie well before this request. The limit
// of one second before `endsAt` keeps a late request from seating anybody after the study is over.
void sendRivals(const Context& context, Room& room)
{
    const bool isPlayers = !context.player(room.seats[0].userID).isSimulated();
    const Seconds until = std::min(context.now(), room.endsAt - 1);
    for (int desk = 1; desk <= academy::deskCount; ++desk) {
        Student& student = room.seats[desk];
        // The desk's number sets its turn: in a room opened at 12:00, desk 1 is due a guest at
        // 12:20 and desk 2 at 12:40.
        const Seconds guestAt = room.seats[0].since + desk * guestInterval;
        if (student.userID == 0 && isPlayers && guestAt <= until) {
            if (const Role* guest = idleRival(context, 1))
                takeDesk(room, desk, *guest, guestAt);
        } else if (student.rivalAt != 0 && student.rivalAt <= until) {
            // Cleared before the checks, so a rival who meets a patron or a protection, or for
            // whom nobody is idle, is spent and does not try again.
            const Seconds time = std::exchange(student.rivalAt, 0);
            const Role* rival = idleRival(context, context.player(student.userID).officeLV + 1);
            if (rival && !room.hasPatron && time >= student.protectedUntil)
                pushOut(context, room, desk, *rival, time);
        }
    }
}

void openSimulatedRooms(const Context& context)
{
    const Academy& academy = context.world<Academy>();
    while (context.now() >= academy.holidayUntil &&
           std::ranges::count(academy.rooms, context.role().areaType, &Room::areaType) < simulatedRooms) {
        const Role* creator = idleRival(context, creatorOffice);
        if (!creator)
            return;
        // A study lasts three hours, so the age is 18 to 90 minutes: the room looks under way and
        // still has at least half its time left.
        const Seconds age = context.random().between(studyTime / 10, studyTime / 2);
        Room& room = openRoom(context, *creator, context.now() - age);
        room.hasPatron = room.teamID % patronShare == 0;
        // The team number decides how many desks are filled, from none up to `deskCount`. In a
        // room 60 minutes old, desk 1 was taken 30 minutes ago and desk 2 was taken 20 minutes
        // ago, so nobody sat down before the room opened.
        for (int desk = 1; desk <= room.teamID % (academy::deskCount + 1); ++desk)
            if (const Role* student = idleRival(context, 1))
                takeDesk(room, desk, *student, context.now() - age / (desk + 1));
    }
}

// Drops the rooms of every area without settling the studies in them. The holiday of one day keeps
// the next `catchUp` from filling the academy again; `lastTeamID` runs on, so team numbers are not
// reused.
void closeRooms(Context& context, const Arguments&)
{
    context.world<Academy>().rooms.clear();
    context.world<Academy>().holidayUntil = context.now() + secondsPerDay;
}

/// The only room, with a student of each office given, who has more honours than the player. "12/633" is one of
/// office 12 who wears title 633, where "12" keeps what the student wears.
void stageRoom(Context& context, const Arguments& students)
{
    require(students.size() <= academy::deskCount);
    closeRooms(context, {});
    Room& room = openRoom(context, required(idleRival(context, creatorOffice)), context.now());
    for (std::size_t index = 0; index < students.size(); ++index) {
        const std::string& spec = students[index];
        // Without a slash `find` gives npos, which `min` cuts to the length: "12/633" splits into
        // "12" and "633", while "12" leaves the second part empty.
        const std::size_t slash = std::min(spec.find('/'), spec.size());
        const Arguments parts{spec.substr(0, slash), slash < spec.size() ? spec.substr(slash + 1) : ""};
        // `idleRival` gives a const role, so the change goes through that player's own context,
        // and it outlasts the room. Seating him before the next turn of the loop keeps him from
        // being picked twice.
        Role& student = context.as(required(idleRival(context, 1)).userID).role();
        student.officeLV = static_cast<int>(numberAt(parts, 0));
        if (!parts[1].empty())
            student.honorID = static_cast<int>(numberAt(parts, 1));
        student.exp = context.role().exp + 1;
        takeDesk(room, static_cast<int>(index) + 1, student, context.now());
    }
}

void makePatrons(Context& context, const Arguments&)
{
    for (Room& room : context.world<Academy>().rooms)
        room.hasPatron = true;
}

void callRival(Context& context, const Arguments&)
{
    Room& room = required(roomOf(context, context.role().userID));
    // Takes effect at the next `catchUp`, and only for a student at a desk: `sendRivals` starts
    // from desk 1 and does not look at the creator's seat.
    std::ranges::find(room.seats, context.role().userID, &Student::userID)->rivalAt = context.now();
}

} // namespace

// Free desks hold userID 0, so without the check for 0 any room with a free desk would match. The
// pointer leads into the vector of rooms and must not be kept once rooms are added or erased.
Room* roomOf(const Context& context, int userID)
{
    for (Room& room : context.world<Academy>().rooms)
        if (userID != 0 && std::ranges::count(room.seats, userID, &Student::userID) > 0)
            return &room;
    return nullptr;
}

// The creator's office sets the pace for the whole room, so seat 0 has to be occupied.
Amount minuteAward(const Context& context, const Room& room)
{
    return academy::getMinuteAward(context.tables(), context.player(room.seats[0].userID).officeLV);
}

Amount earned(const Context& context, const Room& room, const Student& student, Seconds until)
{
    const double bonus = academy::getStudyBonus(context.tables(), context.player(student.userID).honorID,
                                                student.userID == room.seats[0].userID);
    // The division comes first, so only full minutes count: 125 seconds at 10 a minute give 20,
    // and a bonus of 0.25 makes that 25.
    const Amount plain = (until - student.since) / 60 * minuteAward(context, room);
    return std::llround(static_cast<double>(plain) * (1 + bonus));
}

// `time` may lie in the past, and the study ends three hours after it. The next room opened may
// move the vector, so the reference must not be held across another call.
Room& openRoom(const Context& context, const Role& creator, Seconds time)
{
    Academy& academy = context.world<Academy>();
    return academy.rooms.emplace_back(Room{.teamID = ++academy.lastTeamID,
                                           .areaType = creator.areaType,
                                           .endsAt = time + studyTime,
                                           .seats = {Student{creator.userID, time}},
                                           .notices = {{NoticeKind::created, creator.nickName, "", time}}});
}

// Overwrites the seat without settling it, so the desk must be free; a seat that is held changes
// hands through `pushOut`.
void takeDesk(Room& room, int desk, const Role& player, Seconds time)
{
    room.seats[desk] = {player.userID, time};
    room.notices.push_back({NoticeKind::seated, player.nickName, "", time});
}

void pushOut(const Context& context, Room& room, int desk, const Role& challenger, Seconds time)
{
    // The holder is copied out before his seat is overwritten, since the notice and the settlement
    // still need him.
    const Student holder = std::exchange(room.seats[desk], {challenger.userID, time});
    room.notices.push_back({NoticeKind::pushedOut, challenger.nickName, context.player(holder.userID).nickName, time});
    settle(context, room, holder, time, &challenger);
}

const Role* idleRival(const Context& context, int leastOffice)
{
    std::vector<const Role*> idle = context.players(context.role().areaType);
    std::erase_if(idle, [&](const Role* player) {
        return !player->isSimulated() || player->officeLV < leastOffice || roomOf(context, player->userID);
    });
    return idle.empty() ? nullptr : context.random().pick(idle);
}

// Moves on only the rooms of the role's area. Rivals come before the end is settled, so a seat
// lost in time counts as lost, and whoever holds it at the end is paid up to `endsAt`, however
// late the request is.
void catchUp(const Context& context)
{
    std::vector<Room>& rooms = context.world<Academy>().rooms;
    const auto isOurs = [&](const Room& room) { return room.areaType == context.role().areaType; };
    const auto isOver = [&](const Room& room) { return isOurs(room) && room.endsAt <= context.now(); };
    for (Room& room : rooms) {
        if (isOurs(room))
            sendRivals(context, room);
        if (isOver(room))
            for (const Student& student : room.seats)
                settle(context, room, student, room.endsAt, nullptr);
    }
    // Ended rooms go before new ones open: they would count towards the goal, and their students
    // would not be idle.
    std::erase_if(rooms, isOver);
    openSimulatedRooms(context);
}

} // namespace study

void registerStudyRooms(Registry& registry)
{
    registry.control("closeStudyRooms", study::closeRooms);
    registry.control("studyRoom", study::stageRoom);
    registry.control("studyPatrons", study::makePatrons);
    registry.control("studyRival", study::callRival);
}

} // namespace server
