/*
 * Checks the red marks on event icons against a clock that the tests set. A mark rises when an
 * event is shown and again when it is settled, stays until it is lowered, and is remembered on the
 * device for each role. The rank and web activity tests put an activeTime table on the fake server
 * first, then ask which events of a group count.
 */
#include "gamelib/events/redDates.hpp"

#include "gamelib/events/schedules.hpp"
#include "model/timelib.hpp"
#include "support/modelFixture.hpp"

namespace {

class RedDatesTest : public ModelFixture {
protected:
    // Sets the clock as well as asking, so the order of calls matters: whatever follows happens at
    // the time given last.
    static bool isRedAt(Seconds now,
                        const ActiveTimeDetail& schedule = {.shownFrom = 100, .aEnd = 200, .computeTime = 50})
    {
        timelib::setCurTime(now);
        return gUI::getRedDate("hunt", schedule);
    }

    /// Events of these types, each shown and running from 100 to 300.
    void schedule(events::ScheduleGroup group, const std::vector<int>& smallTypes)
    {
        const Value details =
            Value::listOf(smallTypes, [](int type) { return Value::list(type, 100, 300, 100, 300, 0, 0, 24); });
        server.adopt(sampleTables({{"activeTime", Value::list(Value::list(group, details))}}));
        timelib::setCurTime(150);
    }
};

} // namespace

TEST_F(RedDatesTest, RisesOnceWhenShownAndOnceWhenSettledInEachSeason)
{
    // The settlement falls at 200 + 50 = 250 and the mark rises only after it, at 251, while the
    // first rise comes at 100 itself. Lowering after every visit shows that neither rise repeats.
    const std::pair<Seconds, bool> visits[] = {{99, false},  {100, true}, {180, false},
                                               {250, false}, {251, true}, {900, false}};
    for (const auto& [now, isRed] : visits) {
        EXPECT_EQ(isRedAt(now), isRed) << now;
        redDates::lower("hunt");
    }
    // A later shownFrom makes a new season, so the lowered mark rises again.
    EXPECT_TRUE(isRedAt(1000, {.shownFrom = 1000, .aEnd = 2000}));
}

TEST_F(RedDatesTest, StaysUntilLoweredAndIsKeptForEachRole)
{
    user.userID = 1;
    EXPECT_TRUE(isRedAt(120));
    EXPECT_TRUE(isRedAt(130));
    redDates::lower("hunt");
    redDates::lower("unknown");
    // Saving is deferred; the file can be read only once the pending writes are finished.
    storageData().finishWrites();
    // The record keeps 120, when the mark was first seen, not 130, when it was lowered. Lowering
    // an unknown name adds no entry.
    EXPECT_EQ(filelib::readJson(device.directories.documents / "readPointData.jpg"),
              Value::parse(R"({"1": {"hunt": [100, 200, 0, 120]}})"));

    user.userID = 2;
    EXPECT_TRUE(isRedAt(140));
}

TEST_F(RedDatesTest, RankIconsPassOverOtherTypesAndThoseSwitchedOff)
{
    schedule(events::ScheduleGroup::rankEvents, {5, 11, 101});
    EXPECT_FALSE(events::isAnyRankMarkRaised());
    user.isOpenAptitudeRank = true;
    EXPECT_TRUE(events::isAnyRankMarkRaised());
    // Lowering this one name clears the answer, so the other types in the schedule raise nothing.
    redDates::lower("1011");
    EXPECT_FALSE(events::isAnyRankMarkRaised());

    schedule(events::ScheduleGroup::crossServer, {211, 401, 405});
    EXPECT_FALSE(events::isAnyCrossRankMarkRaised());
    user.isOpenBattleRankShuYuan = true;
    EXPECT_TRUE(events::isAnyCrossRankMarkRaised());
    redDates::lower("9405");
    EXPECT_FALSE(events::isAnyCrossRankMarkRaised());
}

TEST_F(RedDatesTest, TheLastWebActivityThatIsOnGivesThePage)
{
    // The order in the table decides, not the number: 3 comes after 8 and wins.
    schedule(events::ScheduleGroup::webActivity, {8, 3});
    EXPECT_EQ(events::webActivityPage(), 3);
    EXPECT_FALSE(events::isSeasonalPageOn());
    timelib::setCurTime(301);
    EXPECT_EQ(events::webActivityPage(), std::nullopt);
}
