/*
 * Replays fight streams settled by calculateFightStream and checks that BattlePace walks each to
 * its end with the same winners, reports and bag shows. The same tables feed the settling and the
 * replay, except in one check that gives the two different streak caps on purpose. The main check
 * runs each stream twice, on a stage that finishes its steps at once and on one that holds back
 * its callbacks. The play helper gathers each run into a Played, so that the two can be compared
 * report by report.
 */
#include "rules/allianceBattlePace.hpp"

#include <gtest/gtest.h>

#include <deque>

namespace allianceBattle {
namespace {

// Row kind - 1 holds the bag of that kind, so rows[3] is kind 4 and rows[7] is kind 8. With
// planType 2 the value means extra wins instead of a percentage: a comboExtra of 5 makes the cap 5
// + 5 = 10.
BattleTables tables(int comboExtra = 5)
{
    std::vector<PlanRow> rows;
    for (int kind = 1; kind <= bagKindCount; ++kind)
        rows.push_back({.planID = kind, .planType = 1, .value = 10, .name = "bag"});
    rows[3].value = -10;
    rows[7] = {.planID = 8, .planType = 2, .value = comboExtra, .name = "combo"};
    BattleTables result{.plans = PlanConfig(rows)};
    result.positions.set(1, {10, 5, 0, 0});
    return result;
}

// The user ID also picks the position, 1 + userID % 4, so fighter 4 stands at position 1 and
// fighter 1 at position 2.
Member fighter(std::int64_t userID, Hp fightValue, Bag plan = {})
{
    return {.userID = userID,
            .positionID = 1 + static_cast<int>(userID % 4),
            .nickName = "p" + std::to_string(userID),
            .servantID = static_cast<int>(userID) * 10,
            .fightValue = fightValue,
            .plan = plan};
}

/// Line-ups that reach every way of leaving: caps, the long streak, fire, ambushes, poison, both sides at once.
std::vector<LineUp> lineUps()
{
    const Bag ambush{.kind = 1, .ambushServantID = 7, .ambushFightValue = 900};
    std::vector<LineUp> result;
    // Both lists are taken by value, so many and others stay whole for the later line-ups. Tests
    // pick line-ups 0 and 4 by index, so the order of the calls matters.
    const auto add = [&](std::vector<Member> left, std::vector<Member> right) {
        result.push_back({AllianceEntry{.areaID = 1, .allianceID = 1, .lv = 1, .members = std::move(left)},
                          AllianceEntry{.areaID = 2, .allianceID = 2, .lv = 1, .members = std::move(right)}});
    };
    add({fighter(1, 1000), fighter(2, 500, {.kind = 7})}, {fighter(3, 1200), fighter(4, 300, {.kind = 4})});
    // The fifth win ends the strong fighter's streak in the very duel that costs the right its
    // last member, so both sides run out together.
    add({fighter(1, 100'000)}, {fighter(2, 10), fighter(3, 10), fighter(4, 10), fighter(5, 10), fighter(6, 10)});
    std::vector<Member> many;
    std::vector<Member> others;
    for (int i = 0; i < 24; ++i) {
        many.push_back(fighter(10 + i, 100 + 37 * (i % 7),
                               {.kind = i % 9 == 1 ? 1 : i % 9, .ambushServantID = 5, .ambushFightValue = 150 + i}));
        others.push_back(fighter(50 + i, 90 + 53 * (i % 5), i % 3 == 0 ? ambush : Bag{.kind = (i * 5) % 9}));
    }
    add(many, others);
    add(others, many);
    // Twelve opponents are more than the ten wins kind 8 has by default, so he leaves through his
    // cap and not for want of opponents.
    add({fighter(1, 50'000, {.kind = 8}), fighter(2, 5)}, {many.begin(), many.begin() + 12});
    return result;
}

struct Report {
    Phase phase;
    Side side;
    bool operator==(const Report&) const = default;
};

/// A stage whose steps end only when the test lets them, one at a time, in the order they began.
class DeferredStage final : public FighterStage {
public:
    void enter(Side, Done done) override { waiting.push_back(std::move(done)); }
    void showBag(Side side, BagShow show, Done done) override
    {
        shows.emplace_back(side, show);
        waiting.push_back(std::move(done));
    }
    void clash(Side, Hp, Done done) override { waiting.push_back(std::move(done)); }
    void comboBurst(Side, Done done) override
    {
        ++bursts;
        waiting.push_back(std::move(done));
    }
    void stay(Side) override {}
    void exit(Side, bool, Done done) override { waiting.push_back(std::move(done)); }

    void runAll()
    {
        while (!waiting.empty()) {
            // The callback leaves the queue before it runs, because running it may begin the next
            // step, which adds its own callback to the same queue.
            Done done = std::move(waiting.front());
            waiting.pop_front();
            done();
        }
    }

    std::deque<Done> waiting;
    std::vector<std::pair<Side, BagShow>> shows;
    int bursts = 0;
};

// outOfStep is the replay's own count, whereas wrongWinners is counted in play against the health
// written in the stream.
struct Played {
    std::vector<Report> reports;
    bool isOver = false;
    int outOfStep = 0;
    int wrongWinners = 0;
};

template <class Stage>
Played play(const std::vector<DuelRecord>& stream, const PlanConfig& plans, Stage& stage)
{
    Played played;
    // The report callback asks the replay for its row and fighter but is itself a constructor
    // argument, so it goes through this pointer, which must be set before start() sends the first
    // report.
    BattlePace* pace = nullptr;
    BattlePace running(
        stream, plans, stage,
        [&](Phase phase, Side side) {
            played.reports.push_back({phase, side});
            if (phase != Phase::over || side == Side::right)
                return;
            // Reached once per duel, at the left's over report, while currentRow() still points at
            // the duel that has just ended.
            const DuelRecord& duel = stream[pace->currentRow()];
            if (pace->fighter(Side::left).isWin != (duel[0].health > duel[1].health))
                ++played.wrongWinners;
        },
        [&] { played.isOver = true; });
    pace = &running;
    running.start();
    // On the instant stage start() alone finishes the replay. The deferred stage has to run its
    // waiting callbacks before the figures below are read.
    if constexpr (std::is_same_v<Stage, DeferredStage>)
        stage.runAll();
    played.outOfStep = running.outOfStep();
    return played;
}

} // namespace

TEST(BattlePace, EveryStreamPlaysToItsEndWithTheBattlesWinners)
{
    for (const int comboExtra : {5, 2, 9}) {
        const BattleTables rules = tables(comboExtra);
        for (const LineUp& team : lineUps()) {
            const auto stream = calculateFightStream(team, rules).duels;
            InstantStage instant;
            const Played skipped = play(stream, rules.plans, instant);
            DeferredStage deferred;
            const Played played = play(stream, rules.plans, deferred);

            EXPECT_TRUE(skipped.isOver);
            EXPECT_EQ(skipped.outOfStep, 0) << "cap " << 5 + comboExtra;
            EXPECT_EQ(skipped.wrongWinners, 0);
            // A duel gives one preOver report, from either side, so the two counts together must
            // equal the number of duels.
            EXPECT_EQ(
                std::count(skipped.reports.begin(), skipped.reports.end(), Report{Phase::preOver, Side::right}) +
                    std::count(skipped.reports.begin(), skipped.reports.end(), Report{Phase::preOver, Side::left}),
                std::ssize(stream));
            EXPECT_TRUE(played.isOver);
            EXPECT_EQ(played.reports, skipped.reports) << "a skipped replay reports as a played one";
        }
    }
}

TEST(BattlePace, TheFirstDuelReportsBothEntriesThenTheDuelsMoments)
{
    const BattleTables rules = tables();
    InstantStage stage;
    const Played played = play(calculateFightStream(lineUps()[0], rules).duels, rules.plans, stage);
    const std::vector<Report> first(played.reports.begin(), played.reports.begin() + 6);
    EXPECT_EQ(first, (std::vector<Report>{{Phase::enter, Side::left},
                                          {Phase::enter, Side::right},
                                          {Phase::preFight, Side::right},
                                          {Phase::preOver, Side::right},
                                          {Phase::over, Side::right},
                                          {Phase::over, Side::left}}));
}

TEST(BattlePace, BagsShowBeforeTheFirstDuelOnlyAndTheAmbushArrivesWithoutAnEntryReport)
{
    const BattleTables rules = tables();
    const Bag ambush{.kind = 1, .ambushServantID = 7, .ambushFightValue = 5000};
    const LineUp team{
        AllianceEntry{.allianceID = 1, .lv = 1, .members = {fighter(1, 10, ambush)}},
        AllianceEntry{.allianceID = 2, .lv = 1, .members = {fighter(2, 100, {.kind = 4}), fighter(3, 1)}}};
    const auto stream = calculateFightStream(team, rules).duels;
    DeferredStage stage;
    const Played played = play(stream, rules.plans, stage);

    // Three duels give two calls each. The bag of kind 4 shows in the first, the ambush servant's
    // arrival brings a speech in the second, and fighter 2, still standing there, shows nothing
    // again.
    EXPECT_EQ(stage.shows, (std::vector<std::pair<Side, BagShow>>{{Side::left, BagShow::none},
                                                                  {Side::right, BagShow::effect},
                                                                  {Side::left, BagShow::speech},
                                                                  {Side::right, BagShow::none},
                                                                  {Side::left, BagShow::none},
                                                                  {Side::right, BagShow::none}}));
    EXPECT_EQ(std::count(played.reports.begin(), played.reports.end(), Report{Phase::enter, Side::left}), 1);
}

TEST(BattlePace, TheLongStreakBurstsAtItsFifthWinAndAWrongCapStillEnds)
{
    const BattleTables rules = tables();
    const auto stream = calculateFightStream(lineUps()[4], rules).duels;
    DeferredStage stage;
    play(stream, rules.plans, stage);
    EXPECT_EQ(stage.bursts, 1);

    // A stream settled under another cap puts the figures out of step, but never stops the replay.
    InstantStage instant;
    // These plans cap kind 8 at 5 + 0 = 5 wins, but the stream was settled with a cap of 10, so it
    // keeps him fighting after the replay expects him gone.
    const Played other = play(stream, tables(0).plans, instant);
    EXPECT_TRUE(other.isOver);
    EXPECT_GT(other.outOfStep, 0);
}

} // namespace allianceBattle
