/*
 * Checks the arithmetic of books, banquets and shop discounts, and the rule that decides whether a
 * servant is shown. Book and banquet tests replace rows of the sample tables with their own, so
 * the expected sums can be worked out from the test alone.
 */
#include "rules/banquetRules.hpp"
#include "rules/bookRules.hpp"
#include "rules/servantVisibility.hpp"
#include "support/sampleTables.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(BookAbilities, EachBookGivesItsStarsTimesItsLevelAndTheAcademysLevels)
{
    // Both books raise brains: one of four stars at level 3 with two academy levels, one of a star at level 5; a
    // book of no specialty among the four counts for none.
    const Tables snapshot = sampleTables(
        json(R"({"books": [[11, "Стратегия", 2, 4, 9, ""], [12, "Счёт", 2, 1, 9, ""], [13, "Тайна", 5, 3, 9, ""]]})"));
    const std::vector<Book> books{{11, 3}, {12, 5}, {13, 2}, {99, 4}};
    // Four stars times level 3 plus 2 academy levels is 20, one star times level 5 is 5, together
    // 25. Book 99 has no row here and adds nothing.
    const Attributes sums = getBookAbilities(*snapshot, books, {{11, 2}});
    EXPECT_THAT(sums.values, ElementsAre(0, 25, 0, 0));
    // A book that is left out of the sums still has an ability of its own: three stars times level
    // 2.
    EXPECT_EQ(getBookAbility(*snapshot, {13, 2}, {}), 6);
}

TEST(ServantVisibility, ChannelsAndLanguagesDecideTogether)
{
    const struct {
        std::vector<std::string> channels;
        bool isShown;
    } cases[] = {
        {{}, true},
        {{"nodisplay", "77"}, false},
        {{"NoDisplay"}, false},
        {{"english"}, false},
        {{"Chinese"}, true},
        {{"beta"}, true},
        {{"77"}, true},
        {{"12"}, false},
        {{"12", "chinese"}, true},
        {{"12", "english"}, false},
        {{"77", "english"}, true},
    };
    for (const auto& each : cases) {
        // The servant is judged for channel 77. A nodisplay entry, in either case of letters,
        // hides it even beside 77. Otherwise 77 or chinese shows it whatever stands next to it,
        // while english or a different channel number hides it. An unknown word such as beta hides
        // nothing.
        ServantRow row{.servantID = 1, .channels = {each.channels.begin(), each.channels.end()}};
        EXPECT_EQ(isServantShown(row, "77"), each.isShown) << testing::PrintToString(each.channels);
    }
}

TEST(BanquetRules, TheScoreSumsEveryGuestsChangeSabotageIncluded)
{
    const Tables snapshot = sampleTables(json(R"({"feastJoin": [
        [1, "Подарок", [[1, 4, 0, 100]], 100, []], [2, "Дар", [[1, 4, 0, 500]], 100, []],
        [3, "Вино", [[2, 15, 0, 1]], 60, []], [4, "Мышь", [[2, 16, 0, 1]], -50, []]]})"));
    // The fourth column of a row is the change in score: 100 + 100 - 50 is 150. Gift 9 below has
    // no row and counts as zero, and a negative total is kept.
    EXPECT_EQ(getFeastScore(*snapshot, {1, 2, 4}), 150);
    EXPECT_EQ(getFeastScore(*snapshot, {}), 0);
    EXPECT_EQ(getFeastScore(*snapshot, {4, 9}), -50);
}

TEST(BanquetRules, RenewalsGrowByTheirStepAndDiscountsAreTenths)
{
    // The first argument is the number of renewals already made, so the price is one step more
    // than that: (2 + 1) * 20 is 60.
    EXPECT_EQ(getRenewalPrice(0, 20), 20);
    EXPECT_EQ(getRenewalPrice(1, 20), 40);
    EXPECT_EQ(getRenewalPrice(2, 20), 60);
    EXPECT_EQ(getExchangePrice(100, 8), 80);
    EXPECT_EQ(getExchangePrice(100, fullPriceDiscount), 100);
    // The result keeps its fraction, so a caller that needs whole units has to round it.
    EXPECT_DOUBLE_EQ(getExchangePrice(15, 7), 10.5);
}

} // namespace
