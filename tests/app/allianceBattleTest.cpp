#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"

#include <set>
#include <string>

namespace {

/// The gilded border of the line-ups' frame.
constexpr float border = 24;
/// A half's lines of text: its alliance's name, the members sent, or why it has none.
const std::set<std::string, std::less<>> lineNames{"name", "count", "lost", "noOpponent"};

class AllianceBattleTest : public PlayFixture {};

// On the war day's waiting page, every line of both halves stays inside the frame's border.
TEST_F(AllianceBattleTest, TheLineUpsKeepInsideTheirFrame)
{
    play("start veteran\n"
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
         "tap #battle\n"
         "tap #warDay/speaker/bubble\n"
         "see #waiting/participants/right/count\n");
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

} // namespace
