/*
 * Draws one trade post on the map as a building with a name plate. A new marker is built as the
 * current post, with a pulsing highlight, a moving arrow and taps on both building and plate;
 * markPassed() or markAhead() then takes these away and sets the other look. The building's name
 * changes along with the state.
 */
#include "scene/map/dailyWaves/postMarker.hpp"

#include "engine/display/image.hpp"
#include "scene/map/dailyWaves/grind.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace dailyWaves {
namespace {

constexpr Size leastPlate{160, 35};
constexpr float plateY = 40;
constexpr float arrowY = -60;
/// The pictures up to this one are drawn larger.
constexpr int lastLargePicture = 3;
constexpr float edgeMargin = 14;
constexpr float aheadAlpha = 0.75f;

} // namespace

// Leaves the scale to the caller, since the map and the contest show the building at different
// sizes.
Handle<Image> createBuilding(Handle<Group> parent, const TradeLevelRow& post)
{
    return newImage(parent, tradeArt(fmt::format("build/{}", post.imageID)));
}

PostMarker::PostMarker(const TradeLevelRow& post, Point at, const Callback<>& onTap)
{
    setName(fmt::format("post{}", post.levelNum));
    setPosition(at);
    building = createBuilding(this, post);
    building->setScale(post.imageID <= lastLargePicture ? 0.4f : 0.6f);

    plate = newGroup(this);
    const auto label =
        ui::newText({.parent = plate, .text = fmt::format("{}. {}", post.levelNum, post.levelName), .size = 20});
    // The label is made first because its width decides the plate's: 100 gives the least width of
    // 160, and 200 gives 220. The background is then sent behind it.
    const float width = std::max(leastPlate.width, label->width() + 20);
    ui::newSprite9Image({.parent = plate, .path = tradeArt("plate"), .width = width, .height = leastPlate.height})
        ->toBack();
    // A long name at the side of the map moves inward.
    const float reach = width / 2 + edgeMargin;
    // Clamps in the parent's coordinates, then subtracts the marker's own x, as the plate is its
    // child. At x 60 with a plate of 160 the reach is 94, so the plate sits 34 to the right of the
    // building.
    plate->setPosition(std::min(std::max(at.x, reach), stageSize.width - reach) - at.x, plateY);

    highlight = ui::newSprite9Image(
        {.parent = plate, .path = tradeArt("highlight"), .width = width + 14, .height = leastPlate.height + 14});
    animations::breathingAlpha(highlight, {.showAlpha = 1, .hideAlpha = 0});
    arrow = newImage(this, tradeArt("arrow"), 0, arrowY);
    arrow->setScale(0.8f);
    animations::upDownAction(arrow);

    gFunc::setTap(building, onTap, {.name = "current", .pressedScale = 0.35f});
    gFunc::setTap(plate, onTap, {.pressedScale = 0.95f});
}

void PostMarker::markPassed()
{
    highlight.remove();
    arrow.remove();
    building->setName("passed");
    // Building and plate each have a tap of their own, so both have to be disabled.
    building->isEnabled = plate->isEnabled = false;
    newImage(plate, tradeArt("passed"), plate->width() / 2 - 8, -leastPlate.height / 2 - 4);
}

void PostMarker::markAhead()
{
    highlight.remove();
    arrow.remove();
    building->setName("ahead");
    building->setGray(true);
    building->isEnabled = plate->isEnabled = false;
    plate->setAlpha(aheadAlpha);
}

float PostMarker::nameY() const
{
    // Gives the plate's height in the parent's coordinates; the clamping in the constructor shifts
    // it only sideways.
    return y() + plateY;
}

} // namespace dailyWaves
