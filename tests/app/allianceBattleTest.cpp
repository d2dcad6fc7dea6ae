#include "app/playFixture.hpp"
#include "engine/display/image.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/scheduler.hpp"

#include <GLES3/gl3.h>
#include <set>
#include <string>

namespace {

/// The gilded border of the line-ups' frame.
constexpr float border = 24;
/// A half's lines of text: its alliance's name, the members sent, or why it has none.
const std::set<std::string, std::less<>> lineNames{"name", "count", "lost", "noOpponent"};

/// The veteran sends a servant on a preparation day, and the next day is the battle's.
const std::string toWarDay = "start veteran\n"
                             "clock +57600\n"
                             "open map.allianceView\n"
                             "tap #steward\n"
                             "tap #battle\n"
                             "tap #prepare/speaker/bubble\n"
                             "tap #dispatch/send\n"
                             "tap #picker/servant6/action\n"
                             "tap #dispatch/close\n"
                             "tap #allianceFight/popup/close\n"
                             "clock +86400\n"
                             "tap #battle\n";

/// The sheets of the clash, which every played replay shows.
constexpr std::array<std::string_view, 2> clashSheets{"assets/sheet/effect/fire_bom.png",
                                                      "assets/sheet/effect/fight_boom.png"};

class AllianceBattleTest : public PlayFixture {};

// On the war day's waiting page, every line of both halves stays inside the frame's border.
TEST_F(AllianceBattleTest, TheLineUpsKeepInsideTheirFrame)
{
    play(toWarDay + "tap #warDay/speaker/bubble\nsee #waiting/participants/right/count\n");
    const auto frame = stage().root()->find("waiting/participants/frame");
    ASSERT_TRUE(frame);
    const Rect inside = frame->contentBounds();
    int lines = 0;
    for (const std::string_view half : {"left", "right"})
        forEachShown(*stage().root()->find(std::string("waiting/participants/") + std::string(half)),
                     [&](DisplayObject& object) {
                         if (!lineNames.contains(object.name()))
                             return;
                         ++lines;
                         const Rect area = object.contentBounds();
                         EXPECT_TRUE(area.left >= inside.left + border && area.right <= inside.right - border)
                             << half << "/" << object.name() << " meets the border";
                     });
    EXPECT_GT(lines, 0);
}

// A played replay: the frame that opens it decodes none of its sheets, and none of its frames decodes a picture that it
// shows, though the texture budget is full all along and gives back the longest unused. A sheet drawn in the opening
// frame, given back and decoded again in the frame that showed it next, held that frame up for 30 ms; the opening
// frame that drew them all, a third of a second.
TEST_F(AllianceBattleTest, TheReplayDecodesNothingThatAFrameShows)
{
    play(toWarDay + "tap #allianceFight/popup/close\n"
                    "clock +40000\n"
                    "tap #battle\n"
                    "see #warDay/speaker/bubble\n");
    drawFrame();
    // Tapped by hand: the lines of a journey run on until all is quiet, and would play the replay through undrawn.
    game.host().tap(stage().root()->find("warDay/speaker/bubble")->contentBounds().center());
    ASSERT_TRUE(game.waitFor([] { return bool(stage().root()->find("battleReplay/prepared")); }));
    drawFrame();
    for (const std::string_view sheet : clashSheets)
        EXPECT_FALSE(renderer().isOnCard(sheet)) << "the opening frame decoded " << sheet;

    // Pictures of 128 MB drawn every so often keep the budget full, as a session's screens fill it; the first stretch
    // stands still for longer than a picture readied ahead is spared, so that the budget takes back whatever went
    // undrawn. Only what the frames decode counts here, not their pixels.
    constexpr int side = 2048;
    constexpr int framesBetweenFillers = 100;
    constexpr int framesStill = 700;
    constexpr int frameCap = 20'000;
    constexpr int fillersAtOnce = 8;
    const auto draw = [](bool fills) {
        std::vector<Handle<Image>> fillers;
        for (int i = 0; fills && i < fillersAtOnce; ++i)
            fillers.push_back(stage().root()->add<Image>(Frame::whole(std::make_shared<Picture>(
                Bitmap{side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side)}))));
        drawFrame();
        for (const Handle<Image>& filler : fillers)
            filler.remove();
    };

    glEnable(GL_RASTERIZER_DISCARD);
    for (int frame = 0; frame < framesStill; ++frame)
        draw(frame % framesBetweenFillers == framesBetweenFillers - 1);
    int decodedInView = 0;
    int frame = 0;
    for (; frame < frameCap; ++frame) {
        game.host().jump(frameMillis);
        // The result plate is new to the replay, and shown as it comes.
        if (stage().root()->find("battleReplay/field/plate"))
            break;
        draw(frame % framesBetweenFillers == 0);
        decodedInView += renderer().stats().picturesDecodedInView;
    }
    glDisable(GL_RASTERIZER_DISCARD);
    EXPECT_LT(frame, frameCap) << "the replay never ended";
    EXPECT_EQ(decodedInView, 0);
}

} // namespace
