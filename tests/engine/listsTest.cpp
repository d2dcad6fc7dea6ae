/*
 * Checks scroll views and tables by playing a finger, a wheel and calls from code against a window
 * 400 wide and 500 high. The helper pull leaves the finger down and remembers where it is, and
 * letGo lifts it there, so the two belong together. Positions are those of the content, so
 * scrolling towards the end makes them negative. Tables are checked through the list of rows they
 * ask to have built.
 */
#include "engine/display/shapes.hpp"
#include "engine/lists/tableView.hpp"
#include "support/engineFixture.hpp"

using testing::ElementsAre;

namespace {

class ListsTest : public EngineFixture {
protected:
    static constexpr Rect area{100, 100, 500, 600};

    // The rectangle gives the content its size, since a view measures what it holds unless
    // contentSize says otherwise.
    Handle<ScrollView> makeView(ScrollOptions options, Size content = {400, 2000})
    {
        options.area = area;
        const auto view = newScrollView(root, std::move(options));
        newRect(view->content(), Rect::at({}, content));
        return view;
    }

    /// Moves the finger in ten frames, and leaves it down.
    void pull(Point by, Point from = area.center())
    {
        stage().touchDown(from);
        for (int step = 1; step <= 10; ++step) {
            jump(frameMillis);
            finger = from + by * (static_cast<float>(step) / 10);
            stage().touchMove(finger);
        }
    }
    // The rest before lifting decides what the release means: after 100 ms of stillness the
    // content stays where it is, while a rest of 0 lets it fly on.
    void letGo(Millis rest = 100)
    {
        jump(rest);
        stage().touchUp(finger);
    }

    Point finger;
};

TEST_F(ListsTest, AMapFollowsTheFingerUpToItsHardEdges)
{
    // The hard edge is the content's length less the window's. 2000 wide in 400 stops at -1600;
    // 500 high with 20 and 30 of padding makes 550 and stops at -50; a stated height of 600
    // overrides the measured 2000 and stops at -100.
    const struct {
        ScrollOptions options;
        Size content;
        Point pulled, expected;
    } cases[] = {
        {{.axes = ScrollAxes::both}, {2000, 2000}, {-100, -50}, {-100, -50}},
        {{.axes = ScrollAxes::horizontal}, {2000, 2000}, {-5000, -50}, {-1600, 0}},
        {{}, {2000, 2000}, {-100, 300}, {0, 0}},
        {{.padding = {.top = 20, .bottom = 30}}, {400, 500}, {0, -300}, {0, -50}},
        {{.contentSize = Size{400, 600}}, {400, 2000}, {0, -300}, {0, -100}},
        {{.axes = ScrollAxes::none}, {2000, 2000}, {-100, -50}, {0, 0}},
    };
    // Each row is taken apart as a copy, because bounces is changed and the options are then used.
    for (auto [options, content, pulled, expected] : cases) {
        options.bounces = false;
        const auto view = makeView(options, content);
        pull(pulled);
        letGo();
        EXPECT_FALSE(view->isMoving());
        EXPECT_NEAR(view->contentPosition().x, expected.x, 0.01);
        EXPECT_NEAR(view->contentPosition().y, expected.y, 0.01);
        view.remove();
    }
}

TEST_F(ListsTest, AMapHeldAtAnEndSaysThatThePlayerPushesOnAndOnlyThePlayerMovesIt)
{
    std::vector<float> pushedAt;
    bool wasMovedByPlayer = false;
    const auto map = makeView({.bounces = false, .onPushedAtEnd = [&](Point at) { pushedAt.push_back(at.y); }});
    // The flag is read inside the listener, while the move is still going on, which is when it can
    // tell the player's moves from those made by code.
    map->setListener([&](Point) { wasMovedByPlayer = map->isMovedByPlayer(); });

    map->setContentPosition({0, -100});
    EXPECT_FALSE(wasMovedByPlayer);
    pull({0, -50});
    EXPECT_TRUE(wasMovedByPlayer);
    // The content had room to move, so following the finger is not yet a push against the end.
    EXPECT_THAT(pushedAt, testing::IsEmpty());
    letGo(300);
    map->scrollToStart();
    pull({0, 80});
    letGo(300);
    ASSERT_FALSE(pushedAt.empty());
    EXPECT_EQ(pushedAt.back(), 0);
    pushedAt.clear();
    // A wheel turn towards an end already reached moves nothing, but it still reports one push
    // with the position of that end.
    stage().wheel(area.center(), -100);
    EXPECT_THAT(pushedAt, ElementsAre(0));
    map->scrollToEnd();
    stage().wheel(area.center(), 100);
    EXPECT_THAT(pushedAt, ElementsAre(0, map->endPosition().y));
}

TEST_F(ListsTest, AFlickFliesOnUntilItTiresOrIsTouched)
{
    Point reported;
    const auto view = makeView({.onScroll = [&](Point position) { reported = position; }}, {400, 5000});
    pull({0, -200});
    letGo(0);
    // The steps form a shrinking series whose sum is about the first less the last, divided by the
    // share lost each frame: 19.5 / 0.028 is some 696 units beyond the 200 pulled.
    advance(5000);
    // Twenty units a frame, less 2.8 percent each frame, down to half a unit.
    EXPECT_NEAR(view->contentPosition().y, -200 - (20 - 0.5) / 0.028, 3);
    EXPECT_EQ(reported, view->contentPosition());
    EXPECT_FALSE(view->isMoving());

    pull({0, -200});
    letGo(0);
    advance(100);
    const Point caught = view->contentPosition();
    // A touch during the flight stops it, and lifting the finger again must not set it going.
    tap(area.center());
    advance(500);
    EXPECT_EQ(view->contentPosition(), caught);
}

TEST_F(ListsTest, AListSpringsBackAndReportsOnlyALongPull)
{
    std::string pulls;
    const auto view = makeView(
        {.onPulledPastStart = [&] { pulls += "start "; }, .onPulledPastEnd = [&] { pulls += "end "; }}, {400, 600});
    // Content of 600 in a window of 500 moves by 100. Pulls of 280 and 320 past the start lie on
    // either side of the reporting limit. The pull of -420 spends 100 on reaching the end and goes
    // 320 past it, and the last pull merely returns to the start.
    for (const float way : {280.f, 320.f, -420.f, 100.f}) {
        pull({0, way});
        letGo(0);
        advance(3000);
        EXPECT_EQ(view->contentPosition().y, way > 0 ? 0 : -100);
        EXPECT_FALSE(view->isMoving());
    }
    EXPECT_EQ(pulls, "start end ");
}

TEST_F(ListsTest, TheWheelAddsUpAndALockStopsOnlyThePlayer)
{
    const auto view = makeView({});
    stage().wheel(area.center(), 100);
    // The second turn comes before the first has been played out, so it must add to the target and
    // not to the place reached so far.
    stage().wheel(area.center(), 100);
    advance(500);
    EXPECT_EQ(view->contentPosition().y, -200);

    view->setIsLocked(true);
    stage().wheel(area.center(), 100);
    drag(area.center(), {300, 0});
    advance(500);
    EXPECT_EQ(view->contentPosition().y, -200);
    // The lock holds back the wheel and the finger, but calls from code still scroll.
    view->scrollToEnd();
    EXPECT_EQ(view->distanceToEnd(), 0);
}

TEST_F(ListsTest, ScrollsToAnItemEvenInAPopupAtScaleZero)
{
    const auto view = makeView({.padding = {.top = 20}});
    const auto item = newRect(newGroup(view->content(), 0, 900), {0, 100, 400, 200});
    // At scale zero everything on the stage shrinks to a point, so the item's place has to be
    // worked out in the content's own units.
    view->setScale(0);
    // The item's top is at 20 + 900 + 100 = 1020 and it is 100 high. Centred, its middle at 1070
    // sits 250 below the window's top, giving -820; at the end, 1120 - 500 gives -620. The nearest
    // case must follow the centred one: the item is then in full view, so nothing moves.
    for (const auto& [edge, expected] : {std::pair{ScrollEdge::start, -1020},
                                         {ScrollEdge::center, -820},
                                         {ScrollEdge::nearest, -820},
                                         {ScrollEdge::end, -620}}) {
        int completed = 0;
        view->scrollToItem(item, {.edge = edge, .delay = 100, .onComplete = [&] { ++completed; }});
        advance(700);
        EXPECT_EQ(view->contentPosition().y, expected);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(ListsTest, NestedViewsShareDragsAndRevealTogether)
{
    const auto outer = makeView({});
    const auto strip = newScrollView(outer->content(), {.area = {0, 200, 400, 300}, .axes = ScrollAxes::horizontal});
    const auto item = newRect(strip->content(), {900, 0, 1000, 100});

    pull({-100, -20});
    letGo();
    EXPECT_NEAR(strip->contentPosition().x, -100, 0.01);
    EXPECT_EQ(outer->contentPosition().y, 0);

    // The outer view takes over after the first step, without a jump.
    pull({0, -400});
    letGo();
    // Each of the ten steps is 40 long, and the first goes into deciding which view takes the
    // drag, so nine remain.
    EXPECT_NEAR(outer->contentPosition().y, -360, 0.01);

    reveal(item);
    // The item lay to the right of the strip's window and above the outer one, so each view moves
    // just far enough to bring it to its nearer edge.
    EXPECT_NEAR(item->contentBounds().right, area.right, 0.01);
    EXPECT_NEAR(item->contentBounds().top, area.top, 0.01);
}

TEST_F(ListsTest, ATableBuildsOnlyWhatShowsAndKeepsItsPlace)
{
    std::vector<float> heights(100'000, 200);
    std::vector<int> built;
    const auto table = newTableView(root, {.area = area,
                                           .rowCount = 100'000,
                                           .heightOf = [&](int index) { return heights[index]; },
                                           .buildRow = [&](Handle<Group>, int index) { built.push_back(index); }});
    // Hands over the rows built since the last call and empties the list, so each check sees one
    // step's work.
    const auto takeBuilt = [&] { return std::exchange(built, {}); };
    EXPECT_THAT(takeBuilt(), ElementsAre(0, 1, 2));

    table->scrollToRow(50);
    EXPECT_THAT(takeBuilt(), ElementsAre(50, 51, 52));
    EXPECT_EQ(table->content()->numChildren(), 3);
    table->refreshRow(51);
    // Rows that are not showing, or that do not exist, are passed over without building.
    table->refreshRow(7);
    table->refreshRow(-1);
    EXPECT_THAT(takeBuilt(), ElementsAre(51));

    heights[51] = 50;
    table->refreshRow(51);
    // Row 51 shrinks from 200 to 50, so those after it move up and are built anew, and 53 comes
    // into view. Row 52 now starts at 200 + 50.
    EXPECT_THAT(takeBuilt(), ElementsAre(51, 52, 53));
    EXPECT_EQ(table->row(52)->contentBounds().top, area.top + 250);

    // The heights must be in place before prependRows, because the table asks for them by the new
    // numbers. The old row 50 becomes 52 and stays at the window's top.
    heights.insert(heights.begin(), {30, 40});
    table->prependRows(2);
    EXPECT_THAT(takeBuilt(), ElementsAre(52, 53, 54, 55));
    EXPECT_EQ(table->row(52)->contentBounds().top, area.top);

    table->reload(10);
    // Ten rows are 30 + 40 + 8 * 200 = 1670 high, so the old position lies beyond the end and is
    // brought back to 1170, where row 7 is the first to show.
    EXPECT_THAT(takeBuilt(), ElementsAre(7, 8, 9));
    table->appendRows(5);
    EXPECT_THAT(takeBuilt(), ElementsAre());
    EXPECT_EQ(table->distanceToEnd(), 1000);
    table->reload(0);
    EXPECT_EQ(table->content()->numChildren(), 0);
    EXPECT_EQ(table->contentPosition().y, 0);
}

TEST_F(ListsTest, ATableReloadedShorterInFlightShowsItsRowsAtOnce)
{
    const auto table = newTableView(root, {.area = area, .rowCount = 1000});
    table->scrollToRow(500);
    pull({0, -200});
    letGo(0);
    // The table is far down and still flying when it shrinks to three rows. The first must exist
    // before any time passes, and the flight must not carry the content away from the start.
    table->reload(3);
    EXPECT_TRUE(table->row(0));
    advance(3000);
    EXPECT_EQ(table->contentPosition().y, 0);
}

TEST_F(ListsTest, AListenerMayRemoveTheView)
{
    const auto view = makeView({});
    // The view vanishes at the first movement reported, in the middle of the drag, so the
    // remaining steps and the release must cope without it.
    view->setListener([view](Point) { view.remove(); });
    drag(area.center(), {300, 0});
    advance(500);
    EXPECT_FALSE(view);
}

} // namespace
