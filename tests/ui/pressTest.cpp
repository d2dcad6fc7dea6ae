/*
 * Checks which touches count as a press on buttons, check boxes and plain squares. The controls
 * sit around one spot, the tests play touches there, and a counter shows how often the release
 * callbacks ran. A callback may come only after the release, so most checks let a little time pass
 * first.
 */
#include "ui/press.hpp"

#include "engine/lists/scrollView.hpp"
#include "support/engineFixture.hpp"
#include "ui/button.hpp"
#include "ui/checkBox.hpp"
#include "ui/maskLayer.hpp"

namespace {

constexpr Point spot{300, 300};

class Presses : public EngineFixture {
protected:
    Handle<ui::Button> addButton(Handle<Group> parent, std::optional<Rect> bounds = {})
    {
        return ui::newButton({.parent = parent,
                              .path = "assets/image/button/btn6.png",
                              .bounds = bounds,
                              .x = spot.x,
                              .y = spot.y,
                              .onRelease = count});
    }
    Handle<DisplayObject> addSquare(Handle<Group> parent) { return newRect(parent, Rect::around(spot, {100, 100})); }
    /// From `spot`, by these offsets.
    void stroke(std::initializer_list<Point> offsets)
    {
        Point at = spot;
        stage().touchDown(at);
        // Offsets count from `spot`, not from the point before: {0, 100} then {0, 20} visits y
        // 400, then 320, and lifts there. With no offsets the stroke is a plain tap.
        for (const Point offset : offsets)
            stage().touchMove(at = spot + offset);
        stage().touchUp(at);
        advance(50);
    }

    int runs = 0;
    const Callback<> count = [this] { ++runs; };
};

TEST_F(Presses, AButtonFollowsTheFingerAndRunsOnlyWhenReleasedInside)
{
    const auto button = addButton(root);
    stage().touchDown(spot);
    EXPECT_TRUE(button->isOver());
    stage().touchMove({300, 400});
    EXPECT_FALSE(button->isOver());
    stage().touchUp({300, 400});
    EXPECT_EQ(runs, 0);

    // Leaving the button does not end the press: the finger goes 100 away but lifts 20 from the
    // centre, inside again.
    stroke({{0, 100}, {0, 20}});
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(button->isOver());
}

TEST_F(Presses, TouchesPassADisabledButtonAndTheOutsideOfItsBounds)
{
    int beneath = 0;
    gFunc::touchRelease(newRect(root, stageRect), [&] { ++beneath; });
    // These bounds reach 20 from the button's centre, so the tap 60 to the right goes to the sheet
    // beneath. The next stroke hits the button, and the last passes through it once disabled: one
    // run, two touches beneath.
    const auto button = addButton(root, Rect::around({}, {40, 40}));
    tap(spot + Point{60, 0});
    advance(50);
    stroke({});
    button->setEnabled(false);
    stroke({});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(beneath, 2);
}

TEST_F(Presses, AListTakesTheDragBeyondEachControlsThreshold)
{
    const struct {
        std::function<void(Handle<Group>)> add;
        float slop;
    } controls[] = {{[&](auto list) { addButton(list); }, 5},
                    {[&](auto list) {
                         ui::newCheckBox(
                             {.parent = list, .x = spot.x, .y = spot.y, .onRelease = [&](bool) { ++runs; }});
                     },
                     5},
                    {[&](auto list) { gFunc::setTap(addSquare(list), count); }, 10},
                    {[&](auto list) { gFunc::touchRelease(addSquare(list), count); }, 10}};
    for (const auto& [add, slop] : controls) {
        runs = 0;
        const auto list = newScrollView(root, {.area = {0, 0, 750, 600}, .contentSize = Size{750, 3000}});
        add(list->content());
        // A move of exactly the slop, 5 or 10, still counts as a press.
        stroke({{0, -slop}});
        EXPECT_EQ(runs, 1);
        // One unit more loses the press for good, even though the finger returns to its start.
        stroke({{slop + 1, 0}, {}});
        EXPECT_EQ(runs, 1);

        stage().touchDown(spot);
        stage().touchMove(spot - Point{0, slop + 1});
        stage().touchMove(spot - Point{0, slop + 101});
        // The content moves only by what follows the takeover: for a button the finger goes 106 in
        // all, the first 6 are spent on the threshold, and 100 remain.
        EXPECT_NEAR(list->contentPosition().y, -100, 0.01);
        stage().touchUp(spot);
        advance(50);
        EXPECT_EQ(runs, 1);
        // Leaves `spot` free for the next round's control.
        list.remove();
    }
}

TEST_F(Presses, TheStandardTapShrinksAndRunsOnceForADoubleTap)
{
    const auto square = addSquare(root);
    square->setScale(-1, 1);
    gFunc::setTap(square, count);
    // The second handler must be ignored, leaving `count` in place.
    gFunc::setTap(square, [] { FAIL() << "installed twice"; });

    // The bounds are those from before the shrinking.
    const Point edge = spot + Point{48, 0};
    // At 48 from the centre the touch is inside the half width of 50, but outside the 40 left at
    // scale 0.8.
    stage().touchDown(edge);
    EXPECT_FLOAT_EQ(square->xScale(), -0.8f);
    stage().touchUp(edge);
    tap(spot);
    advance(50);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(square->xScale(), -1);

    // The run comes some time after the release, so removing the square in between must cancel it.
    tap(spot);
    square.remove();
    advance(50);
    EXPECT_EQ(runs, 1);
}

TEST_F(Presses, ACheckBoxFlipsAlsoByItsCaptionAndAnInvisibleMaskBlocksIt)
{
    std::vector<bool> states;
    const auto box = ui::newCheckBox(
        {.parent = root, .text = "Больше не спрашивать", .x = spot.x, .y = spot.y, .onRelease = [&](bool isChecked) {
             states.push_back(isChecked);
         }});
    tap({box->contentBounds().left + 20, spot.y});
    tap({box->contentBounds().right - 20, spot.y});
    // The mask goes on top, so the two taps after it must add no states.
    ui::newMaskLayer(root);
    tap(spot);
    tap(spot);
    EXPECT_THAT(states, testing::ElementsAre(true, false));
}

} // namespace
