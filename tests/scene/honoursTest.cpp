/*
 * Checks two ranking rules on plain numbers: which row the worship goes to, and how palace rows
 * are ordered by popularity.
 */
#include "scene/map/banquets/feastViewModel.hpp"
#include "scene/map/palace/palaceViewModel.hpp"
#include "scene/map/rankings/rankViewModel.hpp"

#include <gtest/gtest.h>

namespace {

TEST(WorshipTarget, IsTheDrawnRowUnlessItIsTheOwn)
{
    struct Case {
        int count, ownPlace, drawn;
        std::optional<int> target;
    };
    // When the drawn row is the player's own, the next one is taken, 3 to 4, or at the end the one
    // before, 5 to 4.
    const Case cases[] = {
        {5, 1, 1, 2}, {5, 5, 5, 4},  {5, 3, 3, 4},  {5, 3, 2, 2}, {5, 0, 4, 4},
        {5, 9, 5, 5}, {1, 1, 1, {}}, {0, 0, 1, {}}, {1, 0, 1, 1}, {2, 2, 2, 1},
    };
    for (const auto& [count, ownPlace, drawn, target] : cases)
        EXPECT_EQ(rankings::worshipTarget(count, ownPlace, drawn), target)
            << count << " rows, own " << ownPlace << ", drawn " << drawn;
}

TEST(PalacePopularity, RanksTheMostPopularFirstAndFindsTheOwnPlace)
{
    // By popularity the rows run 9, 6, 4, so user 3 comes second.
    const auto ranking = palace::getPopularValue({{"А", 1, 4, 1}, {"Б", 2, 9, 1}, {"В", 3, 6, 2}}, 3);
    ASSERT_EQ(ranking.rows.size(), 3U);
    EXPECT_EQ(ranking.rows.front().userID, 2);
    EXPECT_EQ(ranking.ownPlace, 2);
    EXPECT_EQ(ranking.ownPopularity, 6);

    const auto empty = palace::getPopularValue({}, 3);
    EXPECT_EQ(empty.ownPlace, 0);
    EXPECT_EQ(empty.ownPopularity, 0);
}

} // namespace
