/*
 * Checks which way a figure on the ring faces, which outfits are offered for review and who may
 * claim the personal and the side award. The models are filled by hand, without a server answer.
 */
#include "scene/map/ring/facing.hpp"
#include "scene/map/ring/ringViewModel.hpp"

#include <gtest/gtest.h>

namespace ring {
namespace {

TEST(Ring, AFigureIsTurnedOnlyWhereItLooksAway)
{
    EXPECT_EQ(facingOf(1, 36), Stand::centre);
    EXPECT_EQ(facingOf(1, 2), Stand::left);
    EXPECT_EQ(facingOf(1, 4), Stand::right);
    // Some places have no facing at all, so a caller has to handle the empty result.
    EXPECT_EQ(facingOf(1, 81), std::nullopt);
    EXPECT_EQ(facingOf(2, 2), Stand::right);
    EXPECT_EQ(facingOf(2, 3), Stand::left);
}

TEST(Ring, TheOutfitsOfTheFirstBandComeOnceEachInTheOrderMet)
{
    auto model = std::make_shared<RingViewModel>();
    // Outfit 5 stands in both lists of the first band but is returned once. Item 33 is no outfit,
    // and 9 belongs to the second band, so 5 and 7 remain.
    model->perAward = {{.min = 1,
                        .max = 1,
                        .award = {AwardEntry::outfit(5), AwardEntry::item(33)},
                        .award1 = {AwardEntry::outfit(5), AwardEntry::outfit(7)}},
                       {.min = 2, .max = 3, .award = {AwardEntry::outfit(9)}}};
    EXPECT_EQ(model->getSkinReview(), (std::vector{5, 7}));
}

TEST(Ring, ClaimsFollowTheSidesThePlaceAndTheFlags)
{
    auto model = std::make_shared<RingViewModel>();
    // With a single band up to 10, place 10 still earns the personal award and 11 does not.
    model->perAward = {{.min = 1, .max = 10}};
    struct Case {
        int ownTeam, winTeam;
        std::optional<int> place;
        std::optional<bool> personalFlag, sideFlag;
        ClaimState personal, side;
    };
    // A loser claims by side only; a winner past the last band too; a watcher claims nothing; no flag keeps none.
    const Case cases[] = {
        {2, 1, 3, false, false, ClaimState::unavailable, ClaimState::claimable},
        {1, 1, 11, false, false, ClaimState::unavailable, ClaimState::claimable},
        {1, 1, 10, false, true, ClaimState::claimable, ClaimState::claimed},
        {1, 1, std::nullopt, true, false, ClaimState::claimed, ClaimState::claimable},
        {0, 2, std::nullopt, false, false, ClaimState::unavailable, ClaimState::unavailable},
        {1, 0, 1, false, false, ClaimState::unavailable, ClaimState::unavailable},
        {1, 1, 1, std::nullopt, std::nullopt, ClaimState::none, ClaimState::none},
    };
    // One model serves all cases, so each round sets all five fields again. A set flag shows as
    // claimed even without a place, and a winTeam of 0 leaves both awards unavailable, even to
    // first place.
    for (const Case& given : cases) {
        model->ownTeam = given.ownTeam;
        model->winTeam = given.winTeam;
        model->ownRank.place = {given.place};
        model->ownRank.isClaimed = given.personalFlag;
        model->ownAlliance.isClaimed = given.sideFlag;
        EXPECT_EQ(model->personalClaimState(), given.personal) << given.ownTeam << given.winTeam;
        EXPECT_EQ(model->sideClaimState(), given.side) << given.ownTeam << given.winTeam;
    }
}

} // namespace
} // namespace ring
