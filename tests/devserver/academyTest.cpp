/*
 * Disputes over desks and the taking of desks in the academy are played against the test server
 * through its numbered commands. A test stages a room through the server's control channel, which
 * also records who sits where, and then disputes a desk by its number. The answers are checked for
 * result and obstacle under the old and the new rule.
 */
#include "support/serverFixture.hpp"

#include "rules/academyRules.hpp"

namespace {

using academy::RobResult;
using academy::RobState;

/// The veteran holds office 12; he wears a title of the academy's second level.
class Academy : public ServerFixture {
protected:
    void SetUp() override
    {
        enterAs("veteran");
        ASSERT_TRUE(isAccepted(send("050104", {{"propID", 62}, {"num", 1}})));
    }
    /// The staged room's id, and the user at each desk.
    void stage(const std::vector<std::string>& students)
    {
        // Each student is written as office/title, so "14/68" holds office 14 and wears title 68.
        server->control("studyRoom", students);
        teamID = send("210100")["teamList"].at(1).at(1).int32();
        holders.clear();
        const Value room = send("210101", {{"teamID", teamID}});
        // Empty desks have no fields and are skipped, so holders knows only taken desks. A later
        // rob on a free desk would throw at holders.at.
        for (const Value& seat : room["teamInfo"].items())
            if (seat.size() > 0)
                holders[seat.at(1).int32()] = seat.at(2).integer();
    }
    /// The result and the obstacle of a dispute over that desk.
    std::pair<RobResult, RobState> rob(int desk)
    {
        const Value answer =
            send("210103_N", {{"teamID", teamID}, {"seatID", desk}, {"userID", holders.at(desk)}, {"enemyPropID", 0}});
        // A lost dispute is still an accepted command; the loss shows only in the result and
        // obstacle fields.
        EXPECT_TRUE(isAccepted(answer));
        return {static_cast<RobResult>(answer["info"].at(1).int32()),
                static_cast<RobState>(answer["info"].at(3).int32())};
    }

    int teamID = 0;
    std::map<int, std::int64_t> holders;
};

TEST_F(Academy, UnderTheOldRuleTheTitleDecidesBeforeTheOffice)
{
    struct Case {
        const char* student;
        bool isNewRule;
        RobResult result;
        RobState obstacle;
    };
    // Titles: 633 of the fourth level, 68 of the first, 62 of the veteran's own second.
    const Case cases[] = {
        {"5/633", false, RobResult::none, RobState::higherTitle},
        {"14/68", false, RobResult::won, RobState::none},
        {"14/62", false, RobResult::none, RobState::higherOffice},
        {"11/62", false, RobResult::won, RobState::none},
        {"5/633", true, RobResult::won, RobState::none},
        {"14/68", true, RobResult::none, RobState::higherOffice},
    };
    for (const Case& test : cases) {
        server->control("switch", {"isOpenNewAcademy", test.isNewRule ? "1" : "0"});
        stage({test.student});
        EXPECT_EQ(rob(1), std::pair(test.result, test.obstacle)) << test.student << (test.isNewRule ? " new" : " old");
    }
}

TEST_F(Academy, NobodyTakesADeskWhileHeStudiesInAnotherRoom)
{
    server->control("item", {std::to_string(academy::academyTicket), "1"});
    send("210100");
    ASSERT_TRUE(isAccepted(send("210104")));
    const Value rooms = send("210100")["teamList"];
    ASSERT_GT(rooms.size(), 1U);
    for (const Value& room : rooms.items()) {
        const int other = room.at(1).int32();
        const Value seats = send("210101", {{"teamID", other}})["teamInfo"];
        // Desk n stands at entry n + 1 of teamInfo, so desk 1 is read at 2, and an entry without
        // fields is a free desk. The first free one settles the test.
        for (int desk = 1; desk <= academy::deskCount; ++desk)
            if (seats.at(desk + 1).size() == 0) {
                const Value answer = send("210102", {{"teamID", other}, {"seatID", desk}});
                EXPECT_FALSE(isAccepted(answer)) << "room " << other << " desk " << desk;
                EXPECT_EQ(answer["msg"], "Вы уже учитесь");
                return;
            }
    }
    // Without this the test would pass without having tried any desk when all are taken.
    FAIL() << "no free desk in another room";
}

} // namespace
