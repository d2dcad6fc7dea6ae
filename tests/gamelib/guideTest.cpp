/*
 * Drives the guide through a scripted tutorial over a fake network. A login hands the guide its
 * script and the stored progress, a checkpoint is reported to the server, and the due step moves
 * on only after the answer. The tests read the due step from guideID, the displayed steps from the
 * shown list, and the reported progress from the request last sent.
 */
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "support/netFixture.hpp"

using testing::ElementsAre;

namespace {

/// A script of 32 checkpoints in sections of four.
class GuideTest : public NetFixture {
protected:
    // Rounding down puts ids 1 to 4 in section 1, 5 to 8 in section 2 and 29 to 32 in section 8.
    GuideTest()
    {
        chooseServer();
        user.officeLV = 1;
        for (int id = 1; id <= guideStep::farewell; ++id)
            steps.push_back({.sp = (id + 3) / 4});
    }

    // The progress travels in the last of the base list's 16 places. Tests change the steps before
    // calling this, as it hands them to the guide.
    void logIn(int storedValue)
    {
        guide.setScript({steps, [this](int id, Callback<>) { shown.push_back(id); }});
        Value::List base(16);
        base.back() = storedValue;
        user.loginMapped.emit({{"base", base}});
    }

    void finishDueStep()
    {
        EXPECT_TRUE(guide.checkRun({guide.guideID()}));
        answer();
        advance(20);
    }

    Guide guide;
    std::vector<GuideStep> steps;
    std::vector<int> shown;
};

TEST_F(GuideTest, ReplaysTheFirstStepOfTheInterruptedSectionAndThenJumpsToTheDueOne)
{
    // Stored 127 means step 27 is done, so 28 is due. Its section is 25 to 28: the guide replays
    // 25, then skips to 28. With 128 the section is complete, and 29 is followed plainly by 30.
    const struct {
        int stored, first, second;
    } cases[] = {{0, 1, 2}, {7, 21, 22}, {103, 25, 26}, {127, 25, 28}, {128, 29, 30}, {131, 29, 32}};
    for (const auto& [stored, first, second] : cases) {
        logIn(stored);
        EXPECT_EQ(guide.guideID(), first) << stored;
        finishDueStep();
        EXPECT_EQ(guide.guideID(), second) << stored;
    }
    // The last case left step 32 due, so finishing it ends the script.
    finishDueStep();
    EXPECT_EQ(guide.guideID(), guideStep::finished);
}

TEST_F(GuideTest, ACheckpointStaysDueUntilItsAnswerAndAdvancesOnce)
{
    logIn(0);
    EXPECT_FALSE(guide.checkRun({2, 3}));
    guide.checkRun({1});
    guide.checkRun({1});
    EXPECT_EQ(sent()["guideID"], Value(101));
    EXPECT_EQ(guide.guideID(), 1);
    // Step 1 was reported twice before any answer. Both answers arrive, yet the due step goes from
    // 1 to 2 and not to 3.
    for (int report = 0; report < 2; ++report) {
        answer();
        advance(20);
    }
    EXPECT_EQ(guide.guideID(), 2);
}

TEST_F(GuideTest, AStepWaitsForItsOfficeAndGivesWayToLaterQuests)
{
    steps[0].officeLV = 2;
    steps[1].mainMission = 1;
    logIn(0);
    guide.checkTrigger({1});
    user.officeLV = 2;
    guide.checkTrigger({1});
    finishDueStep();

    // Quest 2 is past the quest 1 that step 2 belongs to, so the step is not shown and 131 is
    // reported in its place.
    sceneData<HubMemo>().mainMission = {.isAllDone = false, .number = 2};
    guide.checkTrigger({2});
    EXPECT_THAT(shown, ElementsAre(1));
    EXPECT_EQ(sent()["guideID"], Value(131));
}

TEST_F(GuideTest, NothingIsDueAfterTheEndOrWithoutAScript)
{
    logIn(132);
    EXPECT_EQ(guide.guideID(), guideStep::finished);
    steps.clear();
    logIn(0);
    guide.jumpTo(guideStep::reopenQuest);
    EXPECT_EQ(guide.guideID(), guideStep::finished);
    EXPECT_FALSE(network.isBusy());
}

} // namespace
