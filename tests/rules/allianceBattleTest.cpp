/*
 * Settles small line-ups with calculateFightStream and pins the fight rules with hand-worked
 * numbers: bonuses, ties, poison, streak caps, ambushes, the winner and the hurt lists. Members
 * fight in the order listed, and a winner takes the health he has left into his next duel, so a
 * later duel's figures depend on the earlier ones. Index 0 is the left and index 1 the right in
 * line-ups, duels and hurt lists alike. The last checks cover the bag table and the line-up's way
 * into a Value and back.
 */
#include "rules/allianceBattle.hpp"

#include <gtest/gtest.h>

namespace allianceBattle {
namespace {

constexpr int leader = 1;
constexpr int member = 4;

/// Leaders add 10 %, everyone else nothing; kind 7 adds 20 %, kind 4 poisons by 10 %, kind 8 may win 10 in a row.
BattleTables tables(int poison = -10, int comboExtra = 5)
{
    // A row's type decides how its value is read: type 1 as a percentage, type 2 as wins on top of
    // the usual five. The rows left at type 0 change nothing.
    std::vector<PlanRow> rows;
    for (int kind = 1; kind <= bagKindCount; ++kind)
        rows.push_back({.planID = kind, .planType = 0, .value = 0, .name = "bag" + std::to_string(kind)});
    rows[1] = {.planID = 2, .planType = 1, .value = 7, .name = "vigour"};
    rows[3] = {.planID = 4, .planType = 1, .value = poison, .name = "poison"};
    rows[6] = {.planID = 7, .planType = 1, .value = 20, .name = "fire"};
    rows[7] = {.planID = 8, .planType = 2, .value = comboExtra, .name = "combo"};
    BattleTables result{.plans = PlanConfig(rows)};
    // Set for alliance level 1, the lv that lineUp gives both sides.
    result.positions.set(1, {10, 0, 0, 0});
    return result;
}

// The default position has no bonus, so a fighter goes in with exactly his fight value unless a
// test gives him a bag or the leader's position.
Member fighter(std::int64_t userID, Hp fightValue, Bag plan = {}, int positionID = member)
{
    return {.userID = userID,
            .positionID = positionID,
            .nickName = "p" + std::to_string(userID),
            .servantID = static_cast<int>(userID) * 10,
            .fightValue = fightValue,
            .plan = plan};
}

LineUp lineUp(std::vector<Member> left, std::vector<Member> right)
{
    return {AllianceEntry{.areaID = 1, .allianceID = 11, .name = "L", .lv = 1, .members = std::move(left)},
            AllianceEntry{.areaID = 2, .allianceID = 22, .name = "R", .lv = 1, .members = std::move(right)}};
}

/// Ten members of the same fight value, so no one's place depends on a bonus.
std::vector<Member> equals(std::int64_t firstID, int count, Hp fightValue)
{
    std::vector<Member> members;
    for (int i = 0; i < count; ++i)
        members.push_back(fighter(firstID + i, fightValue));
    return members;
}

} // namespace

TEST(AllianceBattle, TheWorkedExampleGoesToTheRightInTwoDuels)
{
    // Fighter 1 goes in with 1000 + 10 % = 1100 and loses to 1200, which leaves 100. Fighter 2
    // goes in with 500 + 20 % = 600 and wins, but his fire bag takes him away after that win. The
    // left then has nobody, while fighter 4 still waits on the right, so the side that lost the
    // last duel wins the fight.
    const LineUp team = lineUp({fighter(1, 1000, {}, leader), fighter(2, 500, {.kind = 7})},
                               {fighter(3, 1200), fighter(4, 300, {.kind = 4})});
    const FightOutcome outcome = calculateFightStream(team, tables());

    EXPECT_FALSE(outcome.isLeftWin);
    ASSERT_EQ(outcome.duels.size(), 2U);
    const auto hp = [](const Snapshot& s) { return std::tuple{s.baseHealth, s.health, s.fullHealth}; };
    EXPECT_EQ(hp(outcome.duels[0][0]), std::tuple(1000, 1100, 1100));
    EXPECT_EQ(hp(outcome.duels[0][1]), std::tuple(1200, 1200, 1200));
    EXPECT_EQ(hp(outcome.duels[1][0]), std::tuple(500, 600, 600));
    EXPECT_EQ(hp(outcome.duels[1][1]), std::tuple(1200, 100, 1200));

    const auto row = [](std::int64_t userID, Hp hurt, int kills, Side side) {
        return HurtRow{.name = "p" + std::to_string(userID),
                       .killNum = kills,
                       .totalHurt = hurt,
                       .side = side,
                       .userID = userID,
                       .server = side == Side::left ? 1 : 2};
    };
    // Both fighters of a duel are credited with the smaller health of the two, so fighter 3 gets
    // 1100 from the first duel and 100 from the second. Fighter 4 never fought and is listed with
    // zeros.
    EXPECT_EQ(outcome.hurtRanks[0], (std::vector{row(1, 1100, 0, Side::left), row(2, 100, 1, Side::left)}));
    EXPECT_EQ(outcome.hurtRanks[1], (std::vector{row(3, 1200, 1, Side::right), row(4, 0, 0, Side::right)}));
}

TEST(AllianceBattle, EqualHpGoesToTheSmallerTotalAndToTheRightWhenTotalsAreEqual)
{
    // Left total 1000, right 6000: the left fighter goes in with 1001 and fights on with 1.
    const FightOutcome smaller =
        calculateFightStream(lineUp({fighter(1, 1000)}, {fighter(3, 1000), fighter(4, 5000)}), tables());
    EXPECT_EQ(smaller.duels[0][0].health, 1001);
    EXPECT_EQ(smaller.duels[0][1].health, 1000);
    EXPECT_EQ(smaller.duels[1][0].health, 1);
    // User IDs differ between the two sides here, so both lists can be searched by ID alone. A
    // missing row gives -1 and fails the comparison.
    const auto hurtOf = [&](std::int64_t userID) {
        for (const auto& list : smaller.hurtRanks)
            for (const HurtRow& hurt : list)
                if (hurt.userID == userID)
                    return hurt.totalHurt;
        return Hp{-1};
    };
    EXPECT_EQ(hurtOf(3), 1000);
    EXPECT_EQ(hurtOf(1), 1001) << "1000 in his win, and the 1 he had left when he fell";

    const FightOutcome level = calculateFightStream(lineUp({fighter(1, 1000)}, {fighter(3, 1000)}), tables());
    EXPECT_EQ(level.duels[0][1].health, 1001);
    EXPECT_FALSE(level.isLeftWin);
}

TEST(AllianceBattle, PoisonDividesItsPercentageFirstAndNeverLeavesLessThanOne)
{
    // The right's first fighter wins with 30 left against a fighter of 470; the poisoner then comes in.
    const auto opening = [](int poison) {
        const LineUp team = lineUp({fighter(1, 470), fighter(2, 10, {.kind = 4})}, {fighter(3, 500), fighter(4, 1)});
        // Fighter 3 beats 470 and keeps 30. The poison then takes its percentage from his full
        // 500, not from the 30: 10 % is 50 and 5 % is 25.
        return calculateFightStream(team, tables(poison)).duels.at(1)[1].health;
    };
    EXPECT_EQ(opening(-10), 1) << "30 - 50 is floored at 1";
    EXPECT_EQ(opening(-5), 5) << "30 - 25";

    // Dividing first leaves a share just below −7, which rounds down to −8 and gives 92;
    // multiplying first would give exactly −7 and 93. The bonus of 7 % below rounds down to 7,
    // hence 107.
    const FightOutcome seven =
        calculateFightStream(lineUp({fighter(1, 50, {.kind = 4})}, {fighter(2, 100), fighter(3, 1)}), tables(-7));
    EXPECT_EQ(seven.duels[0][1].health, 92) << "100 × (−7 ÷ 100) lies just below −7";
    const FightOutcome bonus =
        calculateFightStream(lineUp({fighter(1, 100, {.kind = 2})}, {fighter(2, 1000)}), tables());
    EXPECT_EQ(bonus.duels[0][0].health, 107);
}

TEST(AllianceBattle, AStreakEndsAtFiveWinsOrAtTheLongBagsCap)
{
    const auto streakOf = [](Bag plan, int comboExtra) {
        // Nobody here can beat a million, so each of his duels is a win and he leaves only through
        // a cap. Twelve opponents are more than the highest cap of ten.
        const LineUp team = lineUp({fighter(1, 1'000'000, plan), fighter(2, 1)}, equals(100, 12, 10));
        const FightOutcome outcome = calculateFightStream(team, tables(-10, comboExtra));
        int wins = 0;
        for (const DuelRecord& duel : outcome.duels)
            wins += duel[0].userID == 1 ? 1 : 0;
        return wins;
    };
    EXPECT_EQ(streakOf({}, 5), 5);
    EXPECT_EQ(streakOf({.kind = 8}, 5), 10);
    EXPECT_EQ(streakOf({.kind = 8}, 2), 7);
    EXPECT_EQ(streakOf({.kind = 7}, 5), 1) << "the fire bag leaves after its first win";
}

TEST(AllianceBattle, TheAmbushServantFightsOnForHisMemberOnceWithTheBagsValue)
{
    // The leader goes in with 10 + 10 % = 11 against 100, so the ambush servant meets an opponent
    // with 89 left.
    const Bag ambush{.kind = 1, .ambushServantID = 77, .ambushFightValue = 5000};
    // He loses his first duel, so the ambush servant comes in and wins his five.
    const LineUp team = lineUp({fighter(1, 10, ambush, leader), fighter(2, 1)}, equals(100, 8, 100));
    const FightOutcome outcome = calculateFightStream(team, tables());

    // The snapshot keeps the member's ID and name but carries the other servant. Its bag is empty,
    // so the ambush cannot come a second time.
    const Snapshot& inAmbush = outcome.duels.at(1)[0];
    EXPECT_EQ(inAmbush.userID, 1);
    EXPECT_EQ(inAmbush.nickName, "p1");
    EXPECT_EQ(inAmbush.servantID, 77);
    EXPECT_EQ(inAmbush.plan, Bag{});
    EXPECT_EQ(std::tuple(inAmbush.baseHealth, inAmbush.health, inAmbush.fullHealth), std::tuple(5000, 5000, 5000))
        << "no position bonus for him";
    EXPECT_EQ(outcome.duels.at(6)[0].userID, 2) << "after five wins the next member comes in";
    EXPECT_EQ(outcome.hurtRanks[0].front().userID, 1);
    EXPECT_EQ(outcome.hurtRanks[0].front().killNum, 5) << "his duels count for his member";
}

TEST(AllianceBattle, BothSidesSpentInOneDuelGoToTheLeft)
{
    const FightOutcome outcome = calculateFightStream(lineUp({fighter(1, 100'000)}, equals(10, 5, 10)), tables());
    EXPECT_EQ(outcome.duels.size(), 5U);
    EXPECT_TRUE(outcome.isLeftWin);
}

TEST(AllianceBattle, TheMembersWhoDidNotFightAreListedOnlyOnTheSideWithNoMoreRows)
{
    // Six left members fight (the sixth wins the rest), and the right's five all fight.
    std::vector<Member> sixOfTen = equals(1, 10, 100);
    // Fighter 99 beats five members of 100 with his 540 and leaves at his cap of five wins. This
    // sixth member then beats the four of 50, and the left's last four never fight.
    sixOfTen[5].fightValue = 100'000;
    std::vector<Member> fiveFought = equals(100, 4, 50);
    fiveFought.insert(fiveFought.begin(), fighter(99, 540));
    const Member strong = fighter(1, 100'000, {.kind = 8});

    // What counts is how many fought on each side. At 6 against 5 the left's four idle members
    // stay out; at 1 against 6 its two are added, which makes 3 rows. At 1 against 1 the variant
    // decides: battle adds the idle member, war does not.
    const struct {
        std::vector<Member> left, right;
        Variant variant;
        std::size_t leftRows, rightRows;
    } cases[] = {
        {sixOfTen, fiveFought, Variant::battle, 6, 5},
        {sixOfTen, fiveFought, Variant::war, 6, 5},
        {{strong, fighter(2, 1), fighter(3, 1)}, equals(10, 6, 10), Variant::battle, 3, 6},
        {{strong, fighter(2, 1), fighter(3, 1)}, equals(10, 6, 10), Variant::war, 3, 6},
        {{strong, fighter(2, 1)}, {fighter(3, 10)}, Variant::battle, 2, 1},
        {{strong, fighter(2, 1)}, {fighter(3, 10)}, Variant::war, 1, 1},
    };
    for (const auto& each : cases) {
        const FightOutcome outcome = calculateFightStream(lineUp(each.left, each.right), tables(), each.variant);
        EXPECT_TRUE(outcome.isLeftWin);
        EXPECT_EQ(outcome.hurtRanks[0].size(), each.leftRows) << each.left.size() << " " << each.right.size();
        EXPECT_EQ(outcome.hurtRanks[1].size(), each.rightRows) << each.left.size() << " " << each.right.size();
    }
}

TEST(AllianceBattle, EqualIdsOfTwoServersKeepTheirOwnRows)
{
    // 300 beats 200, so the kill counts 1 and 0 show that the two rows were not merged by user ID.
    const FightOutcome outcome = calculateFightStream(lineUp({fighter(5, 300)}, {fighter(5, 200)}), tables());
    ASSERT_EQ(outcome.hurtRanks[0].size(), 1U);
    ASSERT_EQ(outcome.hurtRanks[1].size(), 1U);
    EXPECT_EQ(outcome.hurtRanks[0][0].killNum, 1);
    EXPECT_EQ(outcome.hurtRanks[1][0].killNum, 0);
}

TEST(AllianceBattle, ASideWithoutMembersTakesNoDuel)
{
    // An empty list in the right's place reads as no opponent. The left still has a member and
    // wins without a duel, but when neither side has members the win does not go to the left.
    const Value answer = Value::list(lineUpValue(lineUp({fighter(1, 10)}, {}), Variant::battle).at(1), Value::List{});
    const LineUp team = lineUpFrom(answer);
    EXPECT_EQ(team[1].allianceID, noOpponent);
    const FightOutcome outcome = calculateFightStream(team, tables());
    EXPECT_TRUE(outcome.duels.empty());
    EXPECT_TRUE(outcome.isLeftWin);
    EXPECT_FALSE(calculateFightStream(lineUp({}, {}), tables()).isLeftWin);
}

TEST(AllianceBattle, TheBagTableGivesPercentagesAndStreakCapsByTheRowsType)
{
    const PlanConfig plans = tables().plans;
    // The 5 of kind 8 goes into its cap, 5 + 5 = 10, and its percentage stays 0. Kind 2 keeps its
    // 7 % and the usual cap. Kind 0 has no row and answers with an empty name.
    EXPECT_EQ(std::tuple(plans.of(8).value, plans.of(8).winNum), std::tuple(0, 10));
    EXPECT_EQ(std::tuple(plans.of(2).value, plans.of(2).winNum), std::tuple(7, 5));
    EXPECT_EQ(std::tuple(plans.of(5).value, plans.of(5).winNum), std::tuple(0, 5));
    EXPECT_EQ(plans.of(4).spriteName, "status_poison");
    EXPECT_TRUE(plans.of(0).name.empty());
}

TEST(AllianceBattle, TheLineUpReadsBackAsItWasWritten)
{
    LineUp team = lineUp({fighter(1, 10, {.kind = 1, .ambushServantID = 4, .ambushFightValue = 99, .ambushSkinID = 3})},
                         {fighter(2, 20, {.kind = 8})});
    team[0].members[0].skinID = 12;
    team[1].representative = {.bodyID = 3, .honorID = 5, .officeLV = 7};
    const LineUp read = lineUpFrom(lineUpValue(team, Variant::war));
    EXPECT_EQ(read[0].members[0].plan, team[0].members[0].plan);
    EXPECT_EQ(read[0].members[0].skinID, 12);
    EXPECT_EQ(read[1].representative.officeLV, 7);
    // The skin set to 12 travels only in the war format; written for a battle it reads back as 0.
    EXPECT_EQ(lineUpFrom(lineUpValue(team, Variant::battle))[0].members[0].skinID, 0);
}

} // namespace allianceBattle
