/*
 * Turns the server's positional rows into named structs and a friendship value into the name of
 * its level. Each from() reads by fixed positions, so a change in the order of an answer has to be
 * followed here. Two functions look beyond their row: isOwn() at the player's ID and
 * getFriendShipText() at the friendShip table.
 */
#include "scene/home/inLaws/inLawRows.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"

namespace inLaws {
namespace {

struct FriendShipRow {
    static constexpr std::string_view table = "friendShip";

    Amount needValue = 0;
    std::string friendShipName;

    static FriendShipRow from(const TableRecord& row)
    {
        return {.needValue = row["needValue"].integer(), .friendShipName = row["friendShipName"].text()};
    }
};

} // namespace

// Positions do not follow the order of the fields: the look takes 7, 6 and 5. The Or readers
// supply a fallback, such as 0 for the end of a visit.
InLawRow InLawRow::from(const Value& row)
{
    return {.userID = row.at(1).integer(),
            .name = row.at(2).text(),
            .influence = row.at(3).integer(),
            .allianceName = row.at(4).textOr(),
            .look = {.figureID = row.at(7).int32(), .officeLV = row.at(6).int32(), .honorID = row.at(5).int32Or(0)},
            .visitState = static_cast<VisitState>(row.at(8).int32Or(0)),
            .visitEnd = row.at(9).integerOr(0),
            .friendship = row.at(10).integer(),
            .hasVisitor = row.at(11).flagOr(),
            .unread = row.at(12).int32Or(0),
            .isBlocked = row.at(13).flagOr()};
}

StudyResultRow StudyResultRow::from(const Value& row)
{
    return {.otherName = row.at(1).text(),
            .wifeID = row.at(2).int32(),
            .heirName = row.at(4).text(),
            .increase = row.at(5).integer(),
            .totalBefore = row.at(6).integer()};
}

VisitRequestRow VisitRequestRow::from(const Value& row)
{
    // Any number other than the boy's is taken as a girl.
    return {.userID = row.at(1).integer(),
            .name = row.at(2).text(),
            .heir = {.nickName = row.at(10).text(),
                     .sex = row.at(8).int32() == static_cast<int>(Sex::boy) ? Sex::boy : Sex::girl,
                     .imageID = row.at(7).int32(),
                     .lv = row.at(11).int32()},
            .heirTotal = row.at(9).integer()};
}

LetterRow LetterRow::from(const Value& row)
{
    return {.senderID = row.at(1).integer(),
            .senderName = row.at(2).text(),
            .time = row.at(3).integer(),
            .privateMsgID = row.at(4).integer(),
            .text = row.at(5).text(),
            .isRead = row.at(6).flagOr(),
            .isAnswered = row.at(7).flagOr()};
}

bool LetterRow::isOwn() const
{
    return senderID == userModel().userID;
}

// The last row whose needValue is reached wins, so the table must be in ascending order. If two
// levels needed 100 and 500, then 99 would give "нет", 300 the first name and 500 the second.
std::string getFriendShipText(Amount friendship)
{
    std::string name(noFriendship);
    for (const FriendShipRow& level : serverData().table<FriendShipRow>()) {
        if (level.needValue <= friendship)
            name = level.friendShipName;
    }
    return name;
}

} // namespace inLaws
