/*
 * Builds one speaking figure on an otherwise emptied scene layer and checks which toasts the
 * moving-picture check complains of. The fixture starts the veteran, the test adds a panorama with
 * a single hotspot, and the heights of its face and words are read back from the stage. A toast is
 * then laid at each height in turn, and drive::findMovingFaults is asked what it sees.
 */
#include "drive/motionCheck.hpp"
#include "app/playFixture.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/hud/panorama.hpp"
#include "ui/layers.hpp"
#include "ui/text.hpp"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class MotionCheckTest : public PlayFixture {
protected:
    MotionCheckTest() { play("start veteran\n"); }
};

// A toast over a person's face, or over the words he speaks, hides him; one above them does not.
TEST_F(MotionCheckTest, NamesAToastOverAFaceOrASpeakersWords)
{
    // The teacher stands alone on the screens.
    for (const auto& shown : ui::layers().scenes->children())
        shown->setVisible(false);
    const auto yard = ui::layers().scenes->add<Group>();
    const auto panorama = yard->add<hud::Panorama>(hud::PanoramaOptions{.name = "fixture", .width = 750});
    const auto teacher = panorama->addHotspot({.name = "teacher",
                                               .text = "Учитель",
                                               .path = "assets/image/otherRole/home/3.png",
                                               .plateAt = {0, 130},
                                               .bubbleAt = {0, -110},
                                               .bubbleWidth = 160,
                                               .isPerson = true,
                                               .x = 375,
                                               .y = 900});
    teacher->setBubble("Дела ждут");
    game.advance(500);
    // Both are dereferenced just below, so the test ends here if either is not on the stage.
    ASSERT_TRUE(teacher->headOnStage() && teacher->shownBubble());
    // Measured, not written down, so the toasts still land on their targets if the layout of
    // figure or bubble changes.
    const float face = teacher->headOnStage()->center().y, words = teacher->shownBubble()->body.center().y;

    const struct {
        std::string_view name;
        float y;
        std::string_view fault;
    } cases[] = {
        {"over the face", face, "lies over a face"},
        {"over the words", words, "lies over the words of #teacher"},
        {"far above them", 300, ""},
    };
    for (const auto& [name, y, fault] : cases) {
        SCOPED_TRACE(name);
        const auto toast = newGroup(ui::layers().toasts, stageCenter.x, y);
        toast->setName("toast");
        newRect(toast, Rect::around({}, {600, 80}), Color::rgb(0x201010));
        ui::newText({.parent = toast, .text = "Отказано", .size = 24, .color = gColor::lightWhite});
        const std::vector<std::string> faults = drive::findMovingFaults();
        // A clear toast must bring no fault at all, whereas a covering one may bring others beside
        // the one named.
        if (fault.empty())
            EXPECT_THAT(faults, IsEmpty());
        else
            EXPECT_THAT(faults, Contains(HasSubstr(fault)));
        // The next case must meet its own toast alone.
        toast.remove();
    }
}

} // namespace
