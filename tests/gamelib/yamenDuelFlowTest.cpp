/*
 * Checks the tribunal's duel flow: how its counters give the hall's state, when the streak hint
 * shows, and what server answers do to the model. The first tests write the counters straight into
 * the flow. The later ones send a request and then play its answer, so the order is always request
 * first, answer second. Their fixture has already dispatched a servant and applied the answer when
 * a test begins. Answers that cannot be read must leave the model unchanged, and a replay that
 * disagrees with the server's outcome must be reported.
 */
#include "gamelib/duelFlow/yamenDuelFlow.hpp"

#include "model/timelib.hpp"
#include "support/modelFixture.hpp"
#include "support/netFixture.hpp"
#include "support/sampleTables.hpp"

namespace {

using duelFlow::HallState;
using enum HallState;

/// The tribunal's model with what the answers told laid open.
struct OpenFlow : duelFlow::YamenDuelFlow {
    // Making state public lets a test set counters directly, without playing the answers that
    // would lead to them.
    OpenFlow() : YamenDuelFlow(duelFlow::serverTribunal) {}
    using YamenDuelFlow::state;
};

struct DuelFlowTest : ModelFixture {
    OpenFlow flow;
};

// Each row has facts that could suit several states, and the expected one shows which wins. An
// accepted duel beats a running cool-down, warrants left over beat it too, and a cool-down beats a
// missing servant. A next fight time equal to now still cools down; one second earlier does not.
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
        flow.state.counters = {.ownServantID = ownServantID,
                               .fightTimes = fightTimes,
                               .propTimes = propTimes,
                               .nextFightTime = nextFightTime,
                               .haveAccept = haveAccept};
        EXPECT_EQ(flow.getState(), state) << fightTimes << " " << propTimes << " " << nextFightTime - now;
    }
    // The numbers fit four fights that need no warrant: the fifth used one of the three, which
    // leaves 3 - (5 - 4) = 2. By the same count, four fights with no warrants are finished.
    flow.state.counters = {.fightTimes = 5, .propTimes = 3};
    EXPECT_EQ(flow.warrantsLeft(), 2);
}

TEST_F(DuelFlowTest, TheStreakHintWeighsTheTargetBeforeTheOneTheRivalCannotReach)
{
    // A rival with 9 servants can be beaten at most 9 times. In the first table the last target
    // within reach is 9, so a streak of 7 gets the hint and 13 is past it. In the second, 12 is
    // out of reach and 6 is the last, so 7 gets none and 5 does.
    flow.state.fightInfo.enemyInfo.servantNum = 9;
    server.adopt(sampleTables(json(R"({"yamenCombo": [[1, 3], [2, 6], [3, 9], [4, 12]]})")));
    EXPECT_TRUE(flow.isShowHint(7));
    EXPECT_FALSE(flow.isShowHint(13));
    server.adopt(sampleTables(json(R"({"yamenCombo": [[1, 3], [2, 6], [3, 12]]})")));
    EXPECT_FALSE(flow.isShowHint(7));
    EXPECT_TRUE(flow.isShowHint(5));
    // With two servants even the first target of 3 is out of reach, so no target is left to hint
    // at.
    flow.state.fightInfo.enemyInfo.servantNum = 2;
    EXPECT_FALSE(flow.isShowHint(1));
}

/// A series of the tribunal dispatched against a rival of two servants, with the client's answers played by the test.
class DuelAnswers : public NetFixture {
protected:
    static constexpr int servantID = 5;
    static constexpr Amount startHealth = 1000;

    // The dispatch is sent and answered here, so a test starts with an accepted duel at full
    // health and can ask for a fight or a buff at once.
    DuelAnswers()
    {
        chooseServer();
        tables.adopt(sampleTables());
        user.servants[servantID] = Servant{.servantID = servantID, .lv = 80};
        flow->reqReady({.fightType = duelFlow::FightType::arrest, .servantID = servantID}, [] {});
        answer(preFight(startHealth));
    }

    // The health now and the full health stand side by side in "info". The rival has servants 7
    // and 8, and the closing 100 is the value the tests read back as yamenIntegral.
    static Value preFight(Amount health)
    {
        return {
            {"servant", Value::list(90, 0, Value::list(), 1, Value::list())},
            {"info", Value::list(0, 0, health, startHealth, 0, 0, Value::list(Value::list(1, 10)))},
            {"enemy", Value::list("Чжоу Хуа", Value::list(Value::list(7, 60, 1), Value::list(8, 60, 1)), 0, 2, 100)}};
    }
    /// The answer to a fight that leaves the player's servant `health`; a rival servant of `rivalHealth`.
    static Value fight(Amount health, Amount rivalHealth = 1)
    {
        // The rival's health decides how the replay goes: with 1 the rival falls, while a huge
        // value cannot be brought down. The player's health is what the server claims is left
        // after the fight.
        return {{"info", Value::list(servantID, health, 42, 0, 0, 1, 120)},
                {"enemyServant", Value::list(rivalHealth, Value::list(0, 0), Value::list())},
                {"result", Value::list(10, 5, 1)},
                {"servant", Value::list(Value::list(7, 60, 1), Value::list(8, 60, 1))}};
    }

    std::shared_ptr<OpenFlow> flow = std::make_shared<OpenFlow>();
};

TEST_F(DuelAnswers, AFightOrABuffWhoseAnswerCannotBeReadChangesNothing)
{
    ASSERT_TRUE(flow->counters().haveAccept);
    Value unreadableFight = fight(900);
    // Only this part is broken; the rest still carries a health of 900 and other new values. If
    // the answer were applied piece by piece, the checks below would find some of them in the
    // model.
    unreadableFight.set("servant", Value::list(Value::list("x")));
    // The requests capture the fixture, not the flow, so each reaches whichever flow is current
    // when it is called.
    const std::pair<std::function<void()>, Value> cases[] = {
        {[this] { flow->reqFight(1, [](bool) { ADD_FAILURE() << "the fight was applied"; }, {}); }, unreadableFight},
        {[this] { flow->reqBuff(1, [] { ADD_FAILURE() << "the buff was applied"; }); },
         {{"info", Value::list(900, 0.1, 0.2, 3)}}},
    };
    for (const auto& [ask, unreadable] : cases) {
        auto fresh = std::make_shared<OpenFlow>();
        // Every case gets a new flow with its own dispatch, so a change left by one case cannot
        // hide in the next. The flow it replaces lives until the end of the pass.
        std::swap(flow, fresh);
        flow->reqReady({.fightType = duelFlow::FightType::arrest, .servantID = servantID}, [] {});
        answer(preFight(startHealth));
        ask();
        answer(unreadable);
        const duelFlow::MyInfo& mine = flow->fightInfo().player;
        EXPECT_EQ(mine.health, startHealth) << unreadable.dump();
        EXPECT_EQ(mine.buyLevel, 0) << unreadable.dump();
        EXPECT_EQ(mine.fightAdd, 0) << unreadable.dump();
        EXPECT_EQ(flow->counters().fightTimes, 0) << unreadable.dump();
        EXPECT_EQ(flow->fightInfo().enemyInfo.yamenIntegral, 100) << unreadable.dump();
        EXPECT_EQ(flow->fightInfo().fightEnemyIndex, 0) << unreadable.dump();
        EXPECT_FALSE(flow->fightInfo().fighgEffectInfo.has_value()) << unreadable.dump();
        // Drops whatever requests are still waiting and confirms the dialog, so that nothing of
        // this case carries over into the next one.
        while (!network.waiting.empty())
            network.waiting.pop_front();
        dialogs.confirm();
    }
}

TEST_F(DuelAnswers, ADispatchWhoseAnswerCannotBeReadLeavesTheHallAsItWas)
{
    // A second flow is used because the fixture's own has already been accepted. This one has no
    // dispatch behind it, so leaving the hall as it was means that its values are still the
    // initial ones.
    auto other = std::make_shared<OpenFlow>();
    other->reqReady({.fightType = duelFlow::FightType::arrest, .servantID = servantID}, [] { ADD_FAILURE(); });
    Value unreadable = preFight(startHealth);
    // The list breaks off at a word where the health should be a number, while the other parts
    // remain readable.
    unreadable.set("info", Value::list(0, 0, "много"));
    answer(unreadable);
    EXPECT_FALSE(other->counters().haveAccept);
    EXPECT_EQ(other->counters().ownServantID, 0);
    EXPECT_EQ(other->fightInfo().player.maxHP, 0);
}

TEST_F(DuelAnswers, AReplayThatPartsFromTheServersOutcomeIsReported)
{
    flow->reqFight(1, [](bool) {}, {});
    // The rival's health of 1 lets the replay win, which agrees with the health the server leaves
    // the player's servant, so nothing is reported.
    answer(fight(startHealth, 1));
    EXPECT_THAT(failures, testing::IsEmpty());
    ASSERT_TRUE(flow->fightInfo().fighgEffectInfo.has_value());
    EXPECT_TRUE(flow->fightInfo().fighgEffectInfo->isWon);

    // The server says the player's servant stands, with a rival the replay cannot bring down.
    flow->reqFight(2, [](bool) {}, {});
    answer(fight(startHealth, 1'000'000'000));
    ASSERT_EQ(failures.size(), 1u);
    // Servant 7 fell in the first fight, so the message names 8, the next in the rival's list. The
    // replay is lost while the server leaves the player's servant at full health, and that
    // contradiction is reported once.
    EXPECT_THAT(failures.front(), testing::HasSubstr("the replay of the duel of servant 5 against 8 is lost"));
    failures.clear();
}

} // namespace
