/*
 * Checks what a battle screen derives from numbers: how many figures stand for an army, who is
 * left standing, which servant is offered next and how a force is written. The figure counts need
 * no fixture; the other tests run on the user's model, with servants entered by hand. A sortie
 * list knows who has been out, while the order passed to it with a call brings the key and the
 * direction.
 */
#include "engine/display/treeWalk.hpp"
#include "gamelib/battle/soldierBattle.hpp"
#include "gamelib/battle/versusPanel.hpp"

#include "gamelib/battle/sortieList.hpp"
#include "gamelib/figures/sheets.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "support/modelFixture.hpp"
#include "util/numlib.hpp"

using namespace battle;
using testing::ElementsAre;

namespace {

TEST(BattleFigures, FollowTheSizesOfBothArmies)
{
    // An empty army gets no figure, and any other army here gets 3 to 48. Both sizes matter:
    // 1'000'000 draws 14 against 200'000, but 5'000'000 against nobody draws 3. The sizes in the
    // row with INT64_MAX have a sum that does not fit in 64 signed bits.
    const struct {
        Armies armies;
        /// The player's figures of tiers 1 to 3, and the enemy's.
        std::array<std::ptrdiff_t, 4> counts;
    } cases[] = {
        {{50'000, 50'000}, {3, 0, 0, 3}},
        {{1'000'000, 200'000}, {14, 0, 0, 4}},
        {{200'000, 1'000'000}, {4, 0, 0, 14}},
        {{0, 5'000'000}, {0, 0, 0, 3}},
        {{4'500'000, 4'500'000}, {47, 0, 0, 48}},
        {{10'000'000, 1}, {42, 6, 0, 3}},
        {{52'000'000, 60'000'000}, {0, 48, 0, 48}},
        {{52'000'001, INT64_MAX}, {0, 47, 1, 48}},
        {{.mine = 10'000'000, .enemy = 1, .tierSoldiers = 100}, {48, 0, 0, 3}},
    };
    for (const auto& [armies, counts] : cases) {
        const auto [mine, enemy] = getRoleFigure(armies);
        const auto tier = [&](int kind) { return std::ranges::count(mine, kind); };
        // The array deduces its type only from elements of one type, so the counts in the table
        // are ptrdiff_t too. The enemy's figures are counted without regard to tier.
        EXPECT_EQ((std::array{tier(1), tier(2), tier(3), std::ssize(enemy)}), counts) << armies.mine;
    }
}

class Battle : public ModelFixture {
protected:
    BackLevels backLevels;
    SheetCatalogue catalogue;
};

TEST_F(Battle, TheWinnerOutlastsAnyNumberOfLosers)
{
    for (const bool isWin : {true, false}) {
        // The parentheses give 3 and 20 figures of kind 1; braces would give two elements each.
        // The few always go to the side that wins.
        const std::vector few(3, 1), many(20, 1);
        double fallen = 0;
        int completions = 0;
        const auto field = createSoldierBattle({.parent = root,
                                                .figures = {isWin ? few : many, isWin ? many : few},
                                                .style = expeditionStyle,
                                                .onProgress = [&](double share) { fallen = share; }});
        field->showAnimations(isWin, [&] { ++completions; });
        advance(expeditionStyle.timeLimit);
        EXPECT_EQ(completions, 1);
        // The last share reported is exactly 1 although figures of the winner still stand.
        EXPECT_EQ(fallen, 1);
        EXPECT_GT(field->standing(isWin ? Side::left : Side::right), 0);
    }
}

TEST_F(Battle, SortiesOrderTheServantsAndARestoreFreesOneOnce)
{
    for (const int id : {1, 2, 3, 4, 5})
        user.servants[id].servantID = id;
    user.exileServants = {3};
    SortieOrder order{.key = [](int id) { return Amount{id}; }};
    // A row holds the servant, the number of sorties and whether he is out. Servant 1 has one
    // sortie behind him but is free again, so he ranks with 2, who has no row. After the free ones
    // come 4, out once, and 5, out twice, although 5 has the higher key. The exiled 3 is left out.
    auto sorties = SortieList::from(*Value::parse("[[5, 2, 1], [4, 1, 1], [1, 1, 0]]"));
    EXPECT_THAT(sorties.getServantOrder(order), ElementsAre(2, 1, 4, 5));
    order.isAscending = true;
    EXPECT_THAT(sorties.getNotCombat(order), ElementsAre(1, 2));

    sorties.recordSortie(1);
    sorties.recordSortie(2);
    EXPECT_EQ(sorties.getServantStatus(1), SortieStatus::usedUp);
    EXPECT_EQ(sorties.getServantStatus(2), SortieStatus::usedOnce);
    // Nobody is free now, which reads as 0. The restore frees 4, who had been out only once.
    EXPECT_EQ(sorties.defaultChoice(order), 0);
    sorties.restore(4);
    EXPECT_EQ(sorties.defaultChoice(order), 4);
}

TEST_F(Battle, EqualKeysFollowTheOrdersDirectionWhenAsked)
{
    for (const int id : {1, 2, 3, 4})
        user.servants[id].servantID = id;
    const auto sorties = SortieList::from(Value::list());
    // Servant 4 has key 3 and the others tie at 1. With the flag, ascending is the exact reverse
    // of descending; without it, ties stay in order of id both ways.
    SortieOrder order{.key = [](int id) { return Amount{id == 4 ? 3 : 1}; }, .tiesFollowDirection = true};
    EXPECT_THAT(sorties.getServantOrder(order), ElementsAre(4, 1, 2, 3));
    order.isAscending = true;
    EXPECT_THAT(sorties.getServantOrder(order), ElementsAre(3, 2, 1, 4));
    order.tiesFollowDirection = false;
    EXPECT_THAT(sorties.getServantOrder(order), ElementsAre(1, 2, 3, 4));
}

TEST_F(Battle, TheWeakestServantWhoCoversTheRemainingHealthComesFirst)
{
    const std::map<int, Amount> values{{1, 900}, {2, 500}, {3, 300}, {4, 700}};
    for (const auto& [id, value] : values)
        user.servants[id].servantID = id;
    auto sorties = SortieList::from(*Value::parse("[[4, 1, 1]]"));
    SortieOrder order{.key = [&](int id) { return values.at(id); }};
    // For 400, servant 2 with 500 is the weakest who covers it and moves to the front; the others
    // keep the order's direction. An exact 500 covers, nobody covers 1000, and everybody covers 0,
    // so then the weakest, 3, leads. Servant 4 is out and never appears.
    const struct {
        bool isAscending;
        Amount toCover;
        std::vector<int> expected;
    } cases[] = {{false, 400, {2, 1, 3}}, {true, 400, {2, 3, 1}},  {false, 1000, {1, 2, 3}},
                 {true, 1000, {3, 2, 1}}, {false, 500, {2, 1, 3}}, {false, 0, {3, 1, 2}}};
    for (const auto& each : cases) {
        order.isAscending = each.isAscending;
        EXPECT_EQ(sorties.getNotCombat(order, each.toCover), each.expected) << each.toCover << each.isAscending;
    }
    for (const int id : {1, 2, 3})
        sorties.recordSortie(id);
    EXPECT_TRUE(sorties.getNotCombat(order, 400).empty());
}

// A fighter's force reads in full while it fits the battle panel at four fifths of its size, and shortened beyond;
// neither is squeezed past a glance. No journey gives the player a force this large.
TEST_F(Battle, AForceReadsInFullWhileItFitsAndShortenedBeyond)
{
    const struct {
        Amount force;
        bool isInFull;
    } cases[] = {{1'234'567, true}, {2'000'314'707, true}, {868'322'444'902, false}};
    for (const auto& [force, isInFull] : cases) {
        const auto panel = battle::createVersusPanel({.parent = root,
                                                      .player = {.name = "Сыма Цянь", .force = force},
                                                      .enemy = {.name = "Речная ведьма"},
                                                      .npcID = 15});
        // Keeps the first text with this prefix, so a later one of the enemy's does not replace
        // it. It points into the panel and is valid only until the panel is removed below.
        const Text* own = nullptr;
        forEachShown(*panel, [&](DisplayObject& object) {
            if (const auto* text = dynamic_cast<const Text*>(&object);
                !own && text && text->text().starts_with("Мощь: "))
                own = text;
        });
        ASSERT_NE(own, nullptr) << force;
        EXPECT_GE(own->fittedSize(), 0.8f * own->style().size) << own->text();
        EXPECT_EQ(own->text(), "Мощь: " + (isInFull ? numlib::grouped(force) : numlib::Y(force)));
        panel->removeSelf();
    }
}

} // namespace
