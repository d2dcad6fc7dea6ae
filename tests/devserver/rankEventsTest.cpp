#include "support/serverFixture.hpp"

#include <fmt/format.h>

namespace {

constexpr Seconds hour = 3600;
constexpr int influenceGrowth = 1, allianceInfluenceGrowth = 102;

} // namespace

class RankEvents : public ServerFixture {
protected:
    Amount ownScore(int type)
    {
        const Value ranking = send(type == influenceGrowth ? "090701" : "090703", {{"rankType", type}});
        EXPECT_TRUE(isAccepted(ranking)) << ranking.dump();
        return ranking["info"].at(2).integer();
    }
};

TEST_F(RankEvents, TheOwnScoreIsReadAsTheRankingAnswersItAndAtTheMomentOfTheAnswer)
{
    enterAs("veteran");
    ASSERT_TRUE(isAccepted(send("090700")));
    server->control("grant", {"3", "1", "9", "60"});
    for (const int type : {influenceGrowth, allianceInfluenceGrowth}) {
        SCOPED_TRACE(type);
        const Amount score = ownScore(type);
        EXPECT_GT(score, 0);
        EXPECT_EQ(server->figure("rankEventScore", {std::to_string(type)}), score);
    }

    // The other members of the alliance gain by the hour.
    const Amount answered = ownScore(allianceInfluenceGrowth);
    const Seconds answeredAt = server->now();
    wallClock += 2 * hour;
    const std::vector<std::string> alliance{std::to_string(allianceInfluenceGrowth)};
    EXPECT_GT(server->figure("rankEventScore", alliance), answered);
    EXPECT_EQ(server->figure("rankEventScore", alliance, answeredAt), answered);
    EXPECT_EQ(server->figure("rankEventScore", alliance), ownScore(allianceInfluenceGrowth));
}

TEST_F(RankEvents, TheClosingScoreIsTheOneHeldAtTheEndWhatHeGainsAfterItCountsNothing)
{
    enterAs("veteran");
    scheduleEndingInAnHour(1);
    ASSERT_TRUE(isAccepted(send("090700")));
    server->control("grant", {"3", "1", "9", "60"});
    const Amount atTheEnd = ownScore(influenceGrowth);
    ASSERT_GT(atTheEnd, 0);

    wallClock += 2 * hour;
    // A level of a servant raises his attributes, after the end and before he looks at the ranking again.
    const Holdings held = holdings();
    ASSERT_TRUE(std::ranges::any_of(
        held.servants, [this](const auto& it) { return isAccepted(send("040101", {{"servantID", it.first}})); }));
    EXPECT_EQ(ownScore(influenceGrowth), atTheEnd);
    EXPECT_EQ(server->figure("rankEventScore", {std::to_string(influenceGrowth)}), atTheEnd);
}
