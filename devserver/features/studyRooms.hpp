// The academy's rooms as the server keeps them, and how their studies end.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/academyRules.hpp"

namespace server::study {

constexpr Seconds studyTime = 3 * secondsPerHour;
/// Of a protection, and of the pause after losing a seat.
constexpr Seconds restTime = secondsPerHour;

struct Student {
    /// 0 at a free desk.
    int userID = 0;
    Seconds since = 0;
    Seconds protectedUntil = 0;
    /// When a simulated player will come for the seat; 0 for never.
    Seconds rivalAt = 0;

    SAVED(userID, since, protectedUntil, rivalAt)
};

struct Notice {
    academy::NoticeKind kind{};
    std::string actor;
    std::string other;
    Seconds time = 0;

    SAVED(kind, actor, other, time)
};

struct Room {
    int teamID = 0;
    int areaType = 0;
    Seconds endsAt = 0;
    /// The creator, then the desks.
    std::array<Student, academy::deskCount + 1> seats;
    std::vector<Notice> notices;
    /// The creator protects every student for the whole study.
    bool hasPatron = false;

    int people() const { return static_cast<int>(seats.size() - std::ranges::count(seats, 0, &Student::userID)); }

    SAVED(teamID, areaType, endsAt, seats, notices, hasPatron)
};

struct Academy {
    int lastTeamID = 0;
    std::vector<Room> rooms;
    /// Until then the simulated players open no rooms.
    Seconds holidayUntil = 0;

    SAVED(lastTeamID, rooms, holidayUntil)
};

struct Settlement {
    academy::StudyEnd state{};
    Seconds time = 0;
    Amount award = 0;
    std::string enemyName;

    SAVED(state, time, award, enemyName)
};

struct Scholar {
    Amount exp = 0;
    Seconds coolTime = 0;
    /// Waits for the next entry.
    Settlement settlement;
    /// By holder: until when he may not be disputed again.
    std::map<int, Seconds> lostTo;

    SAVED(exp, coolTime, settlement, lostTo)
};

/// Null when that player studies nowhere.
Room* roomOf(const Context& context, int userID);
Amount minuteAward(const Context& context, const Room& room);
Amount earned(const Context& context, const Room& room, const Student& student, Seconds until);

Room& openRoom(const Context& context, const Role& creator, Seconds time);
void takeDesk(Room& room, int desk, const Role& player, Seconds time);
/// Settles the holder's study, and seats the challenger in his place.
void pushOut(const Context& context, Room& room, int desk, const Role& challenger, Seconds time);

/// A simulated player of the role's server who studies nowhere; null when there is none of that office or above.
const Role* idleRival(const Context& context, int leastOffice);
/// Plays out what has happened since the last request: rivals come for seats, studies end, new rooms open.
void catchUp(const Context& context);

} // namespace server::study
