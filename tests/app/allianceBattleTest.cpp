#include "app/playFixture.hpp"
#include "engine/display/image.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/scheduler.hpp"

#include <GLES3/gl3.h>
#include <chrono>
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

void drawFrame()
{
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
}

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

// A played replay: the frame that opens it decodes none of its sheets, which the frames after it ready; and for as
// long as it lives they stay on the card, however long none is drawn and however full the texture budget. Decoded
// again in the frame that showed one, a sheet held that frame up for 30 ms.
TEST_F(AllianceBattleTest, TheReplayReadiesItsSheetsAfterItsFirstFrameAndKeepsThem)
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
    const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int frame = 0; frame < 60 || (renderer().picturesAhead() > 0 && std::chrono::steady_clock::now() < given);
         ++frame) {
        game.host().jump(frameMillis);
        drawFrame();
    }
    for (const std::string_view sheet : clashSheets)
        EXPECT_TRUE(renderer().isOnCard(sheet)) << sheet << " was not readied";

    // The replay stands still for longer than a picture readied ahead is spared, while pictures that fill the
    // budget are drawn, a frame each.
    constexpr int side = 2048;
    constexpr int framesSpared = 700;
    // Only the frames count here, not their pixels.
    glEnable(GL_RASTERIZER_DISCARD);
    for (int frame = 0; frame < framesSpared; ++frame) {
        const bool fills = frame % (framesSpared / 20) == 0;
        const auto filler = fills ? stage().root()->add<Image>(Frame::whole(std::make_shared<Picture>(
                                        Bitmap{side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side)})))
                                  : Handle<Image>();
        drawFrame();
        if (fills)
            filler.remove();
    }
    glDisable(GL_RASTERIZER_DISCARD);
    for (const std::string_view sheet : clashSheets)
        EXPECT_TRUE(renderer().isOnCard(sheet)) << sheet << " was given back under the full budget";
}

} // namespace
