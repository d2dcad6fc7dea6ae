// A screen's backdrop begins decoding when its request goes out, so that the frame that first shows the screen only
// places it; and what a screen names so is what that frame draws.
#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"

namespace {

bool isDrawn(const std::string& path)
{
    bool isFound = false;
    forEachShown(*stage().root(), [&](const DisplayObject& object) {
        const auto picture = object.paintedPicture();
        isFound = isFound || (picture && picture->file().generic_string().ends_with(path));
    });
    return isFound;
}

class DecodedAtRequest : public PlayFixture {};

TEST_F(DecodedAtRequest, TheBackdropIsOnItsWayBeforeTheFirstFrameAndDrawnInIt)
{
    play("start veteran\nopen home.homeView\n");
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    int screens = 0;
    for (const std::string& name : scenes().names()) {
        const auto paths = scenes().decodedAtRequest(name);
        if (paths.empty())
            continue;
        ++screens;
        for (const std::string& path : paths)
            EXPECT_FALSE(renderer().isOnCard(path)) << name << ": " << path << " was readied before";
        gFunc::gotoScene(name);
        for (const std::string& path : paths)
            EXPECT_TRUE(renderer().isOnCard(path)) << name << ": " << path;
        game.settle();
        ASSERT_EQ(scenes().currentName(), name);
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        for (const std::string& path : paths)
            EXPECT_TRUE(isDrawn(path)) << name << " does not draw " << path;
        play("open home.homeView\n");
    }
    EXPECT_GE(screens, 7);
}

} // namespace
