/*
 * Checks how the welfare, recharge and achievement screens choose what to show: the order of the
 * tabs, the tier to open on, the form of the rebate list and the stage to claim next. The
 * functions get plain rows and return a result, so no fixture is needed.
 */
#include "scene/active/rechargeAwards/rechargeAwardViewModel.hpp"
#include "scene/active/welfare/activeViewModel.hpp"
#include "scene/map/archive/archiveViewModel.hpp"

#include <gtest/gtest.h>

namespace {

std::vector<int> idsOf(const std::vector<welfare::WelfareTab>& tabs)
{
    std::vector<int> ids;
    for (const auto& tab : tabs)
        ids.push_back(tab.id);
    return ids;
}

} // namespace

TEST(WelfareTabs, StandInTheServersOrderAndOnlyWhereItNamesThem)
{
    // The first-recharge tab is switched off, so it is not among the visible ones.
    const std::vector<welfare::WelfareTab> visible{{1}, {3}, {6}, {7, 2}, {1001, 1001}};
    // Tab 6 is visible but not named, so it is left out. The 2 matches no tab's ID, since the tab
    // {7, 2} goes by its 7.
    EXPECT_EQ(idsOf(welfare::sortedTabs(visible, {3, 1, 1001, 2, 7})), (std::vector<int>{3, 1, 1001, 7}));
    // A repeated ID is not merged; the tab comes once for each mention.
    EXPECT_EQ(idsOf(welfare::sortedTabs(visible, {6, 6})), (std::vector<int>{6, 6}));
    EXPECT_TRUE(welfare::sortedTabs(visible, {}).empty());
}

TEST(RechargeDays, OpenOnTheFirstClaimableTierElseAfterTheLastClaimed)
{
    const std::vector<RechargeDaysRow> tiers{{.totalDay = 1}, {.totalDay = 2}, {.totalDay = 3}};
    struct Case {
        int days;
        std::set<int> taken;
        int position;
    };
    // Positions count from 0. After 2 days with tier 1 taken, tier 2 at position 1 can be claimed.
    // With nothing to claim, the position is the one after the last taken tier, but never past the
    // end, so three taken tiers give 2.
    const Case cases[] = {{0, {}, 0}, {2, {1}, 1}, {3, {1, 2, 3}, 2}, {1, {1}, 1}, {3, {2}, 0}};
    for (const auto& [days, taken, position] : cases)
        EXPECT_EQ(rechargeAwards::scrollLayer(tiers, days, taken), position) << days;
}

TEST(RechargeRebate, ListsAwardsUnlessEveryTierPaysGoldAlone)
{
    const RebateRow gold{.rewards = {AwardEntry::resource(Resource::gold, 60)}, .isList = true};
    const RebateRow plain{.goldBack = 500};
    const RebateRow two{.rewards = {AwardEntry::resource(Resource::gold, 60), AwardEntry::item(41, 1)}, .isList = true};
    const RebateRow item{.rewards = {AwardEntry::item(41, 1)}, .isList = true};
    EXPECT_FALSE(rechargeAwards::isRewardList({gold, gold}));
    // One row without the list flag turns the list off, although the other row has an item to
    // show.
    EXPECT_FALSE(rechargeAwards::isRewardList({two, plain}));
    EXPECT_FALSE(rechargeAwards::isRewardList({}));
    EXPECT_TRUE(rechargeAwards::isRewardList({gold, two}));
    EXPECT_TRUE(rechargeAwards::isRewardList({item}));
}

TEST(Achievements, EachClaimTakesOneStageUntilTheLast)
{
    const std::vector<AchieveStage> stages{{.rewardID = 1}, {.rewardID = 3}, {.rewardID = 7}};
    using archive::State;
    // A progress of 3 reaches the targets 1 and 3, so two claims can be made; after them the
    // target is 7.
    EXPECT_EQ(archive::stateOf(stages, {.progress = 3, .claimed = 0}), State::claimable);
    EXPECT_EQ(archive::stateOf(stages, {.progress = 3, .claimed = 1}), State::claimable);
    EXPECT_EQ(archive::stateOf(stages, {.progress = 3, .claimed = 2}), State::inProgress);
    EXPECT_EQ(archive::stateOf(stages, {.progress = 9, .claimed = 3}), State::complete);
    EXPECT_EQ(archive::nextStageOf(stages, 0).stage, 1);
    // With everything claimed the last stage is kept, so its target can still be shown.
    EXPECT_EQ(archive::nextStageOf(stages, 3).target, 7);
    EXPECT_EQ(archive::nextStageOf({}, 0).target, 0);
}
