#include "app/playFixture.hpp"

#include <algorithm>

namespace {

class WarRoundPageTest : public PlayFixture {
protected:
    long fightListsSent()
    {
        return std::ranges::count(game.server().commandsSeen(), std::string("010011_GC"), &server::Command::cmd);
    }
};

// The page is opened on the answer of the fight list; once a round has been counted, its rows find it counted as
// they are built and do not ask again.
TEST_F(WarRoundPageTest, OpeningThePageAfterARoundIsCountedAsksForTheFightListOnce)
{
    play("start veteran\n"
         "clock +92000\n"
         "tap #allianceWar\n"
         "tap #action\n"
         "see #round1/stamp\n"
         "wait 3000\n");
    EXPECT_EQ(fightListsSent(), 1);
}

} // namespace
