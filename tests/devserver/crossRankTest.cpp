/*
 * Checks that cross-server rank awards are paid once, in their window and by standing, and that
 * rounds return when the world is started later.
 */
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds day = 86400;

class CrossRank : public ServerFixture {
protected:
    bool claims(int rankType, int rewardType)
    {
        return isAccepted(send("010112_RC", {{"rankType", rankType}, {"rewardType", rewardType}}));
    }
};

TEST_F(CrossRank, AnAwardIsPaidOnceAndOnlyInItsWindow)
{
    enterAs("veteran");
    EXPECT_FALSE(claims(1, 2));
    EXPECT_TRUE(claims(2, 2));
    EXPECT_FALSE(claims(2, 2));
    // Four days on, the window of rank type 2 has closed and that of type 1 is open.
    wallClock += 4 * day;
    EXPECT_FALSE(claims(2, 1));
    EXPECT_TRUE(claims(1, 2));
}

TEST_F(CrossRank, AnObserverGetsOnlyTheServersAward)
{
    enterAs("newcomer");
    EXPECT_FALSE(claims(2, 2));
    EXPECT_TRUE(claims(2, 1));
}

TEST_F(CrossRank, TheRoundsComeAgainInAWorldThatIsStartedLater)
{
    // Outlives both restarts, which share its data.
    const filelib::TemporaryFolder folder;
    options.dataFolder = folder.path();
    enterAs("veteran");
    EXPECT_TRUE(claims(2, 1));
    wallClock += day;
    start();
    enterAs("veteran");
    EXPECT_FALSE(claims(2, 1));
    // With the day before, this is 90 days after the first claim.
    wallClock += 89 * day;
    start();
    enterAs("veteran");
    EXPECT_TRUE(claims(2, 1));
}

} // namespace
