#include "support/serverFixture.hpp"

namespace {

class ChatServerTest : public ServerFixture {
protected:
    Value newerThan(const Value& cursor) { return send("0002_CT", {{"msgType", 0}, {"loadTime", cursor}})["info"]; }
    Value newestTime() { return send("0003_CT")["info"].at(5); }
};

TEST_F(ChatServerTest, TwoPlayersReadEachOther)
{
    enterAs("veteran", "first");
    const int firstID = userID;
    const Value cursor = newestTime();
    ASSERT_TRUE(isAccepted(send("0001_CT", {{"msgContext", "Кто здесь?"}})));

    enterAs("veteran", "second");
    const Value talk = send("0001_CT", {{"msgContext", "Я"}, {"loadTime", cursor}})["info"];
    ASSERT_EQ(talk.size(), 2);
    EXPECT_EQ(talk.at(1).at(1), firstID);
    EXPECT_EQ(talk.at(2).at(1), userID);

    signIn("first");
    logIn();
    EXPECT_EQ(newerThan(talk.at(1).at(5)), Value::list(talk.at(2)));
}

TEST_F(ChatServerTest, SimulatedPlayersTalkAsTimePasses)
{
    enterAs("newcomer");
    const Value cursor = newestTime();
    EXPECT_EQ(newerThan(cursor).size(), 0);
    wallClock += 300;
    EXPECT_GE(newerThan(cursor).size(), 3);
}

} // namespace
