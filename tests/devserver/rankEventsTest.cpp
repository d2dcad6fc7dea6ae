/*
 * Compares two ways of reading a player's score in the rank events: the answer to a ranking
 * command and the server's own figure. They must agree while an event runs, at an earlier moment
 * and after the close. Most gains come from control commands or ordinary play, and wallClock
 * carries the tests past the hours that matter. The last test sets up its own events and compares
 * their scores with the changes in the sources they rank.
 */
#include "support/serverFixture.hpp"

#include <fmt/format.h>

namespace {

constexpr Seconds hour = 3600;
constexpr int influenceGrowth = 1, allianceInfluenceGrowth = 102;

} // namespace

class RankEvents : public ServerFixture {
protected:
    // Influence has its own ranking command; the alliance type goes through the other. The check
    // is an EXPECT because gtest's fatal assertions cannot be used in a function that returns a
    // value.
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
    // The moment of the answer is kept so that the figure can be asked for as of then. Two hours
    // later the present figure has grown, yet the one for answeredAt must still match the old
    // answer.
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
    // A score worked out only when the ranking is next requested would take in this gain, so the
    // order of the steps matters: the end, the gain, then the look.
    ASSERT_TRUE(std::ranges::any_of(
        held.servants, [this](const auto& it) { return isAccepted(send("040101", {{"servantID", it.first}})); }));
    EXPECT_EQ(ownScore(influenceGrowth), atTheEnd);
    EXPECT_EQ(server->figure("rankEventScore", {std::to_string(influenceGrowth)}), atTheEnd);
}

// The points that the tribunal's duels win or lose and what a banquet scores when it ends count in the events that rank
// them, as the ranking's own figures count them.
TEST_F(RankEvents, TribunalPointsAndBanquetScoresCountInTheirEvents)
{
    constexpr int tribunalGrowth = 3, banquetGrowth = 6;
    enterAs("veteran");
    const Seconds now = server->now();
    // Each row reads type, start, end, start, now + 24 hours, and three fixed numbers. Both events
    // began an hour ago and run for 48 hours more, so they are still open after the 12 hours the
    // banquet takes below.
    server->control("rows", {"activeTime",
                             fmt::format("[[1,[[{3},{0},{1},{0},{2},3600,0,24],[{4},{0},{1},{0},{2},"
                                         "3600,0,24]]]]",
                                         now - hour, now + 48 * hour, now + 24 * hour, tribunalGrowth, banquetGrowth)});
    ASSERT_TRUE(isAccepted(send("090700")));
    const std::vector<std::string> arena{"0"};
    // The veteran may already have points, so both sources are read before play and only their
    // change is compared with the event.
    const Amount pointsBefore = server->figure("tribunalScore", arena).value();
    const Amount banquetBefore = server->figure("banquetScore").value();

    server->control("tribunalRival", {"100001"});
    const int servantID = send("130100")["info"].at(1).int32();
    const Value offered = send("130101");
    ASSERT_TRUE(isAccepted(
        send("130103", {{"fightType", 1}, {"servantID", servantID}, {"enemyUserID", offered["enemy"].at(1)}})));
    ASSERT_TRUE(isAccepted(send("130111")));
    const Amount won = server->figure("tribunalScore", arena).value() - pointsBefore;
    // A duel may win or lose points, so the change can have either sign; only zero would leave
    // nothing to compare.
    ASSERT_NE(won, 0);

    ASSERT_TRUE(isAccepted(send("190108", {{"partyType", 1}, {"isOpen", 1}})));
    wallClock += 12 * hour;
    ASSERT_TRUE(isAccepted(send("190110")));
    // The banquet's score is read after it has ended and been closed by the command above, since
    // it counts only then.
    const Amount scored = server->figure("banquetScore").value() - banquetBefore;
    ASSERT_NE(scored, 0);

    EXPECT_EQ(server->figure("rankEventScore", {std::to_string(tribunalGrowth)}), won);
    EXPECT_EQ(server->figure("rankEventScore", {std::to_string(banquetGrowth)}), scored);
}
