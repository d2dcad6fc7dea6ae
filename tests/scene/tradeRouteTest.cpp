/*
 * Checks the trade route's geometry, which is where the window scrolls, where the boat starts and
 * how it is turned, and then the grading of a contest.
 */
#include "scene/map/dailyWaves/contest.hpp"
#include "scene/map/dailyWaves/route.hpp"
#include "support/modelFixture.hpp"

using namespace dailyWaves;
using TradeRoute = ModelFixture;

TEST_F(TradeRoute, PutsTheWindowAndTheBoatOnThePostsPage)
{
    // From post 20 on, these offsets are whole multiples of 1334, such as 4 * 1334 = 5336 for post
    // 44. The first post has an offset of its own.
    const struct {
        int post;
        float window;
        Point pier;
        Heading heading;
    } cases[] = {{1, -400, {322, 1230}, Heading::up},
                 {20, 1334, {370, -1020}, Heading::upLeft},
                 {35, 3 * 1334, {195, -550 - 2668}, Heading::up},
                 {44, 5336, {200, 839 - 5336}, Heading::upLeft}};
    for (const auto& [post, window, pier, heading] : cases) {
        SCOPED_TRACE(post);
        EXPECT_EQ(windowOffsetFor(post), window);
        EXPECT_EQ(getBoatTravelInfo(post).at(0).from, pier);
        EXPECT_EQ(getBoatTravelInfo(post).at(0).state, heading);
    }
    // One past the last post keeps the last window instead of scrolling further.
    EXPECT_EQ(windowOffsetFor(postCount + 1), windowOffsetFor(postCount));
}

TEST_F(TradeRoute, EveryCourseEndsInViewOfTheNextPost)
{
    for (int post = 1; post <= postCount; ++post) {
        const Point window{0, windowOffsetFor(post)};
        EXPECT_TRUE(stageRect.contains(getCityPoint(post) + window)) << post;
        // The course toward a post is stored under the number before it, so post 1 is reached by
        // course 0.
        EXPECT_TRUE(stageRect.contains(getBoatTravelInfo(post - 1).back().to + window)) << post;
    }
}

TEST_F(TradeRoute, TurnsTheBoatOntoItsLeg)
{
    EXPECT_NEAR(countCuttingAngle(getBoatTravelInfo(0).at(0)), 0, 0.01);
    EXPECT_NEAR(countCuttingAngle(getBoatTravelInfo(1).at(0)), 24.74, 0.01);
    // Down and to the left, where the bearing must not wrap the long way round.
    EXPECT_NEAR(countCuttingAngle(getBoatTravelInfo(14).at(0)), -34.82, 0.01);
}

TEST(TradeContest, IsClearFromAMarginOfATenth)
{
    // The tenth is taken of the smaller amount: 1100 against 1000 is just clear, while a tenth of
    // 1100 would ask for a lead of 110.
    EXPECT_EQ(getAnimationsStatus(true, 1100, 1000), Status::clearWin);
    EXPECT_EQ(getAnimationsStatus(true, 1099, 1000), Status::narrowWin);
    EXPECT_EQ(getAnimationsStatus(false, 1000, 1100), Status::clearLoss);
    EXPECT_EQ(getAnimationsStatus(false, 1000, 1099), Status::narrowLoss);
}
