/*
 * Drives the award widgets on a clock that the tests move by hand: flights of awards, a cost line,
 * a grid and a claim. Tests build a widget on the model fixture, change the user or the clock, and
 * look at the widget again through the handle they kept. A handle that reads false afterwards is
 * the proof that the widget has removed itself.
 */
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/navigation/backLevels.hpp"

#include "gamelib/figures/sheets.hpp"
#include "support/modelFixture.hpp"

namespace {

constexpr AwardEntry coins = AwardEntry::resource(Resource::money, 1500);

class AwardWidgets : public ModelFixture {
protected:
    // No test here names these two. They exist from before a test's body until after it, and go
    // before the base fixture does.
    BackLevels backLevels;
    SheetCatalogue catalogue;
};

TEST_F(AwardWidgets, TheFlyUpsReportTheirEndOnTimeAndLeaveNothingBehind)
{
    // The first two cases end 2100 ms apart, three times the speedup of 700. A fast flight without
    // awards still takes its 700.
    const struct {
        bool isFast;
        std::size_t count;
        Millis speedup, doneAt;
    } cases[] = {{false, 3, 0, 2400}, {false, 3, 700, 300}, {true, 2, 0, 1300}, {true, 0, 0, 700}};
    for (const auto& [isFast, count, speedup, doneAt] : cases) {
        SCOPED_TRACE(doneAt);
        int done = 0;
        const auto fly = isFast ? gUI::createAwardFullEffectFast : gUI::createAwardFullEffect;
        const auto flight = fly({.awards = Awards(count, coins), .speedup = speedup, .onDone = [&] { ++done; }});
        // The end must fall between 60 ms before and 80 ms after the expected time, so for 300
        // between 240 and 380. The further second shows that onDone does not run again.
        advance(doneAt - 60);
        EXPECT_EQ(done, 0);
        advance(140);
        EXPECT_EQ(done, 1);
        advance(1000);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(flight);
    }
}

// A line of nothing, "+0", does not rise: a flight of nothing but such ends as an empty one does.
TEST_F(AwardWidgets, TheFlyUpsRaiseNoAwardOfNothing)
{
    int done = 0;
    const auto flight =
        gUI::createAwardFullEffectFast({.awards = {AwardEntry::resource(Resource::exp, 0)}, .onDone = [&] { ++done; }});
    // An empty fast flight ends at 700, and 60 are added as slack.
    advance(760);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(flight);
}

TEST_F(AwardWidgets, ACostLineFollowsTheHoldings)
{
    const auto line = gUI::createCostLine({.parent = root, .cost = coins});
    // Found once and read after both awards, so the line has to rewrite this very text when the
    // holdings change.
    const auto numbers = line->find("numbers").as<Text>();
    EXPECT_EQ(numbers->text(), "Монеты ×1500 (у вас 0)");
    EXPECT_FALSE(line->isAffordable());
    // One short, the holding must not read as the cost.
    user.award(AwardEntry::resource(Resource::money, 1499));
    EXPECT_EQ(numbers->text(), "Монеты ×1500 (у вас 1499)");
    EXPECT_FALSE(line->isAffordable());
    user.award(AwardEntry::resource(Resource::money, 1));
    EXPECT_EQ(numbers->text(), "Монеты ×1500 (у вас 1500)");
    EXPECT_TRUE(line->isAffordable());
}

// An award of nothing has no frame: "0" under an icon tells the player nothing.
TEST_F(AwardWidgets, AnAwardGridLeavesOutWhatComesToNothing)
{
    // Two of the four entries come to something, and the frames are numbered without gaps: the
    // item in fourth place becomes award2.
    const auto grid = gUI::createAwardGrid(
        {.parent = root,
         .awards = {coins, AwardEntry::resource(Resource::gold, 0), AwardEntry::item(1, 0), AwardEntry::item(1, 2)}});
    EXPECT_TRUE(grid->find("award2"));
    EXPECT_FALSE(grid->find("award3"));
}

TEST_F(AwardWidgets, AClaimFreesThePlayerWhenItsRowGoesBeforeOrDuringTheStamp)
{
    for (const bool isAnsweredFirst : {false, true}) {
        const auto row = newGroup(root);
        gUI::Granted granted;
        gUI::claim({.button = newGroup(row),
                    .request = [&](gUI::Granted given) { granted = std::move(given); },
                    .onDone = [](const Awards&) { ADD_FAILURE() << "its row is gone"; }});
        EXPECT_EQ(layers.shields->numChildren(), 1);
        if (!isAnsweredFirst)
            row.remove();
        // Emptied by the call itself, so the test keeps nothing of the claim alive while it waits
        // for the shield to go.
        std::exchange(granted, nullptr)({coins});
        row.remove();
        advance(1000);
        EXPECT_EQ(layers.shields->numChildren(), 0);
    }
}

} // namespace
