// The buttons that open a screen have its backdrop readied while the player looks at them, and the city keeps its
// layers, so that neither a screen's first frame nor a return to the city decodes them.
#include "app/playFixture.hpp"
#include "engine/display/image.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/map/palace/palaceView.hpp"

#include <chrono>

namespace {

/// The frames that place what was readied, some of it decoded on threads of its own.
void drawWhileAhead()
{
    drawFrame();
    const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (renderer().picturesAhead() > 0 && std::chrono::steady_clock::now() < given)
        drawFrame();
}

/// Draws pictures enough to fill the texture budget, each shown for one frame, as many screens in turn would.
void fillTheBudget(Group& screen)
{
    constexpr int side = 2048;
    for (int i = 0; i < 16; ++i) {
        const auto filler = screen.add<Image>(Frame::whole(std::make_shared<Picture>(
            Bitmap{side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side, 255)})));
        drawFrame();
        filler.remove();
    }
    drawFrame();
}

class BackdropsAhead : public PlayFixture {};

TEST_F(BackdropsAhead, TheCitysButtonsReadyThePalaceAndTheCityKeepsItsLayersUnderAFullBudget)
{
    play("start veteran\ntap #toCityMap\nscene map.mapView\n");
    drawWhileAhead();
    EXPECT_TRUE(renderer().isOnCard(palace::groundsPicture()));
    EXPECT_TRUE(renderer().isOnCard(sharedBackdrop));

    play("open map.palaceView\n");
    fillTheBudget(*scenes().currentView());
    EXPECT_TRUE(renderer().isOnCard(sharedBackdrop));
    for (const char* layer :
         {"assets/image/city/far.jpg", "assets/image/city/middle.png", "assets/image/city/near.png"})
        EXPECT_TRUE(renderer().isOnCard(layer)) << layer;
}

} // namespace
