#include "drive/motionCheck.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "support/engineFixture.hpp"
#include "ui/layers.hpp"
#include "ui/text.hpp"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using MotionCheck = EngineFixture;

/// A gain as the screens raise one: its amount, on the trail of shade that goes up with it or bare.
Handle<Group> riseGain(Handle<Group> parent, std::string amount, Point at, bool hasTrail)
{
    const auto gain = newGroup(parent, at.x, at.y);
    gain->setName("gain");
    gain->mayOverlap = true;
    if (hasTrail)
        newImageRect(gain, "assets/image/awards/trail.png", {260, 52});
    ui::newStrokeText({.parent = gain, .text = std::move(amount), .size = 30, .strokeColor = gColor::black});
    return gain;
}

// A gain is read where it is at the shot: bare over another text it muddles it, on its trail it does not; it lies on
// another gain, leaves the stage, is cut by the pane that holds it or covered by what the screen draws over it. One
// that is fading out is no longer read.
TEST_F(MotionCheck, NamesAGainThatMeetsATextAnotherGainOrAnEdge)
{
    const struct {
        std::string_view name;
        Point at;
        bool hasTrail;
        float alpha;
        bool isSecondOver;
        bool isClipped;
        bool isBarOver;
        std::string_view fault;
    } cases[] = {
        {"bare, over a heading", {200, 230}, false, 1, false, false, false, "sets its letters on \"Торговля: 2/3\""},
        {"on its trail, over a heading", {200, 230}, true, 1, false, false, false, ""},
        {"fading out over a heading", {200, 230}, false, 0.3f, false, false, false, ""},
        {"over another gain", {400, 600}, true, 1, true, false, false, "the gain \"+71\" lies over the gain \"+71\""},
        {"past the top of the stage", {400, 4}, true, 1, false, false, false, "leaves the stage"},
        {"cut by its pane", {0, 510}, true, 1, false, true, false, "is cut by what holds it"},
        {"under a bar drawn after it", {400, 600}, true, 1, false, false, true, "is covered by #bar"},
        {"clear of everything", {400, 600}, true, 1, false, false, false, ""},
    };
    for (const auto& [name, at, hasTrail, alpha, isSecondOver, isClipped, isBarOver, fault] : cases) {
        SCOPED_TRACE(name);
        const auto sheet = root->add<Group>();
        ui::newText({.parent = sheet, .text = "Торговля: 2/3", .size = 30, .x = 200, .y = 230});
        Handle<Group> holder = sheet;
        if (isClipped) {
            // It shows the stage's top 510 units, and holds the gain from its middle.
            holder = newContainer(sheet, {750, 1020}, 375, 0);
        }
        riseGain(holder, "+71", at, hasTrail)->setAlpha(alpha);
        if (isSecondOver)
            riseGain(holder, "+71", at + Point{10, 12}, true);
        if (isBarOver)
            newImageRect(sheet, "assets/image/awards/trail.png", {750, 60}, 375, at.y)->setName("bar");
        const std::vector<std::string> faults = drive::findMovingFaults();
        if (fault.empty())
            EXPECT_THAT(faults, IsEmpty());
        else
            EXPECT_THAT(faults, ElementsAre(HasSubstr(fault)));
        sheet.remove();
    }
}

} // namespace
