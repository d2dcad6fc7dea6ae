/*
 * Checks the rules for events between servers on small hand-made data: the phase at a given time,
 * the reward band of a place, the ranking of servers and the places that a panel lists. Nothing
 * here needs a model or a network, as the time and the schedule are passed in.
 */
#include "rules/crossServer.hpp"
#include "gamelib/crossServer/scores.hpp"

#include <gtest/gtest.h>

namespace crossServer {
namespace {

TEST(CrossServer, PhasesAndClaimWindowsIncludeTheirEnds)
{
    ActiveTimeDetail schedule{
        .smallType = 201, .shownFrom = 10, .shownUntil = 40, .aStart = 20, .aEnd = 30, .computeTime = 5};
    const std::pair<Seconds, Phase> phases[] = {{9, Phase::hidden},   {10, Phase::announced}, {20, Phase::running},
                                                {30, Phase::running}, {31, Phase::results},   {40, Phase::results},
                                                {41, Phase::over}};
    for (const auto& [now, phase] : phases)
        EXPECT_EQ(checkTime(now, schedule), phase) << now;

    // Type 201 can claim at 30, the very end of the run. Type 211 waits for computeTime as well,
    // so its window opens at 30 + 5 = 35 and closes after 40.
    EXPECT_TRUE(isInClaimWindow(30, schedule));
    schedule.smallType = 211;
    for (const auto& [now, isOpen] : {std::pair{34, false}, {35, true}, {40, true}, {41, false}})
        EXPECT_EQ(isInClaimWindow(now, schedule), isOpen) << now;
}

TEST(CrossServer, TheLaterOfTwoBandsHoldsAPlace)
{
    const RankBands bands{{1, 1}, {2, 5}, {5, 10}};
    // Place 5 lies in both the second and the third band, and the third wins. The pointers are
    // compared, so findBand must point into the list it was given, not to a copy.
    const std::pair<int, const RankBand*> cases[] = {{0, nullptr},   {1, &bands[0]},  {2, &bands[1]},
                                                     {5, &bands[2]}, {10, &bands[2]}, {11, nullptr}};
    for (const auto& [place, band] : cases)
        EXPECT_EQ(findBand(bands, place), band) << place;
}

TEST(CrossServer, OfEqualScoresTheEarlierLeads)
{
    // A row holds server, score and time. Servers 1 to 3 tie at 50, the quoted one included: 800
    // comes before 900, and the row without a time comes last.
    const auto scores = serverScoresFrom(*Value::parse(R"([[1, 50], [2, 50, 900], [3, "50", 800], [4, 51, 999]])"));
    for (const int areaType : {1, 2, 3, 4})
        EXPECT_EQ(placeOf(scores, areaType), 5 - areaType);
    EXPECT_EQ(placeOf(scores, 5), 0);
}

TEST(CrossServer, ThePanelsLastLineGoesToAnOwnServerFurtherDown)
{
    const auto places = [](int servers, int own) {
        ServerScores scores;
        // All scores are equal, so a server's place is its number.
        for (int areaType = 1; areaType <= servers; ++areaType)
            scores.push_back({.areaType = areaType});
        return leadingPlaces(scores, own);
    };
    EXPECT_EQ(places(8, 3), (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(places(8, 99), (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(places(12, 9), (std::vector{1, 2, 3, 4, 5, 9}));
    EXPECT_EQ(places(4, 4), (std::vector{1, 2, 3, 4}));
}

} // namespace
} // namespace crossServer
