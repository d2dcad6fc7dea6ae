// The holdings that a journey may name, and the comparison with the server's that ends each quiet moment.
#include "app/playFixture.hpp"
#include "drive/failure.hpp"
#include "model/userModel.hpp"

namespace {

class HoldingsCheckTest : public PlayFixture {};

} // namespace

TEST_F(HoldingsCheckTest, AFieldOutsideTheHoldingsOrNotYetToldFailsInsteadOfReadingNone)
{
    play("start veteran\nholds props.999999 0\nholds servants.77.books.3 0");
    for (const char* line : {"holds wives.1.nonsense 0", "holds wives.1 0", "holds gold.1 0", "holds wives.1.exp 0",
                             "holds childs.1.lv 0"})
        EXPECT_THROW(play(line), std::runtime_error) << line;
}

TEST_F(HoldingsCheckTest, TheFamilyScreensTellWhatTheLoginLeavesOut)
{
    play("start veteran\nopen home.wifeView\nholds wives.1.exp 20000\nback\nopen home.childView\nholds childs.1.lv 20");
}

// The client counts an heir's regained vitality when the heirs' hall lists him, the server when the mansion asks after
// him; both are counted at one moment, and a point that the client has lost still fails.
TEST_F(HoldingsCheckTest, VitalityIsComparedAsBothSidesCountItNow)
{
    play("start veteran\nopen home.childView\ntap #seat2\nrepeat 3 tap #train\nsee #seat2 \"Развитие: 2/5\"\n"
         "clock +10800\nback\nopen home.childView\nsee #seat2 \"Развитие: 3/5\"\nback\nscene home.homeView");
    game.check(true);
    userModel().edit([](PlayerRecord& record) { --record.childs.at(4).trainTimes; });
    EXPECT_THAT([&] { game.check(true); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr("childs.4.trainTimes: 2 here, 3")));
}

// The simulated members build as a command of the alliance arrives, and only an answer that carries the alliance's own
// row tells the client so: until then its old figures are right, and after it they are wrong.
TEST_F(HoldingsCheckTest, WhatTheServerDidAloneCountsOnceAnAnswerTellsIt)
{
    play("start veteran\nopen map.allianceView\nholds alliance.exp 51500\nclock +90000\ntap #steward\ntap #battle\n"
         "sent 040000_GC\nopen map.mapView\nholds alliance.exp 51500");
    game.check(true);
    userModel().edit([](PlayerRecord& record) { record.alliance.wealth -= 1; });
    EXPECT_THAT([&] { game.check(true); }, testing::ThrowsMessage<drive::Failure>(testing::HasSubstr(
                                               "alliance.wealth: 59999 here, 60890 on the server, of which 890")));
    userModel().edit([](PlayerRecord& record) { record.alliance.wealth += 1; });

    play("open map.allianceView\nholds alliance.exp 52390\nopen map.mapView");
    userModel().edit([](PlayerRecord& record) { record.alliance.exp = 51500; });
    EXPECT_THAT([&] { game.check(true); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr("alliance.exp: 51500 here, 52390 on")));
}

// The capital asks for the member list when it opens, and reads no more than the alliance's name from the alliance's
// row that comes with it: the simulated members' builds stay untold to the client until an alliance screen asks.
TEST_F(HoldingsCheckTest, ARowThatItsCallerReadsOnlyInPartTellsNothingElse)
{
    play("start veteran\nopen map.allianceView\nholds alliance.exp 51500\nopen map.mapView\nclock +90000\n"
         "open home.battlefieldView\nsent 180300\nopen home.homeView\nholds alliance.exp 51500");
    game.check(true);
    play("open map.allianceView\nholds alliance.exp 52390");
}

// Out of every alliance, on both sides, the player has no alliance's figures to agree on: the client keeps the last
// ones it was told, which nothing shows; while one side still counts him a member, they are compared.
TEST_F(HoldingsCheckTest, TheAlliancesFiguresAreLeftAloneWhenThePlayerHasNone)
{
    play("start veteran\nopen map.allianceView\nholds alliance.exp 51500\ntap #steward\ntap #manage\n"
         "tap #manage/disband\ntap \"Подтвердить\"\ntap \"Подтвердить\"\nsent 180205\nsee #noAlliance\nopen "
         "map.mapView");
    game.check(true);
    // A client that still counts itself a member holds figures that the server no longer keeps.
    userModel().edit([](PlayerRecord& record) { record.alliance.allianceID = 1; });
    EXPECT_THAT([&] { game.check(true); }, testing::ThrowsMessage<drive::Failure>(
                                               testing::HasSubstr("alliance.exp: 51500 here, 0 on the server")));
}

// An award of alliance wealth counted up from nothing, before any alliance screen has told the whole figure, is no
// figure to hold against the server's; the alliance's own row then tells it.
TEST_F(HoldingsCheckTest, AnAwardDoesNotTellAFigureThatOnlyItsOwnRowTells)
{
    play("start veteran\nopen home.homeView");
    userModel().edit([](PlayerRecord& record) { record.alliance.wealth += 8; });
    game.check(true);
    play("open map.allianceView\nholds alliance.wealth 60000\nopen map.mapView");
}
