/*
 * Draws the day's activity points as a bar with chests above it and lets ready chests be opened.
 * The constructor builds the fixed parts and the bar, while refresh rewrites the points and
 * rebuilds the chests from the model's present state. When points have grown, scrollToActive must
 * be called to move the bar, since refresh leaves it alone; it refreshes once the bar has arrived.
 * Opening a chest changes no points, so there a refresh is enough.
 */
#include "scene/home/missions/activityStrip.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace missions {
namespace {

/// A chest's usual goal, and its distance from the bar's left end.
struct Mark {
    Amount goal = 0;
    float x = 0;
};
// activityFill looks a reached goal up here to find where its stretch begins; the chests
// themselves are placed by index alone.
constexpr Mark marks[] = {{10, 93}, {30, 207}, {60, 321}, {100, 435}, {140, 549}};
constexpr std::size_t plainChests = 3;
constexpr float barLength = 560;
/// What the fill covers between two goals.
constexpr float stride = 110;

constexpr float barLeft = -256, barY = 36;
constexpr float chestY = -38, goalY = 72;
constexpr float pointsX = -296;
constexpr Millis fillTime = 500;
/// On the stage.
constexpr float chestAwardsY = 230;

/// Two shakes and a rest, without end.
void wobble(Handle<DisplayObject> chest)
{
    // A round lasts 900 ms and a shake 200, so share runs through 4.5 shakes, of which the first
    // two are drawn and the rest is the pause.
    constexpr float shake = 200, round = 2 * shake + 500, degrees = 10;
    chest->tween({.time = static_cast<Millis>(round), .iterations = forever, .onUpdate = [chest](float share) {
                      const float shakes = share * round / shake;
                      // A triangle wave from -1 to 1. The shift of 0.75 starts it upright: 0
                      // shakes give 0, 0.25 gives 1, 0.75 gives -1, and at 2 shakes it is back at
                      // 0, so the pause begins without a jump.
                      const float swing = 4 * std::abs(std::fmod(shakes + 0.75f, 1.f) - 0.5f) - 1;
                      chest->setRotation(shakes < 2 ? degrees * swing : 0);
                  }});
}

std::string_view lookOf(ClaimState state)
{
    return state == ClaimState::unmet ? "closed" : state == ClaimState::ready ? "full" : "empty";
}

} // namespace

// Works on the stretch between the two goals around the points. With the usual goals, 45 points
// lie between 30 and 60: 207 + 110 * 15 / 30 = 262, and 262 of 560 is about 46.8 percent.
float activityFill(const std::vector<MissionActiveRow>& chests, Amount points)
{
    // The first goal above the points, with the goals taken to rise. If none is left, or it lies
    // beyond the marks, the bar is full.
    const auto next = std::ranges::find_if(chests, [&](const MissionActiveRow& chest) { return chest.goal > points; });
    if (next == chests.end() || next - chests.begin() >= std::ssize(marks))
        return 100;
    const Amount reached = next == chests.begin() ? 0 : std::prev(next)->goal;
    // Keeps the division below from a divisor of zero or less.
    if (next->goal <= reached)
        return 0;
    const auto mark = std::ranges::find(marks, reached, &Mark::goal);
    const float x = (mark == std::end(marks) ? 0 : mark->x) +
                    stride * static_cast<float>(points - reached) / static_cast<float>(next->goal - reached);
    return std::clamp(x / barLength * 100, 0.f, 100.f);
}

ActivityStrip::ActivityStrip(MissionViewModel& model)
    : model(model), chests(serverData().table<MissionActiveRow>().rows())
{
    setName("activity");
    fixBounds(Rect::around({}, size));
    gUI::createPlate({.parent = this, .kind = gUI::PlateKind::panel, .width = size.width, .height = size.height});
    ui::newText({.parent = this,
                 .text = "Активность\nза день",
                 .size = 18,
                 .color = gColor::golden,
                 .x = pointsX + 24,
                 .y = -46});
    bar = gUI::pakProgress({.parent = this,
                            .value = activityFill(chests, model.curActive()),
                            .color = gUI::BarColor::gold,
                            .width = barLength,
                            .height = 20,
                            .x = barLeft + barLength / 2,
                            .y = barY});
    gUI::createAwardIcon(this, activityPoints(0), 60)->setPosition(pointsX, 18);
    points = ui::newText({.parent = this,
                          .name = "points",
                          .size = 26,
                          .color = gColor::deepYellow,
                          .isBold = true,
                          .fitWidth = 76,
                          .x = pointsX,
                          .y = goalY - 4});
    shelf = newGroup(this);
    refresh();
}

void ActivityStrip::scrollToActive()
{
    // The shield is taken before the bar starts and is held by the callback, so it stays until the
    // bar has arrived.
    bar->animateTo(activityFill(chests, model.curActive()), fillTime, [this, shield = ui::touchShield("activity")] {
        shield.release();
        refresh();
    });
}

void ActivityStrip::refresh()
{
    points->setText(numlib::grouped(model.curActive()));
    shelf->removeChildren();
    // A chest beyond the last mark has no place on the bar and is not shown.
    for (std::size_t index = 0; index < std::min(chests.size(), std::size(marks)); ++index)
        addChest(index);
}

void ActivityStrip::addChest(std::size_t index)
{
    const MissionActiveRow& chest = chests[index];
    const ClaimState state = model.stateOf(chest);
    const float x = barLeft + marks[index].x;
    newImage(shelf, fmt::format("assets/image/mission/marker_{}.png", state == ClaimState::unmet ? "dark" : "lit"), x,
             barY);
    ui::newText({.parent = shelf, .text = numlib::grouped(chest.goal), .x = x, .y = goalY});
    if (state == ClaimState::ready)
        animations::circle(newImageRect(shelf, "assets/image/awards/halo.png", {150, 150}, x, chestY), 6000);

    const auto picture =
        newImage(shelf, fmt::format("assets/image/mission/chest{}_{}.png", index < plainChests ? 1 : 2, lookOf(state)),
                 x, chestY);
    if (state == ClaimState::ready)
        wobble(picture);
    // The tap keeps a reference into chests, so that vector must not be changed while the shelf
    // stands.
    gFunc::setTap(picture, [this, &chest] { tapChest(chest); },
                  {.name = fmt::format("chest{}", index + 1), .pressedScale = 0.9f});
}

void ActivityStrip::tapChest(const MissionActiveRow& chest)
{
    // The state is read at the tap. Unmet and claimed chests alike only show what they may hold.
    if (model.stateOf(chest) != ClaimState::ready) {
        gUI::showAwardPreview({.note = fmt::format("Нужно очков активности: {}", numlib::grouped(chest.goal)),
                               .heading = "Может выпасть: ",
                               .awards = chest.rewardFormat,
                               .showsAmount = false});
        return;
    }
    // The model has marked the chest as opened before this callback runs, so refresh draws it
    // empty. The effect's height is turned from a stage position into an offset from the stage's
    // centre.
    model.reqGetActiveAward(chest.goal, whileShown([this](const Awards& awards) {
                                gUI::createAwardFullEffect({.awards = awards, .y = chestAwardsY - stageCenter.y});
                                refresh();
                            }));
}

} // namespace missions
