/*
 * Builds an icon as one group placed at `at`: button picture, ring of light, title and red dot,
 * then either a turning sign or the tap handler. createIcon() reads the Icon once, so a later
 * change of state shows only when a new icon is built.
 */
#include "gamelib/events/eventIcon.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/widgets/marks.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"

#include <fmt/format.h>

namespace events {
namespace {

constexpr Size buttonSize{92, 92};
constexpr Size titleSize{118, 46};
constexpr float titleY = 44;
constexpr Rect tapArea{-56, -52, 56, 64};
constexpr Point redDotAt{33, -33};
constexpr float lightScale = 0.7f;

// The choice is made for each picture separately, so a pack that has the button but no title gets
// the package's title. `stem` must then name a picture in the package.
Handle<Image> addPicture(Handle<Group> parent, const Icon& icon, std::string_view packFile, const std::string& stem)
{
    if (!icon.packFolder.empty())
        if (const auto packed = tryImage(parent, fmt::format("{}/{}", icon.packFolder, packFile))) {
            packed->setName("packed");
            return packed;
        }
    return newImage(parent, fmt::format("assets/image/events/{}.png", stem));
}

} // namespace

Handle<Group> createIcon(Handle<Group> parent, const Icon& icon, Point at)
{
    const auto group = newGroup(parent, at.x, at.y);
    group->setName(icon.name);
    group->fixBounds(tapArea);
    addPicture(group, icon, "btn3.png", icon.button.empty() ? icon.name : icon.button)->shrinkToFit(buttonSize);
    const auto light =
        gUI::createEffectSprite({.parent = group, .name = "circle_light_3", .time = 1000, .loop = forever});
    light->setAlpha(0.7f);
    light->setScale(lightScale);
    // With `button` and `title` empty, the name "tomb" gives tomb.png and tombTitle.png.
    const auto title = addPicture(group, icon, "title1.png", (icon.title.empty() ? icon.name : icon.title) + "Title");
    title->shrinkToFit(titleSize);
    title->setY(titleY);
    gUI::setRedDot(group, icon.isRed, redDotAt);

    // A loading icon does not get onTap attached; it has to be built anew before it answers.
    if (icon.isLoading) {
        const auto sign = newImage(group, gUI::mark::spinner);
        sign->setName("loading");
        sign->shrinkToFit({64, 64});
        animations::circle(sign, 2000);
        common::setNoReturn(newTouchArea(group, Rect::around({}, {130, 130})));
    } else {
        gFunc::setTap(group, icon.onTap, {.pressedScale = 0.9f});
    }
    return group;
}

} // namespace events
