/*
 * Checks that players read each other's chat lines and that simulated players talk as the clock
 * moves. The time of a line serves as the cursor: a read returns what came after it, and the last
 * time read is handed to the next read.
 */
#include "support/serverFixture.hpp"

#include <set>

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
    // Sending with a loadTime also returns the lines since then, the sender's own included.
    const Value talk = send("0001_CT", {{"msgContext", "Я"}, {"loadTime", cursor}})["info"];
    ASSERT_EQ(talk.size(), 2);
    EXPECT_EQ(talk.at(1).at(1), firstID);
    EXPECT_EQ(talk.at(2).at(1), userID);

    signIn("first");
    logIn();
    // The line at the cursor itself is left out, so only the second line comes back.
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

TEST_F(ChatServerTest, AGreetingNamesThePartOfTheDayThatTheLineIsSentIn)
{
    enterAs("newcomer");
    Value cursor = newestTime();
    // Each part of the day by the hours of the line's time, as the chat shows it.
    const auto partAt = [](int hour) {
        // The night runs over midnight, hence the "or": 23 and 4 belong to it, 5 is already
        // morning.
        return hour >= 23 || hour < 5 ? "не спится" : hour < 12 ? "утро" : hour < 18 ? "дня" : "вечер";
    };
    std::set<std::string> partsGreeted;
    // 72 reads of 20 minutes make a full day, so all four parts come up.
    for (int read = 0; read < 3 * 24; ++read) {
        wallClock += 20 * 60;
        const Value lines = newerThan(cursor);
        for (const Value& line : lines.items()) {
            const std::string text = line.at(4).textOr();
            const std::string sent = line.at(5).textOr();
            // Moved before lines without a greeting are skipped, or they would be read again.
            cursor = line.at(5);
            if (text.find("почтенные") == std::string::npos)
                continue;
            const std::string part = partAt(std::stoi(sent.substr(11, 2)));
            EXPECT_NE(text.find(part), std::string::npos) << text << " at " << sent;
            partsGreeted.insert(part);
        }
    }
    EXPECT_EQ(partsGreeted.size(), 4);
}

} // namespace
