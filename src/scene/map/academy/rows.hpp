// The rows of the academy's answers.
#pragma once

#include "gamelib/figures/playerFigure.hpp"
#include "rules/academyRules.hpp"

#include <array>

namespace academy {

struct AcademySeatRow {
    std::int64_t userID = 0;
    std::string nickName;
    figures::PlayerLook look;
    /// In this study.
    Amount earned = 0;
    Seconds protectedUntil = 0;

    bool isPlayer() const;
    bool isProtected() const;

    static AcademySeatRow from(const Value& row);
    /// The player, just seated.
    static AcademySeatRow own();
};

struct AcademyNoticeRow {
    NoticeKind kind{};
    std::string actor;
    std::string other;
    std::string time;

    static AcademyNoticeRow from(const Value& row);
};

/// The `teamInfo` and `teamNotice` of an answer.
struct RoomInfo {
    AcademySeatRow creator;
    /// Desk 1 first.
    std::array<std::optional<AcademySeatRow>, deskCount> seats;
    /// The newest first.
    std::vector<AcademyNoticeRow> notices;

    /// Null unless the player sits at one of the desks.
    const AcademySeatRow* ownSeat() const;

    static RoomInfo from(const Value& answer);
};

struct AcademyRoomRow {
    int teamID = 0;
    int officeLV = 0;
    std::string nickName;
    /// With the creator.
    int people = 0;
    Seconds endsAt = 0;

    static AcademyRoomRow from(const Value& row);
};

/// The settlement of the player's last study.
struct AccountInfo {
    StudyEnd state = StudyEnd::none;
    Seconds time = 0;
    Amount award = 0;
    std::string enemyName;

    static AccountInfo from(const Value& row);
};

struct InquireInfo {
    /// Otherwise the player who was sought is one of the room's students.
    bool isCreator = false;
    AcademyRoomRow room;
    Amount minuteAward = 0;

    static InquireInfo from(const Value& info);
};

} // namespace academy
