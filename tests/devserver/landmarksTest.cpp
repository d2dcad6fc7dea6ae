/*
 * Checks how an alliance's landmarks are built, claimed and begun again, reading the state back
 * through the entry (181100) and the contributions (181103) after each change. The helpers find a
 * row by its ID and give an absent Value when there is none, which the monthly restart relies on.
 * Builds by simulated members also lower what is left, so the order of entry and build matters.
 */
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds day = 24 * 3600;
constexpr int politicsLandmark = 3;

class Landmarks : public ServerFixture {
protected:
    Value entry() { return send("181100"); }
    /// Its row of the entry; absent when the alliance has not begun it.
    Value stateOf(int famousId)
    {
        // The answer is kept in a variable because the loop runs over a list inside it; a
        // temporary could be gone before the first row is read.
        const Value answer = entry();
        for (const Value& row : answer["info"].items())
            if (row.at(1).int32() == famousId)
                return row;
        return {};
    }
    Value build(int famousId, int servantID)
    {
        // The alliance is read from the holdings at each call, since a build naming another
        // alliance is refused.
        return send("181102",
                    {{"placeID", famousId}, {"servantID", servantID}, {"allianceID", holdings().alliance.allianceID}});
    }
    Value ownContribution(int famousId)
    {
        const Value answer = send("181103", {{"placeID", famousId}});
        for (const Value& row : answer["info"].items())
            if (row.at(1).int32() == userID)
                return row;
        return {};
    }
};

TEST_F(Landmarks, ABuildAddsItsServantsAttributeAndEachServantBuildsOnceADay)
{
    enterAs("veteran");
    const Amount before = stateOf(politicsLandmark).at(2).integer();
    const Value built = build(politicsLandmark, 2);
    ASSERT_TRUE(isAccepted(built));
    const Amount after = built["info"].at(1).integer();
    EXPECT_LT(after, before);
    EXPECT_EQ(stateOf(politicsLandmark).at(2).integer(), after);
    // What is left falls by what the servant adds: from 1000 to 940, his contribution must read
    // 60.
    EXPECT_EQ(ownContribution(politicsLandmark).at(3).integer(), before - after);
    EXPECT_EQ(built["info"].at(4).integer(), ownContribution(politicsLandmark).at(4).integer());
    EXPECT_EQ(entry()["servant"].at(1), *Value::parse("[2, 1, 1]"));

    EXPECT_FALSE(isAccepted(build(politicsLandmark, 2)));
    // Servant 3 has not built today, so it is the foreign allianceID that gets this refused.
    EXPECT_FALSE(isAccepted(send("181102", {{"placeID", politicsLandmark}, {"servantID", 3}, {"allianceID", 1}})));
    wallClock += day;
    EXPECT_TRUE(entry()["servant"].items().empty());
    EXPECT_TRUE(isAccepted(build(politicsLandmark, 2)));
}

TEST_F(Landmarks, OnlyTheHeadAndTheDeputiesClaimAStandingLandmarkAndOnlyOnce)
{
    enterAs("veteran");
    // This landmark is still being built; landmark 1 stands already and can be claimed.
    EXPECT_FALSE(isAccepted(send("181104", {{"placeID", politicsLandmark}})));
    const Amount gold = holdings().gold;
    const Value claimed = send("181104", {{"placeID", 1}});
    ASSERT_TRUE(isAccepted(claimed));
    EXPECT_EQ(claimed["rState"].at(1).integer(), 1);
    EXPECT_EQ(holdings().gold, gold + 300);
    const Value again = send("181104", {{"placeID", 1}});
    // A repeated claim answers 0 with the same text as the first and leaves the gold as it was.
    EXPECT_EQ(again["rState"], *Value::parse("[0, \"" + claimed["rState"].at(2).text() + "\"]"));
    EXPECT_EQ(holdings().gold, gold + 300);
    EXPECT_EQ(stateOf(1).at(3).integer(), 1);
}

TEST_F(Landmarks, TheFinisherTakesTheItemsAndALateBuildAddsNothing)
{
    enterAs("veteran");
    entry(); // The simulated members have built this morning's builds.
    // Set after the entry, so that the simulated builds cannot use up the 10 before servant 2
    // finishes the landmark.
    server->control("landmarkLeft", {std::to_string(politicsLandmark), "10"});
    const Amount tiles = holdings().props.at(191).number;
    const Value finished = build(politicsLandmark, 2);
    EXPECT_LE(finished["info"].at(1).integer(), 0);
    EXPECT_EQ(finished["info"].at(2).integer(), userID);
    EXPECT_EQ(holdings().props.at(191).number, tiles + 3);

    // The servant's build still counts when another has finished it first.
    const Value late = build(politicsLandmark, 3);
    ASSERT_TRUE(isAccepted(late));
    // What is left and the finisher stay as they were and no more tiles come, but servant 3 is
    // still counted among today's builders.
    EXPECT_EQ(late["info"].at(1), finished["info"].at(1));
    EXPECT_EQ(late["info"].at(2).integer(), userID);
    EXPECT_EQ(holdings().props.at(191).number, tiles + 3);
    EXPECT_EQ(entry()["servant"].items().size(), 2U);
}

TEST_F(Landmarks, TheLandmarksStartAgainOnTheFirstOfTheMonth)
{
    enterAs("veteran");
    ASSERT_EQ(stateOf(2).at(3).integer(), 1);
    wallClock += 29 * day; // The 31st of March.
    EXPECT_EQ(stateOf(2).at(3).integer(), 1);
    wallClock += day;
    // In the new month landmark 2 has no row, as it is not begun, while landmark 1 is under way
    // again with work left.
    EXPECT_TRUE(stateOf(2).isAbsent());
    EXPECT_GT(stateOf(1).at(2).integer(), 0);
}

TEST_F(Landmarks, APlayerOutOfAnyAllianceIsToldSoWithMinusSeven)
{
    enterAs("newcomer");
    const Value answer = entry();
    EXPECT_EQ(answer["stat"].integer(), -7);
    EXPECT_EQ(answer["msg"].text(), "Вы больше не состоите в союзе");
}

} // namespace
