// The hubs have the roster's first pictures readied while the player looks at them, so that its first opening decodes
// none of them in its own frame.
#include "app/playFixture.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"

#include <fmt/format.h>

namespace {

int drawFrame()
{
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    return renderer().stats().picturesDecoded;
}

class RosterAhead : public PlayFixture {};

TEST_F(RosterAhead, TheHubsFramesDecodeWhatTheRosterFirstShows)
{
    for (const char* hub : {"home.homeView", "map.mapView"}) {
        play(fmt::format("start veteran\nopen {}\n", hub));
        drawFrame();
        int decodedAhead = 0;
        // The city's layers, which the mansion readies too, are decoded on threads of their own: as many frames as
        // those take, each frame placing what is done.
        while (renderer().picturesAhead() > 0)
            decodedAhead += drawFrame();
        EXPECT_EQ(renderer().picturesAhead(), 0) << hub;
        EXPECT_GT(decodedAhead, 20) << hub;

        // What its first frame gives the decoders for the rows below the fold is for the scroll, and is not waited for.
        play("tap #bottomMenu/gBtn1\nsee #roster/list\n");
        drawFrame();
        EXPECT_EQ(renderer().stats().picturesDecodedInView, 0) << hub;
        EXPECT_EQ(renderer().stats().decodeWait.count(), 0) << hub;
    }
}

TEST_F(RosterAhead, IsForgottenWhenAnotherScreenOpensFirst)
{
    play("start veteran\nopen home.homeView\n");
    EXPECT_GT(renderer().picturesAhead(), 0);
    play("open home.propsView\n");
    EXPECT_EQ(renderer().picturesAhead(), 0);
}

} // namespace
