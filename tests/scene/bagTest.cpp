/*
 * Checks the bag's grid, its detail panel and the rules on how long items last and how many are
 * used at once, with the served tables adopted. Panels are added to the scene layer and their
 * parts looked up by name. advance lets their timers run, while the game clock is set separately
 * through timelib, so a test of an expiry on screen has to move both.
 */
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/figures/sheets.hpp"
#include "model/timelib.hpp"
#include "rules/tables/servedTables.hpp"
#include "scene/home/bag/detailPanel.hpp"
#include "scene/home/bag/itemGrid.hpp"
#include "scene/home/bag/summaries.hpp"
#include "support/modelFixture.hpp"

namespace bag {
namespace {

// A cell counts itself and its subtree is searched as well; children that are not groups are
// passed over.
int countCells(const Group& group)
{
    int cells = dynamic_cast<const gUI::AwardCell*>(&group) ? 1 : 0;
    for (const auto& child : group.children())
        if (const Group* inner = child->asGroup())
            cells += countCells(*inner);
    return cells;
}

class Bag : public ModelFixture {
protected:
    Bag() { server.adopt(loadServedTables()); }

    Handle<ItemGrid> openGrid(Awards entries, Shortage shortage = Shortage::none)
    {
        return ui::layers().scenes->add<ItemGrid>(ItemGrid::Options{.entries = std::move(entries),
                                                                    .area = {0, 0, 670, 670},
                                                                    .shortage = shortage,
                                                                    .onChoose = [](const AwardEntry&) {}});
    }

    SheetCatalogue catalogue;
};

TEST_F(Bag, OfTwoThousandItemsOnlyTheRowsInViewExist)
{
    const auto grid = openGrid(Awards(2000, AwardEntry::item(30)));
    const auto view = grid->find("grid").as<gUI::RowView>()->view;
    // The top, a place far down and the very end: each may build only about a screenful of the
    // 2000 cells.
    for (const float y : {0.f, -20'050.f, view->endPosition().y}) {
        view->setContentPosition({0, y});
        EXPECT_GE(countCells(*grid), 25) << y;
        EXPECT_LE(countCells(*grid), 35) << y;
    }
}

TEST_F(Bag, AnItemThatComesBackKeepsItsOneSlot)
{
    const auto grid = openGrid({AwardEntry::item(5)});
    // 5 is already in the grid and 6 is new, so two cells are expected and not three.
    grid->refreshAndAddProps({5, 6});
    EXPECT_EQ(countCells(*grid), 2);
}

TEST_F(Bag, WhatRelievesAShortageFlashesOnlyAtFirst)
{
    const auto grid = openGrid({AwardEntry::item(30), AwardEntry::item(32)}, Shortage::soldiers);
    EXPECT_FALSE(grid->find("item30/flash"));
    EXPECT_TRUE(grid->find("item32/flash"));
    advance(1300);
    grid->refreshAndAddProps({});
    EXPECT_FALSE(grid->find("flash"));
}

TEST_F(Bag, AnItemLastsToTheEndOfTheDayInWhichItRunsOut)
{
    const PropRow timed{.propID = 62, .isExpired = true, .expiredSeconds = timelib::day};
    EXPECT_EQ(isPast({.propID = 62}), -1);
    // Got at day + 5 and lasting one day, the item runs out at 2 * day + 5, within the third day.
    // It therefore still holds at 3 * day, which gives 0, and a second later it gives -1.
    user.props[62] = {.number = 1, .getTime = timelib::day + 5};
    timelib::setCurTime(3 * timelib::day);
    EXPECT_EQ(isPast(timed), 0);
    timelib::setCurTime(3 * timelib::day + 1);
    EXPECT_EQ(isPast(timed), -1);
    // Without isExpired a held item does not run out and gives 1; the first -1 came from not
    // holding it.
    EXPECT_EQ(isPast({.propID = 62}), 1);
}

TEST_F(Bag, AWornTitleThatRunsOutOnScreenLosesItsButtons)
{
    // 62 lasts seven days, to the end of the eighth, and carries a declaration.
    user.props[62] = {.number = 1, .getTime = 0};
    user.honorID = 62;
    // Three seconds before the end, so the five steps below cross it, and the last one checks that
    // the callback does not fire again.
    timelib::setCurTime(8 * timelib::day - 3);
    const auto model = std::make_shared<PropsViewModel>();
    int expiries = 0;
    const auto panel = ui::layers().scenes->add<DetailPanel>(ItemActions(root, *model), [&] { ++expiries; });
    panel->show(AwardEntry::item(62));
    ASSERT_TRUE(panel->find("use"));
    EXPECT_TRUE(panel->find("declare"));

    for (int second = 0; second < 5; ++second) {
        timelib::setCurTime(timelib::getCurTime() + 1);
        advance(1000);
    }
    EXPECT_FALSE(panel->find("use"));
    EXPECT_FALSE(panel->find("declare"));
    EXPECT_EQ(expiries, 1);
}

TEST_F(Bag, OnlyAnIsMultiUseAboveFiveCapsAUse)
{
    user.props[30].number = 12;
    // 10 is a real cap on the 12 held, 20 exceeds the stock, and 5 or less is ignored.
    for (const auto& [isMultiUse, most] : {std::pair(0, 12), {1, 12}, {5, 12}, {10, 10}, {20, 12}})
        EXPECT_EQ(mostAtOnce({.propID = 30, .isMultiUse = isMultiUse}), most) << isMultiUse;
}

TEST(BagSummary, AServantAndAWifeOfOneIdGetACardEach)
{
    const auto favor = AwardEntry::wife(1, WifeSub::favor, 10);
    const auto charm = AwardEntry::wife(1, WifeSub::charm, 7);
    const auto bookExp = AwardEntry::servant(1, ServantSub::bookExp, 100);
    const std::vector<std::vector<Gain>> cards{{{favor, 3}, {charm, 0}}, {{bookExp, 1}}};
    // The wife's two gains share a card although the servant's stands between them. 30 over 3 uses
    // becomes 10 taken 3 times; 7 does not divide by 2 uses, so it stays whole with a count of 0.
    EXPECT_EQ(gainsByOwner({.awards = {favor.times(3), bookExp, charm}, .uses = {3, 1, 2}}), cards);
}

} // namespace
} // namespace bag
