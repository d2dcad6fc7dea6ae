/*
 * Plays a new role through the first chapter, with soldiers up to the boss and then with servants.
 */
#include "support/serverFixture.hpp"

namespace {

using CampaignServer = ServerFixture;

TEST_F(CampaignServer, ANewRoleWinsTheFirstChapterWithTheSoldiersOfItsFirstQuests)
{
    start();
    signIn();
    send("010100");
    const Value login = send("010101_N", {{"nickName", "Новичок"}, {"figureID", 1001}, {"mg", ticket}});
    ASSERT_TRUE(isAccepted(login)) << login.dump();

    // Quests 3, 5 and 9 pay these.
    server->control("grant", {"1", "1", "0", "3100"});
    Value stage = login["map"];
    while (stage.at(3) != 6) {
        const Value answer = send("100101");
        ASSERT_TRUE(isAccepted(answer));
        // Takes over the new stage and requires it to differ from the old one, so a stage that
        // stands still fails instead of looping forever.
        ASSERT_NE(std::exchange(stage, answer["map"]), answer["map"]);
    }
    EXPECT_FALSE(isAccepted(send("100101"))) << "soldiers do not fight a boss";
    // A new servant fights each round until the chapter number changes.
    for (int servantID = 1; stage.at(2) == 1; ++servantID) {
        const Value answer = send("100102", {{"servantID", servantID}});
        ASSERT_TRUE(isAccepted(answer));
        stage = answer["map"];
    }
}

} // namespace
