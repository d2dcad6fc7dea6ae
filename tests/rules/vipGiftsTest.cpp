/*
 * Pins down who may claim a VIP gift and which of its people would really be added. A gift that
 * brings a wife needs the office wifeGiftOffice, while newcomers drops whoever the holdings
 * already contain.
 */
#include "rules/vipGifts.hpp"

#include <gtest/gtest.h>

namespace {

TEST(VipGifts, AGiftWithAWifeWaitsForTheOfficeAndAServantAloneDoesNot)
{
    // The gifts at levels 3, 2 and 9 must exist, since each lookup is dereferenced at once.
    const vipGifts::Unlock& servant = *vipGifts::unlockOf(3);
    const vipGifts::Unlock& wife = *vipGifts::unlockOf(2);
    const vipGifts::Unlock& pair = *vipGifts::unlockOf(9);
    EXPECT_TRUE(vipGifts::mayClaim(servant, 0));
    for (const vipGifts::Unlock* gift : {&wife, &pair}) {
        EXPECT_FALSE(vipGifts::mayClaim(*gift, vipGifts::wifeGiftOffice - 1)) << gift->vipLV;
        EXPECT_TRUE(vipGifts::mayClaim(*gift, vipGifts::wifeGiftOffice)) << gift->vipLV;
    }
}

TEST(VipGifts, OnlyWhoIsNotYetInTheHouseholdJoinsIt)
{
    const vipGifts::Unlock& pair = *vipGifts::unlockOf(9);
    Holdings holdings;
    EXPECT_EQ(vipGifts::newcomers(vipGifts::unlockAwards(pair), holdings), vipGifts::unlockAwards(pair));
    holdings.servants[pair.id] = Servant{.servantID = pair.id};
    EXPECT_EQ(vipGifts::newcomers(vipGifts::unlockAwards(pair), holdings),
              Awards{AwardEntry::wife(pair.otherID, WifeSub::unlock)});
    holdings.wives[pair.otherID] = Wife{};
    EXPECT_TRUE(vipGifts::newcomers(vipGifts::unlockAwards(pair), holdings).empty());
}

} // namespace
