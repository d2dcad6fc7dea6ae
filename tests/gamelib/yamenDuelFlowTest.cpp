#include "gamelib/duelFlow/yamenDuelFlow.hpp"

#include "model/timelib.hpp"
#include "support/modelFixture.hpp"

namespace {

using duelFlow::HallState;
using enum HallState;

struct DuelFlowTest : ModelFixture {
    duelFlow::YamenDuelFlow flow{duelFlow::serverTribunal};
};

TEST_F(DuelFlowTest, TheHallsStateFollowsItsCountersInOrder)
{
    const Seconds now = timelib::getCurTime();
    const struct {
        bool haveAccept;
        int fightTimes, propTimes;
        Seconds nextFightTime;
        int ownServantID;
        HallState state;
    } cases[] = {
        {true, 9, 0, now + 100, 5, accepted},  {false, 4, 0, 0, 5, finished},        {false, 5, 2, 0, 5, warrants},
        {false, 4, 3, now + 100, 5, warrants}, {false, 0, 0, now, 5, coolDown},      {false, 0, 0, now - 1, 5, waiting},
        {false, 0, 0, now - 1, -1, noServant}, {false, 3, 0, now + 9, -1, coolDown},
    };
    for (const auto& [haveAccept, fightTimes, propTimes, nextFightTime, ownServantID, state] : cases) {
        flow.counters = {.ownServantID = ownServantID,
                         .fightTimes = fightTimes,
                         .propTimes = propTimes,
                         .nextFightTime = nextFightTime,
                         .haveAccept = haveAccept};
        EXPECT_EQ(flow.getState(), state) << fightTimes << " " << propTimes << " " << nextFightTime - now;
    }
    flow.counters = {.fightTimes = 5, .propTimes = 3};
    EXPECT_EQ(flow.warrantsLeft(), 2);
}

TEST_F(DuelFlowTest, TheStreakHintWeighsTheTargetBeforeTheOneTheRivalCannotReach)
{
    flow.fightInfo.enemyInfo.servantNum = 9;
    server.adopt(sampleTables(json(R"({"yamenCombo": [[1, 3], [2, 6], [3, 9], [4, 12]]})")));
    EXPECT_TRUE(flow.isShowHint(7));
    EXPECT_FALSE(flow.isShowHint(13));
    server.adopt(sampleTables(json(R"({"yamenCombo": [[1, 3], [2, 6], [3, 12]]})")));
    EXPECT_FALSE(flow.isShowHint(7));
    EXPECT_TRUE(flow.isShowHint(5));
    flow.fightInfo.enemyInfo.servantNum = 2;
    EXPECT_FALSE(flow.isShowHint(1));
}

} // namespace
