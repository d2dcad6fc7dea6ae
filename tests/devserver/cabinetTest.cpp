/*
 * Sends a servant to the first cabinet task of the day and checks that he goes once a week and is
 * rewarded once.
 */
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds hour = 3600;

class Cabinet : public ServerFixture {
protected:
    /// To the first task of the day's list.
    Value ask(const std::string& cmd, Value fields = Value::record())
    {
        // Asked for on every call, since the list may change as the clock moves.
        fields.set("eventID", send("230100")["info"].at(1).at(1));
        return send(cmd, fields);
    }
    bool dispatches(const std::string& servants)
    {
        return isAccepted(ask("230102", {{"seatID", 1}, {"servantIDStr", servants}}));
    }
};

TEST_F(Cabinet, AServantGoesOnceAWeekAndARewardIsClaimedOnce)
{
    enterAs("veteran");
    wallClock += hour; // Monday, 13:00
    // One servant may not fill two places of the same dispatch.
    EXPECT_FALSE(dispatches("1,1"));
    EXPECT_TRUE(dispatches("1"));
    EXPECT_FALSE(isAccepted(ask("230104")));

    wallClock += 10 * hour;
    EXPECT_TRUE(isAccepted(ask("230104")));
    EXPECT_FALSE(isAccepted(ask("230104")));

    // From Monday 23:00 to Sunday 13:00, still within the week.
    wallClock += 14 * hour + 5 * 24 * hour; // Sunday
    EXPECT_FALSE(dispatches("1"));
    wallClock += 24 * hour;
    EXPECT_TRUE(dispatches("1"));
}

} // namespace
