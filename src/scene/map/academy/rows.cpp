/*
 * Reads the academy's answers, which are lists addressed by position, into typed rows, and answers
 * questions about a seat's holder. RoomInfo::from builds a whole room by handing the creator's
 * list and that of each occupied desk to the seat reader.
 */
#include "scene/map/academy/rows.hpp"

#include "model/timelib.hpp"
#include "model/userModel.hpp"

#include <algorithm>

namespace academy {

bool AcademySeatRow::isPlayer() const
{
    return userID == userModel().userID;
}

bool AcademySeatRow::isProtected() const
{
    // The end itself lies outside the protection: with protectedUntil 100, time 99 is protected
    // and time 100 is not.
    return timelib::getCurTime() < protectedUntil;
}

AcademySeatRow AcademySeatRow::from(const Value& row)
{
    return {.userID = row.at(2).integer(),
            .nickName = row.at(3).text(),
            .look = {.figureID = row.at(4).int32(), .officeLV = row.at(5).int32(), .honorID = row.at(7).int32Or(0)},
            .earned = row.at(8).integerOr(0),
            .protectedUntil = row.at(9).integerOr(0)};
}

AcademySeatRow AcademySeatRow::own()
{
    return {.userID = userModel().userID, .nickName = userModel().nickName, .look = figures::ownLook()};
}

AcademyNoticeRow AcademyNoticeRow::from(const Value& row)
{
    return {.kind = static_cast<NoticeKind>(row.at(1).int32()),
            .actor = row.at(2).text(),
            .other = row.at(3).textOr(),
            .time = row.at(4).textOr()};
}

// The pointer leads into `seats`, so it lasts only as long as this room and that seat do. The
// creator is not searched.
const AcademySeatRow* RoomInfo::ownSeat() const
{
    for (const auto& seat : seats)
        if (seat && seat->isPlayer())
            return &*seat;
    return nullptr;
}

RoomInfo RoomInfo::from(const Value& answer)
{
    const Value& rows = answer["teamInfo"];
    RoomInfo room{.creator = AcademySeatRow::from(rows.at(1)),
                  .notices = answer["teamNotice"].map(AcademyNoticeRow::from)};
    // Position 1 holds the creator, so desk 2 is read from position 3 into seats[1]. An empty list
    // leaves the desk without a value.
    for (int desk = 1; desk <= deskCount; ++desk)
        if (rows.at(desk + 1).size() > 0)
            room.seats[desk - 1] = AcademySeatRow::from(rows.at(desk + 1));
    std::ranges::reverse(room.notices);
    return room;
}

AcademyRoomRow AcademyRoomRow::from(const Value& row)
{
    // The head count includes the creator, so 0 is raised to 1 and a number above deskCount + 1 is
    // cut to it.
    return {.teamID = row.at(1).int32(),
            .officeLV = row.at(2).int32(),
            .nickName = row.at(3).text(),
            .people = std::clamp(row.at(4).int32(), 1, deskCount + 1),
            .endsAt = row.at(5).integer()};
}

AccountInfo AccountInfo::from(const Value& row)
{
    return {.state = static_cast<StudyEnd>(row.at(1).int32Or(0)),
            .time = row.at(2).integerOr(0),
            .award = row.at(3).integerOr(0),
            .enemyName = row.at(4).textOr()};
}

InquireInfo InquireInfo::from(const Value& info)
{
    // The order differs from that of AcademyRoomRow::from: here the name stands at 3, before the
    // office at 4, so that reader cannot be used.
    return {.isCreator = info.at(1).int32() == 0,
            .room = {.teamID = info.at(2).int32(),
                     .officeLV = info.at(4).int32Or(0),
                     .nickName = info.at(3).textOr(),
                     .people = info.at(5).int32(),
                     .endsAt = info.at(7).integer()},
            .minuteAward = info.at(6).integerOr(0)};
}

} // namespace academy
