#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"

namespace {

using FeastHallTest = PlayFixture;

// As the hall opens, each dancer on the floor in view stands whole above the foot panel, not half under it.
TEST_F(FeastHallTest, TheDancersInViewStandAboveTheFootPanel)
{
    play("start veteran\nopen map.feastView\ntap #ownFeast\ntap #kind1/organize\ntap #ready/mask\nsee #feastHall\n");
    const auto foot = stage().root()->find("feastHall/foot");
    ASSERT_TRUE(foot);
    const Rect panel = foot->contentBounds();
    int seen = 0;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        const Rect dancer = object.contentBounds();
        if (object.name() != "dancer" || dancer.top >= panel.top)
            return;
        ++seen;
        EXPECT_LE(dancer.bottom, panel.top) << "a dancer at " << dancer.top << " to " << dancer.bottom;
    });
    EXPECT_EQ(seen, 2);
}

} // namespace
