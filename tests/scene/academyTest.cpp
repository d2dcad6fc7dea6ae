/*
 * Checks when a player may dispute a holder's place, how the outcome is named and how many strips
 * the map needs. Both verdicts depend on the rule in force: Rule::titles compares title levels
 * first and offices after them, Rule::offices starts from the offices.
 */
#include "scene/map/academy/academyViewModel.hpp"
#include "scene/map/academy/dispute.hpp"
#include "scene/map/academy/roomMap.hpp"

#include <gtest/gtest.h>

namespace academy {
namespace {

Disputant official(int officeLV, int titleLevel)
{
    return {.officeLV = officeLV, .title = {.level = titleLevel}};
}

TEST(Academy, TitlesCountBeforeOfficesOnlyUnderTheOldRule)
{
    // An equal office is enough. Under titles, office 7 passes against 15 because title 2 beats 1;
    // with equal titles the offices decide, so 8 against 9 fails.
    const struct {
        Disputant player, holder;
        bool byTitles, byOffices;
    } cases[] = {{official(7, 2), official(15, 1), true, false},
                 {official(9, 1), official(9, 2), false, true},
                 {official(8, 2), official(9, 2), false, false},
                 {official(9, 0), official(9, 0), true, true}};
    for (const auto& each : cases) {
        // The subtraction gives the index of the case for a failure message, which works only
        // because each is a reference into the array.
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(mayChallenge(each.player, each.holder, Rule::titles), each.byTitles);
        EXPECT_EQ(mayChallenge(each.player, each.holder, Rule::offices), each.byOffices);
    }
}

TEST(Academy, ADisputeIsToldByWhatDecidedIt)
{
    using enum DisputeType;
    // The titled outcomes need a title: two equal players at level 0 get the plain lost. A result
    // of none is told as a loss too.
    const struct {
        RobResult result;
        Disputant player, holder;
        DisputeType byTitles, byOffices;
    } cases[] = {{RobResult::won, official(9, 3), official(8, 2), wonByTitle, wonByOffice},
                 {RobResult::won, official(9, 3), official(9, 3), wonAmongTitled, wonByHonours},
                 {RobResult::won, official(9, 1), official(9, 2), wonByHonours, wonByHonours},
                 {RobResult::won, official(9, 0), official(8, 0), wonByOffice, wonByOffice},
                 {RobResult::lost, official(9, 1), official(9, 1), lostAmongTitled, lost},
                 {RobResult::lost, official(9, 0), official(9, 0), lost, lost},
                 {RobResult::none, official(9, 1), official(9, 0), lost, lost}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(getVictorydefeat(each.result, each.player, each.holder, Rule::titles), each.byTitles);
        EXPECT_EQ(getVictorydefeat(each.result, each.player, each.holder, Rule::offices), each.byOffices);
    }
}

TEST(Academy, TheMapGrowsByAStripForEveryTwoRoomsBeyondSix)
{
    // Nine rooms are three over six, which rounds up to two strips: 1 + 2 = 3.
    for (const auto& [rooms, pages] : {std::pair{0, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}, {12, 4}})
        EXPECT_EQ(getMapNum(rooms), pages) << rooms;
}

} // namespace
} // namespace academy
