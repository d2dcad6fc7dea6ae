#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "gamelib/hud/panorama.hpp"

namespace {

/// Of the arithmetic on the stage's coordinates.
constexpr float slack = 0.01f;

class CitySignsTest : public PlayFixture {};

// Across the whole city, a building's plate in view never passes under the buttons that stand over the map, nor under
// the arrows that scroll it while they show, nor shows cut by a side of the screen.
TEST_F(CitySignsTest, PlatesGiveWayToTheButtonsAndToTheSides)
{
    play("start veteran\nopen map.mapView\n");
    const auto city = stage().root()->find("city").as<hud::Panorama>();
    const auto buttons = stage().root()->find("settings");
    ASSERT_TRUE(city && buttons);
    std::vector<Rect> covers;
    for (const auto& button : buttons->parent()->children())
        covers.push_back(button->contentBounds());
    int seen = 0;
    city->setOffset(0);
    for (float offset = 0; offset == city->offset(); city->setOffset(offset -= 10))
        forEachShown(*stage().root(), [&](DisplayObject& object) {
            std::vector<Rect> over = covers;
            for (const auto& arrow : {city->leftArrow, city->rightArrow})
                if (arrow->isShown())
                    over.push_back(arrow->contentBounds());
            const Rect plate = object.contentBounds();
            if (object.name() != "plate" || !object.parent()->name().ends_with("Signs") || !plate.overlaps(stageRect))
                return;
            ++seen;
            EXPECT_TRUE(plate.left >= -slack && plate.right <= stageRect.right + slack)
                << object.parent()->name() << " is cut by a side at " << offset;
            for (const Rect& cover : over)
                EXPECT_FALSE(plate.overlaps(cover)) << object.parent()->name() << " meets a button at " << offset;
        });
    EXPECT_GT(seen, 0);
}

} // namespace
