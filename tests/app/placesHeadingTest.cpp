#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "scene/map/ring/rewardPages.hpp"

namespace {

class PlacesHeadingTest : public PlayFixture {};

// The ring's rank awards set «Места» a blank from their places, as every other list of rank awards does.
TEST_F(PlacesHeadingTest, TheRingsBandsStandTheirPlacesOneBlankFromTheirLead)
{
    play("start veteran");
    const auto title = ring::createBandTitle(stage().root(), 4, 10);
    ASSERT_EQ(title->numChildren(), 2);
    const Rect lead = title->children()[0]->boundsInParent();
    const Rect places = title->children()[1]->boundsInParent();
    EXPECT_FLOAT_EQ(places.left - lead.right, gUI::placesGap);
}

} // namespace
