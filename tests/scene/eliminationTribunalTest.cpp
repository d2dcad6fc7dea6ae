/*
 * Checks the standings of an elimination contest and the duels fought in it. Standings::fill
 * merges the survivors with the eliminated kept in the device's memo, then derives the marks, the
 * own place, the alliance counts and the state of the notice; the queries read what the last fill
 * left, so it has to run first. The memo is changed as well as read: fill can drop its seen entry,
 * and noteEliminationShown adds one. Duels are built from number lists and compared blow by blow.
 */
#include "gamelib/duelFlow/duelRows.hpp"
#include "rules/bookRules.hpp"
#include "rules/servantDuel.hpp"
#include "scene/active/eliminationTribunal/standings.hpp"
#include "support/sampleTables.hpp"

#include "rules/eliminationRules.hpp"

#include <gmock/gmock.h>

namespace elimination {
namespace {

// The fixture puts player 7 into alliance 10 * (1 + 7 % 3) = 20, so these two must change
// together.
constexpr int me = 7, myAlliance = 20;

PersonRow person(int userID, int allianceID, Amount score, int finalPlace = 0)
{
    return {.areaType = 1 + userID % 3,
            .nickName = "Игрок " + std::to_string(userID),
            .score = score,
            .userID = userID,
            .finalPlace = finalPlace,
            .allianceID = allianceID};
}

// Twelve survivors in three alliances, best first; the device remembers two eliminated players and one alliance.
struct Fixture {
    Standings standings;
    EliminationMemo memo;

    explicit Fixture(bool iAmEliminated = false)
    {
        standings.rankData.allianceID = myAlliance;
        // The twelve fall evenly into the three alliances: 20 gets 1, 4, 7 and 10. Scores are 100
        // minus the ID, so the best of each alliance, 99, 98 and 97, match the alliance scores
        // below.
        for (int userID = 1; userID <= 12; ++userID)
            if (!(iAmEliminated && userID == me))
                standings.survivors.push_back(person(userID, 10 * (1 + userID % 3), 100 - userID));
        standings.survivingAlliances = {{.name = "Нефрит", .score = 99, .allianceID = 20},
                                        {.name = "Лотос", .score = 98, .allianceID = 30},
                                        {.name = "Журавль", .score = 97, .allianceID = 10}};
        memo.alliances = {{.name = "Тигр", .finalPlace = 4, .allianceID = 5}};
        // Place 14 is stored ahead of 13, so an ordered result cannot come from the order of
        // input.
        memo.persons = {person(40, 5, 0, 14), person(41, 5, 0, 13)};
        if (iAmEliminated)
            memo.persons.push_back(person(me, myAlliance, 0, 15));
    }

    void fill(int outType = 1, int threshold = 10) { standings.fill(me, outType, threshold, memo); }
};

TEST(EliminationStandings, SurvivorsAreMarkedByTheEliminationInForce)
{
    Fixture fixture;
    const auto marks = [&] {
        std::vector<std::optional<Mark>> marks;
        for (const PersonRow& row : fixture.standings.allPersons)
            marks.push_back(row.mark);
        return marks;
    };
    // Under type 1 a threshold of 10 makes the tenth place, index 9, the last safe one; under type
    // 2 the same 10 already puts index 9 in the zone. Index 12 is the first eliminated player
    // after twelve survivors.
    fixture.fill(1, 10);
    EXPECT_EQ(marks()[9], Mark::safe);
    EXPECT_EQ(marks()[10], Mark::inZone);
    EXPECT_EQ(marks()[12], Mark::eliminated);
    fixture.fill(2, 10);
    EXPECT_EQ(marks()[8], Mark::safe);
    EXPECT_EQ(marks()[9], Mark::inZone);
    fixture.fill(allSafe, 0);
    EXPECT_EQ(marks()[11], Mark::safe);
    // The eliminated follow the survivors by the order in which they went.
    EXPECT_EQ(fixture.standings.allPersons[12].userID, 41);
    EXPECT_EQ(fixture.standings.allAlliances.back().name, "Тигр");
    // The memo's alliance is in this list too, and its ID 5 sorts ahead of 10, 20 and 30.
    EXPECT_EQ(fixture.standings.bySortedID.front().allianceID, 5);
}

TEST(EliminationStandings, TheOwnEliminationNoticeIsDueUntilShownAndAgainAfterSurviving)
{
    Fixture eliminated(true);
    eliminated.fill();
    EXPECT_EQ(eliminated.standings.firstElimination, FirstElimination::due);
    // The memo's place, while the position counts the survivors and then the eliminated before him.
    EXPECT_EQ(eliminated.standings.rankData.ownPlace, 15);
    // Eleven survivors come first, then the players with places 13 and 14, which makes this one
    // the fourteenth row.
    EXPECT_EQ(eliminated.standings.personRank(me), 14);
    // Standings that came while nothing could show the notice leave it due.
    eliminated.fill();
    EXPECT_EQ(eliminated.standings.firstElimination, FirstElimination::due);
    eliminated.standings.noteEliminationShown(me, eliminated.memo);
    eliminated.fill();
    EXPECT_EQ(eliminated.standings.firstElimination, FirstElimination::seen);

    Fixture surviving;
    // With the seen entry carried over, the fill has something to drop for a survivor; once it is
    // gone, a later elimination is due for its notice again.
    surviving.memo.seen = eliminated.memo.seen;
    surviving.fill();
    EXPECT_EQ(surviving.standings.firstElimination, FirstElimination::surviving);
    EXPECT_FALSE(surviving.memo.seen.contains(me));
    EXPECT_EQ(surviving.standings.rankData.ownPlace, me);
}

TEST(EliminationStandings, AlliancesCountTheirEliminatedOnlyInTheirTotals)
{
    Fixture fixture(true);
    fixture.fill();
    const RankData& rank = fixture.standings.rankData;
    EXPECT_EQ(rank.allianceName, "Нефрит");
    EXPECT_EQ(rank.allianceRank, 1);
    // Alliance 20 has 1, 4 and 10 alive and 7 only in the memo: 4 in total, 3 current.
    EXPECT_EQ(rank.allianceTotalNum, 4);
    EXPECT_EQ(rank.allianceCurNum, 3);
    EXPECT_EQ(fixture.standings.ownAlliance.size(), 4u);
    EXPECT_EQ(fixture.standings.getSurvival(myAlliance).size(), 3u);

    const auto stateOf = [&](int allianceID) {
        return std::get<0>(fixture.standings.getThisAllianceState(allianceID));
    };
    EXPECT_EQ(stateOf(10), AllianceState::allAlive);
    EXPECT_EQ(stateOf(myAlliance), AllianceState::someEliminated);
    EXPECT_EQ(stateOf(5), AllianceState::noneAlive);
    EXPECT_EQ(std::get<2>(fixture.standings.getThisAllianceState(myAlliance)),
              (AllianceCounts{.total = 4, .surviving = 3, .eliminated = 1}));
    // An unknown alliance has no one alive and so gives the same state as 5, whose two members are
    // both in the memo.
    EXPECT_EQ(stateOf(99), AllianceState::noneAlive);
    EXPECT_TRUE(fixture.standings.getSurvival(99).empty());
    EXPECT_EQ(fixture.standings.allianceName(99), std::nullopt);
    EXPECT_EQ(fixture.standings.allianceServer(99), std::nullopt);
    EXPECT_EQ(fixture.standings.personRank(99), std::nullopt);

    // Filling again replaces the own alliance's list instead of adding to it.
    fixture.fill();
    EXPECT_EQ(fixture.standings.ownAlliance.size(), 4u);
}

TEST(EliminationStandings, ClaimsAreMarkedOnlyWhenOverUnclaimedAndWithinTheBands)
{
    Fixture fixture;
    fixture.fill();
    fixture.standings.personalBands = {{.min = 1, .max = 3}, {.min = 4, .max = 10}};
    fixture.standings.allianceBands = {{.min = 1, .max = 1}};
    // The own place 7 lies in the band 4 to 10, and alliance rank 1 in its band. The second and
    // fourth flags say only that; the first and third also need the contest to be over and the
    // reward unclaimed.
    EXPECT_EQ(fixture.standings.claims(true, false, false), (Claims{true, true, true, true}));
    EXPECT_EQ(fixture.standings.claims(false, false, false), (Claims{false, true, false, true}));
    EXPECT_EQ(fixture.standings.claims(true, true, true), (Claims{false, true, false, true}));
    // Place 7 falls outside 1 to 6, and an empty band list covers no rank.
    fixture.standings.personalBands = {{.min = 1, .max = 6}};
    fixture.standings.allianceBands = {};
    EXPECT_EQ(fixture.standings.claims(true, false, false), (Claims{}));
}

TEST(EliminationStandings, TheMemoKeepsItsListsDigestsAndMarksAcrossTheFile)
{
    Fixture fixture(true);
    fixture.fill();
    fixture.standings.noteEliminationShown(me, fixture.memo);
    fixture.memo.personDigest = "a1";
    Value stored = Value::record();
    fixture.memo.writeTo(stored);
    // The memo goes through text and back, so a checked field that writeTo left out or from
    // misread would show up below.
    const EliminationMemo back = EliminationMemo::from(*Value::parse(stored.dump()));
    EXPECT_EQ(back.personDigest, "a1");
    EXPECT_TRUE(back.seen.contains(me));
    ASSERT_EQ(back.persons.size(), 3u);
    EXPECT_EQ(back.persons.front().userID, 41);
    EXPECT_EQ(back.persons.back().finalPlace, 15);
    EXPECT_EQ(back.alliances.front().name, "Тигр");
}

TEST(EliminationDuels, FightersBuiltFromAttributeNumbersStrikeTheWorkedExamplesBlows)
{
    using enum DuelSide;
    // The snapshot has to live as long as tables, which only refers into it.
    const Tables snapshot = sampleTables();
    const TableSet& tables = *snapshot;
    const duelFlow::SentBooks own = duelFlow::SentBooks::from(Value::list(120, 130, 250));
    const DuelFighter mine{.servantID = 1,
                           .lv = 100,
                           .health = 120000,
                           .maxHP = 120000,
                           .totalBookAttr = own.total(tables),
                           .critRatio = 10,
                           .critAdd = 50};
    // The first number is the health and the last list the book attributes, 100 + 100 + 200 = 400.
    const duelFlow::EnemyServant fought =
        duelFlow::EnemyServant::from(Value::list(100000, Value::list(30, 25), Value::list(100, 100, 200)));
    const DuelFighter rival{.servantID = 2,
                            .lv = 80,
                            .health = fought.hp,
                            .maxHP = fought.hp,
                            .totalBookAttr = fought.books.total(tables),
                            .critRatio = fought.critRatio,
                            .critAdd = fought.critAdd};
    EXPECT_EQ(mine.totalBookAttr, 500);
    EXPECT_EQ(rival.totalBookAttr, 400);
    const DuelOutcome outcome = fightServantDuel(mine, rival, {.fightAdd = 50, .skillAdd = 20}, 40);
    // The last number of a blow is the struck side's remaining health: 120000 - 47266 = 72734,
    // then 100000 - 72743 = 27257. The final 124903 is more than what is left, and the health
    // stops at 0.
    EXPECT_THAT(outcome.blows,
                testing::ElementsAre(DuelBlow{two, true, 47266, 72734}, DuelBlow{one, false, 72743, 27257},
                                     DuelBlow{two, false, 35077, 37657}, DuelBlow{one, true, 124903, 0}));
    // Books sent as pairs, as the other tribunals send them, are totalled from the table.
    const duelFlow::SentBooks pairs = duelFlow::SentBooks::from(Value::list(Value::list(1, 3), Value::list(2, 2)));
    EXPECT_FALSE(pairs.attributeTotal);
    EXPECT_EQ(pairs.total(tables),
              getBookAttrs(tables, {{.bookID = 1, .bookLV = 3}, {.bookID = 2, .bookLV = 2}}).total());
    // Rules out that the two totals above agree merely because both are 0.
    EXPECT_GT(pairs.total(tables), 0);
    EXPECT_EQ(duelFlow::SentBooks::from(Value::list()).total(tables), 0);
}

} // namespace
} // namespace elimination
