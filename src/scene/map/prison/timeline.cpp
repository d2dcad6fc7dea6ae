/*
 * Draws the strip of heads from a snapshot of the model: finished prisoners grey, the current one
 * larger and breathing, and unknown ones as question marks after the last captive. Nothing here
 * follows later changes, so the caller must remove the group and create it again when the turn
 * passes on. A tap on a captive's head hands his entry to the caller.
 */
#include "scene/map/prison/timeline.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/scrollView.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace prison {
namespace {

constexpr Rect stripArea{150, 112, 750, 262};
constexpr float headStep = 100;
constexpr float headScale = 0.6f;
/// The strip starts with the current head in this place.
constexpr int currentPlace = 3;

// Numbers start from 1: head 1 stands at 60 and head 3 at 260, halfway down the strip.
Point headAt(int number)
{
    return {(static_cast<float>(number) - 0.4f) * headStep, stripArea.height() / 2};
}

void addCount(Handle<Group> parent, int reached, int total)
{
    layout::column({ui::newText({.parent = parent, .text = "Арестовано:", .size = 18, .color = gColor::muted}),
                    ui::newText({.parent = parent,
                                 .name = "count",
                                 .text = fmt::format("{}/{}", numlib::grouped(reached), numlib::grouped(total)),
                                 .size = 30,
                                 .color = gColor::deepYellow,
                                 .isBold = true})},
                   {.gap = 6, .x = 82, .y = stripArea.center().y});
}

} // namespace

Handle<Group> createTimeline(Handle<Group> parent, const PrisonerViewModel& model,
                             const Callback<const PrisonerEntry&>& onTap)
{
    const auto total = static_cast<int>(model.captives().size());
    const int current = model.state().prisonerID;
    // Once all are finished the position is one past the last captive, so it is capped: with 4
    // captives, position 5 still counts as 4/4.
    const int reached = std::min(current, total);
    // Unknown heads follow the captives: 2 captives make 7 slots and 3 make 6. There are never
    // fewer than 5, so a new player's strip is not bare.
    const int slots = total + (total < 3 ? 5 : 3);

    const auto timeline = newGroup(parent);
    timeline->setName("timeline");
    newImage(timeline, artPath("strip"), stageCenter.x, stripArea.center().y);
    addCount(timeline, reached, total);

    // The content ends as far after the last head as it begins before the first: for 6 slots, 560
    // + 60 = 620, against 600 visible.
    const auto strip =
        newScrollView(timeline, {.area = stripArea,
                                 .axes = ScrollAxes::horizontal,
                                 .contentSize = Size{headAt(slots).x + headAt(1).x, stripArea.height()}});
    // Drawn before the heads so that it passes behind them.
    newLine(strip->content(), {headAt(1), headAt(slots)}, gColor::goldLine, 3);
    for (int number = 1; number <= slots; ++number) {
        const auto slot = newGroup(strip->content(), headAt(number).x, headAt(number).y);
        if (number > total) {
            newImage(slot, artPath("head/unknown"))->setScale(headScale);
            ui::newText({.parent = slot, .text = "?", .size = 36, .color = gColor::deepYellow, .isBold = true});
            continue;
        }
        const PrisonerEntry& prisoner = model.captives()[number - 1];
        const auto head = newImage(slot, prisoner.headPath());
        head->setScale(headScale);
        head->setGray(number < current);
        if (number == current) {
            // The scale of the slot multiplies that of the head, so the breathing between 0.55 and
            // 0.65 shows as about 0.83 to 0.98. When all are finished no slot matches and none is
            // enlarged.
            slot->setScale(1.5f);
            animations::breathingScale(head, {.showScale = 0.65f, .hideScale = 0.55f});
        }
        // Capturing by value copies the entry behind the reference and the callback too, so the
        // tap does not depend on the model's list or on the caller's argument.
        gFunc::setTap(slot, [=] { onTap(prisoner); }, {.name = fmt::format("head{}", number)});
    }
    // With 5 reached the content moves by -200, which brings head 5 from 460 to 260, the third
    // place. With 1 reached it moves by +200 to the same spot.
    strip->setContentPosition({static_cast<float>(currentPlace - reached) * headStep, 0});
    return timeline;
}

} // namespace prison
