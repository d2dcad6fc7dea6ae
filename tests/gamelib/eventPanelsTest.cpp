/*
 * Checks the small rules that the event panels share: the colour of a ranking line, the server
 * field of a row, the wait between polls of an enemy's health and the text of that health. They
 * are called directly with literal values, so no fixture is needed. Only the poll object keeps
 * state, namely what it needs to see whether the health has changed since the last call.
 */
#include "gamelib/awards/awardFlyOut.hpp"
#include "gamelib/eventPanels/bossHpPolling.hpp"
#include "gamelib/eventPanels/chances.hpp"
#include "gamelib/eventPanels/chestPopup.hpp"
#include "gamelib/eventPanels/eventAnswers.hpp"
#include "gamelib/eventPanels/fightPanel.hpp"
#include "gamelib/eventPanels/rankBoard.hpp"

#include "ui/gColor.hpp"

#include <gtest/gtest.h>

namespace {

using namespace eventPanels;

TEST(RankingLineColor, OneServerColoursThePlacesAndAcrossServersOnlyTheServerMarksTheOwnLines)
{
    const BoardLine anyone{.player = {.userID = 9}};
    const std::pair<int, Color> places[] = {
        {1, gColor::red}, {2, gColor::deepYellow}, {3, gColor::green}, {4, gColor::lightWhite}};
    for (const auto& [place, color] : places)
        EXPECT_EQ(lineColor(std::nullopt, place, anyone), color) << place;

    const std::pair<PlayerKey, Color> lines[] = {{{.userID = 4, .server = 3}, gColor::blue},
                                                 // The player's own user id on another server is another player.
                                                 {{.userID = 9, .server = 5}, gColor::warning}};
    // Place 1 would be red on a board of one server. With a server given, the place no longer
    // counts.
    for (const auto& [player, color] : lines)
        EXPECT_EQ(lineColor(3, 1, {.player = player}), color) << player.server;
}

TEST(AnswerLayout, APositionCountsFromOneOrFromTheEndAndNoughtReadsAsNoServer)
{
    const Value row = Value::list(11, 22, 33);
    // In a row of three, 1 and -3 are the first field, 3 and -1 the last. Position 0 and those
    // past either end give 0.
    for (const auto [position, server] : {std::pair{1, 11}, {3, 33}, {-1, 33}, {-3, 11}, {0, 0}, {4, 0}, {-4, 0}})
        EXPECT_EQ(serverAt(row, position), server) << position;
    EXPECT_EQ(serverAt(Value::list(), -1), 0) << "an empty row has no last field";
}

TEST(BossHpPolling, TheLastRowThatHoldsThePercentWinsAndNoneGivesFiveSeconds)
{
    // A row holds low bound, high bound and seconds. Both rows hold 50, and the later one gives 6.
    const std::vector<PollRow> table{{0, 50, 3}, {50, 100, 6}};
    EXPECT_EQ(getRefreshTime(table, 50), 6);
    EXPECT_EQ(getRefreshTime(table, 30), 3);
    EXPECT_EQ(getRefreshTime(table, 120), defaultPollSeconds);
    EXPECT_EQ(getRefreshTime({}, 30), defaultPollSeconds);
    // A band that leaves its low bound out hands that percent to the row below.
    EXPECT_EQ(getRefreshTime(table, 50, PollBand::aboveLow), 3);
    // The first band now begins above 0, and no row lies below it to take that percent.
    EXPECT_EQ(getRefreshTime(table, 0, PollBand::aboveLow), defaultPollSeconds);
}

TEST(BossHpPolling, AnUntouchedEnemyIsPolledEverySecondLaterUpToTenAndAChangeStartsAgain)
{
    const std::vector<PollRow> table{{0, 100, 3}};
    HpPoll poll(table);
    std::vector<int> delays;
    for (int i = 0; i < 10; ++i)
        delays.push_back(poll.arm(800, 1000));
    // 800 of 1000 is 80 percent, for which the table gives 3 seconds. The eighth call reaches the
    // ceiling of 10.
    EXPECT_EQ(delays, (std::vector<int>{3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 10000, 10000}));
    EXPECT_EQ(poll.arm(700, 1000), 3000);

    const std::vector<PollRow> slow{{0, 100, 12}};
    HpPoll patient(slow);
    patient.arm(500, 1000);
    // The ceiling limits only the growth: a table wait of 12 seconds is neither cut to 10 nor
    // raised to 13.
    EXPECT_EQ(patient.arm(500, 1000), 12000);
}

TEST(BossHpPolling, TheHealthShowsInHundredthsAndALivingEnemyNeverAtNought)
{
    EXPECT_EQ(healthText(4, 100000, true), "0,01\u00a0%");
    EXPECT_EQ(healthText(37129, 100000, true), "37,12\u00a0%");
    // The text must not fall to 28,99: in doubles, 0.29 times 100 comes out just below 29. Zero
    // hundredths are not written.
    EXPECT_EQ(healthText(29000, 100000, true), "29\u00a0%");
    EXPECT_EQ(healthText(0, 100000, true), "0\u00a0%");
    EXPECT_EQ(healthText(4321, 100000, false), "4321");
}

} // namespace
