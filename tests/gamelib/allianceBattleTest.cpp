/*
 * Checks the battle rules that can be judged without a server: the order of the join list and the
 * servant picker, the state of a servant, and the Russian commentary on a fight. Model tests write
 * the rows straight into the model's core and read back what it derives from them. Commentary
 * tests either build the two fighters of one moment by hand or run a whole fight and turn its
 * duels into numbered lines.
 */
#include "gamelib/allianceBattle/battleModel.hpp"
#include "gamelib/allianceBattle/commentary.hpp"

#include <gtest/gtest.h>

namespace allianceBattle {
namespace {

constexpr std::int64_t me = 7;

// Answers with fixed values and drops the requests without calling back, so nothing that waits for
// a reply goes on. It makes core public for the tests to fill.
class FakeBattle final : public BattleModel {
public:
    FakeBattle() : BattleModel(weeklyRules) {}
    int minJoinPerNum() const override { return 2; }
    std::int64_t ownUserID() const override { return me; }
    void reqCheckJoin(Callback<>) override {}
    void reqCheckServant(int, Callback<>) override {}
    void reqUsePlan(int, int, Callback<>) override {}

    using BattleModel::core;
};

// The order is the sorting key; a row made without one counts as unkeyed.
JoinRow row(std::int64_t userID, int positionID, std::optional<int> order = {})
{
    return {.userID = userID, .positionID = positionID, .nickName = std::to_string(userID), .order = order};
}

std::vector<std::int64_t> idsOf(const std::vector<JoinRow>& rows)
{
    std::vector<std::int64_t> ids;
    for (const JoinRow& each : rows)
        ids.push_back(each.userID);
    return ids;
}

} // namespace

TEST(BattleModel, TheJoinListKeepsUnkeyedRowsInPlaceAndPutsThePlayerFirstInHisPosition)
{
    FakeBattle battle;
    // Keyed rows 3 (key 9) and 5 (key 1) swap places; the player, elite among elite, leads his group.
    battle.core.joins = {row(1, 3), row(3, 3, 9), row(me, 3), row(5, 3, 1), row(6, 1), row(8, 5)};
    // Groups are indexed by position less one. In position 3 the rows stand as 1, 3, me, 5. The
    // keyed ones share out their own two places by key, giving 1, 5, me, 3, and then the player
    // moves to the front: me, 1, 5, 3.
    const auto groups = battle.joinList();
    EXPECT_EQ(idsOf(groups[0]), (std::vector<std::int64_t>{6}));
    EXPECT_EQ(idsOf(groups[2]), (std::vector<std::int64_t>{me, 1, 5, 3}));
    EXPECT_TRUE(groups[1].empty() && groups[3].empty()) << "a position outside 1 to 4 is left out";
    EXPECT_EQ(idsOf(battle.core.joins).front(), 1) << "the model's own list stays as it was";
}

TEST(BattleModel, AServantsStateFollowsThePlayersDispatchAndBag)
{
    FakeBattle battle;
    // Without a row for the player there is no dispatch to judge by, so the servant counts as not
    // joined.
    EXPECT_EQ(battle.getCheckType(4), CheckType::notJoined);
    battle.core.joins = {{.userID = me, .positionID = 4, .servantID = 4}};
    EXPECT_EQ(battle.getCheckType(4), CheckType::recallable);
    // A plan turns the dispatched servant from recallable to bagged and marks its second servant,
    // 9, as in ambush; servant 2 appears in neither role.
    battle.core.joins[0].plan = {.kind = 1, .ambushServantID = 9, .ambushFightValue = 100};
    for (const auto [servantID, state] :
         {std::pair{4, CheckType::bagged}, {9, CheckType::inAmbush}, {2, CheckType::other}})
        EXPECT_EQ(battle.getCheckType(servantID), state) << servantID;
}

TEST(BattleModel, ThePickerListsTheServantsWhoHaveNotFoughtFirstInEitherOrder)
{
    // The flag outranks the value in both directions: servant 4 with 900 stays behind servant 2
    // with 100 even in descending order. Only within each half does the direction matter.
    const std::vector<PickerServant> servants = {{1, 300, true}, {2, 100, false}, {3, 500, false}, {4, 900, true}};
    const auto order = [&](bool ascending) {
        std::vector<int> ids;
        for (const PickerServant& servant : pickerOrder(servants, ascending))
            ids.push_back(servant.servantID);
        return ids;
    };
    EXPECT_EQ(order(false), (std::vector{3, 2, 4, 1}));
    EXPECT_EQ(order(true), (std::vector{2, 3, 1, 4}));
}

TEST(Commentary, EachMomentSpeaksOfItsFighterInTheContestsWording)
{
    std::vector<PlanRow> rows;
    // Gives each bag kind a row, so a fighter's plan finds its name. The names end in a plain
    // blank, which the expected lines show as a no-break space.
    for (int kind = 1; kind <= bagKindCount; ++kind)
        rows.push_back({.planID = kind, .planType = 1, .value = 0, .name = "Засадный "});
    // Index 3 holds kind 4, since the kinds start at 1.
    rows[3] = {.planID = 4, .planType = 1, .value = -10, .name = "Ядовитый "};
    BattleTables tables{.plans = PlanConfig(rows)};
    // The key is the alliance's level and the four values belong to positions 1 to 4. At level 2
    // the first position gains 10 %, while a fighter in position 4 gains nothing and his line
    // names no bonus.
    tables.positions.set(2, {10, 0, 0, 0});
    CommentaryContext battle{.names = {"Л", "П"},
                             .tables = &tables,
                             .texts = &battleWording.commentary,
                             .servantName = [](int) { return std::string("Ди Цин"); }};
    const FighterState member{
        .side = Side::right, .nickName = "Б", .allianceLV = 2, .positionID = 4, .fullHealth = 600};
    FighterState opponent{.side = Side::left, .nickName = "А", .health = 30};
    EXPECT_EQ(commentaryText(battle, member, opponent, Phase::enter),
              "[П] Участник Б: в бой идёт Ди Цин. Боеспособность: 600");

    // The text takes 30 from the opponent's health as it stands; the 10 % it speaks of is not
    // subtracted here.
    FighterState poisoner = member;
    poisoner.positionID = 1;
    poisoner.plan.kind = 4;
    EXPECT_EQ(commentaryText(battle, poisoner, opponent, Phase::enter),
              "[П] Глава союза Б: в бой идёт Ди Цин. Бонус должности: +10\u00a0%. Использован Ядовитый\u00a0мешочек, "
              "боеспособность оппонента \u221210\u00a0%! Остаток боеспособности: 30");

    // Before the fight only a fighter in ambush has a line; the plain member gets an empty text in
    // the same phase.
    FighterState ambush = member;
    ambush.isAmbush = true;
    ambush.plan.kind = 1;
    EXPECT_EQ(commentaryText(battle, ambush, opponent, Phase::preFight),
              "[П] Б\nИспользован Засадный\u00a0мешочек: битву продолжает Ди Цин, боеспособность: 600");
    EXPECT_TRUE(commentaryText(battle, member, opponent, Phase::preFight).empty());
    EXPECT_TRUE(commentaryText(battle, member, opponent, Phase::preOver).empty()) << "only the winner speaks";
    FighterState winner = member;
    winner.isWin = true;
    winner.health = 20;
    winner.comboNum = 3;
    EXPECT_EQ(commentaryText(battle, winner, opponent, Phase::preOver),
              "Б побеждает, А выбывает! Остаток боеспособности: 20, серия побед: 3");
    // The streak line needs maxComboNum, whereas the line before it took its 3 from comboNum.
    winner.maxComboNum = 3;
    EXPECT_EQ(commentaryText(battle, winner, opponent, Phase::over),
              "[П] Б совершает серию из 3 побед! Есть повод для гордости!");

    // Only the set of texts is exchanged, so the differing lines for the same fighters and phase
    // come from the wording alone.
    CommentaryContext war = battle;
    war.texts = &warWording.commentary;
    EXPECT_EQ(commentaryText(war, member, opponent, Phase::over), "[П] Б с досадой выбывает!");
    EXPECT_EQ(commentaryText(war, winner, opponent, Phase::over),
              "[П] Б совершает серию из 3 побед и уходит с победой!");
    // The number passed belongs to the first of the closing lines, so the second bears 10. With
    // isLeftWin false the right side, П, is named as the winner.
    EXPECT_EQ(closingLines(war, false, 9)[1], "10. Союз «П» не знает преград и побеждает на этом этапе битвы!");
}

TEST(Commentary, AStreamsLinesRunOnFromTheOpeningAndEndWithTheClosingPair)
{
    BattleTables tables;
    const LineUp lineUp{
        AllianceEntry{.areaID = 1,
                      .allianceID = 1,
                      .name = "Л",
                      .lv = 1,
                      .members = {{.userID = 1, .positionID = 4, .nickName = "А", .servantID = 1, .fightValue = 900},
                                  {.userID = 2, .positionID = 4, .nickName = "В", .servantID = 2, .fightValue = 50}}},
        AllianceEntry{
            .areaID = 2,
            .allianceID = 2,
            .name = "П",
            .lv = 1,
            .members = {{.userID = 3, .positionID = 4, .nickName = "Б", .servantID = 3, .fightValue = 1000}}}};
    const FightOutcome outcome = calculateFightStream(lineUp, tables);
    const CommentaryContext context{.names = {"Л", "П"},
                                    .tables = &tables,
                                    .texts = &battleWording.commentary,
                                    .servantName = [](int) { return std::string("Ди Цин"); }};
    // The opening number is 3, so the line at index i must begin with 3 + i.
    const std::vector<std::string> lines = streamLines(context, outcome.duels, outcome.isLeftWin, 3);
    // Stops the test on a short list, where size() - 2 below could wrap round to a huge index.
    ASSERT_GE(lines.size(), 6U);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with(std::to_string(3 + i) + ".")) << lines[i];
    // A fighter who stays on for another duel must not be announced again, so the count follows
    // the fighters and not the duels.
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.find("в бой идёт") != std::string::npos; }),
              3)
        << "each of the three walks in once";
    // Numbering from 3, the last two of n lines bear n + 1 and n + 2: six lines run from 3 to 8
    // and the closing pair is 7 and 8.
    const auto closing = closingLines(context, outcome.isLeftWin, static_cast<int>(lines.size()) + 1);
    EXPECT_EQ(lines[lines.size() - 2], closing[0]);
    EXPECT_EQ(lines.back(), closing[1]);
}

} // namespace allianceBattle
