/*
 * Builds the scenery of the mansion in layers, from the sky at the back to the boughs in front.
 * `addGrounds` makes all that lies behind the residents and `addForeground` all that lies before
 * them, so the residents have to be added between the two calls. The motion comes from endless
 * tweens, looping sprites and particle emitters, which run by themselves after being set up.
 */
#include "scene/home/mansion/grounds.hpp"

#include "engine/effects/emitter.hpp"
#include "gamelib/figures/effects.hpp"

#include <fmt/format.h>

namespace mansion {
namespace {

/// Where they hang from: the eaves of the hall, of the gatehouse and of the pavilion.
constexpr Point lanterns[] = {{996, 528}, {1072, 528}, {1378, 528}, {1454, 528},
                              {372, 596}, {508, 596},  {2088, 668}, {2252, 668}};
constexpr Point blossomingTrees[] = {{690, 420}, {1500, 330}};

// The anchor is also the point about which a picture turns, so what sways from above needs an
// anchor at its top.
Handle<Image> addPicture(Handle<Group> layer, std::string_view file, Point at, Point anchor = anchor::topLeft)
{
    const auto image = newImage(layer, fmt::format("assets/image/home/{}", file), at.x, at.y);
    image->setAnchor(anchor);
    return image;
}

/// Crosses from `left` to `right` again and again, beginning at the place where it stands.
void drift(Handle<DisplayObject> object, float left, float right, Millis time)
{
    // `left` and `right` must differ. A cloud at 1100 between -200 and 2000 has a head start of
    // 1300 / 2200, about 0.59. It reaches the right end at share 0.41, goes on from the left, and
    // ends the round where it began, so the repeat shows no jump.
    const float headStart = (object->x() - left) / (right - left);
    object->tween({.time = time, .iterations = forever, .onUpdate = [=](float share) {
                       object->setX(std::lerp(left, right, std::fmod(headStart + share, 1.f)));
                   }});
}

void sway(Handle<DisplayObject> object, float degrees, Millis time)
{
    // Starting at one extreme lets the yoyo swing evenly to both sides: 5 degrees means from -5 to
    // 5.
    object->setRotation(-degrees);
    object->tween(
        {.rotation = degrees, .time = time, .easing = easing::inOutSine, .iterations = forever, .isYoyo = true});
}

Handle<Sprite> addCreature(Handle<Group> layer, std::string sheet, Point at, Millis time, float scale)
{
    const auto creature = gUI::createEffectSprite(
        {.parent = layer, .name = std::move(sheet), .x = at.x, .y = at.y, .time = time, .loop = forever});
    creature->setScale(scale);
    return creature;
}

} // namespace

void addGrounds(hud::Panorama& panorama)
{
    addPicture(panorama.addLayer(0.5f), "sky.jpg", {0, 0});
    addPicture(panorama.addLayer(0.6f), "mountains.png", {0, 200});

    const auto air = panorama.addLayer(0.65f);
    drift(addPicture(air, "cloud.png", {1100, 250}, anchor::center), -200, 2000, 80'000);
    drift(addPicture(air, "cloud.png", {400, 370}, anchor::center), -200, 2000, 160'000);
    const auto birds = addPicture(air, "birds.png", {620, 260}, anchor::center);
    // This tween moves only x and the next one only y and the vertical scale, so both can run on
    // the birds at once.
    drift(birds, -400, 2200, 60'000);
    birds->tween(
        {.y = 290, .yScale = 0.7f, .time = 2600, .easing = easing::inOutSine, .iterations = forever, .isYoyo = true});

    addPicture(panorama.addLayer(0.7f), "hills.png", {0, 320});

    const auto courts = panorama.addLayer();
    addPicture(courts, "mansion.png", {0, stageSize.height}, anchor::bottomLeft);
    // The time grows before each use, so the lanterns take from 1830 to 2740 ms and do not swing
    // in step.
    for (Millis time = 1700; const Point at : lanterns)
        sway(addPicture(courts, "lantern.png", at, anchor::top), 5, time += 130);
    addCreature(courts, "xianhe", {850, 985}, 1500, 1.1f);
    for (const Point at : blossomingTrees)
        particleDesigner::newEmitter(courts, "assets/particle/10.json", at.x, at.y);
}

void addForeground(hud::Panorama& panorama)
{
    const auto garden = panorama.addLayer();
    addCreature(garden, "hudie", {1690, 1010}, 1500, 0.5f);
    addCreature(garden, "hudie", {700, 930}, 1500, 0.45f)->setRotation(-50);
    addCreature(garden, "hudie1", {1400, 1060}, 2700, 0.55f);

    const auto boughs = panorama.addLayer(1.15f);
    // These keep the default top left anchor and turn about that corner.
    for (const float x : {-20.f, 950.f, 2080.f})
        sway(addPicture(boughs, "bough.png", {x, 130}), 1.2f, 3400);
}

} // namespace mansion
