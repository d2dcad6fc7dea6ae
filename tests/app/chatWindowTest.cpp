#include "gamelib/chat/chatWindow.hpp"
#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"

namespace {

using ChatWindowTest = PlayFixture;

// Below the chat window the warning strip fills the stage to its foot: none of the hub's bar peeks out cut between
// the window's frame and the strip.
TEST_F(ChatWindowTest, TheWarningStripMeetsTheWindowsFrame)
{
    play("start veteran\ntap #worldChat\n");
    const auto window = stage().root()->find("chat").as<chat::ChatWindow>();
    const auto strip = stage().root()->find("chat/warningStrip");
    ASSERT_TRUE(window && strip);
    const Rect frame = window->box->contentBounds(), below = strip->contentBounds();
    EXPECT_LE(below.top, frame.bottom);
    EXPECT_EQ(below.bottom, stageRect.bottom);
    EXPECT_LE(below.left, stageRect.left);
    EXPECT_GE(below.right, stageRect.right);
}

} // namespace
