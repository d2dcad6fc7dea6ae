/*
 * Provides the base of the full-screen celebrations and the decorations they are put together
 * from. The constructor fades in a themed sky and, after a delay, accepts the tap that closes the
 * window. The free functions each add one piece to a parent, and since later children cover
 * earlier ones, the order of the calls decides what lies on top. A Theme supplies the picture
 * folder, the tint of the rays and the names of the particle effects.
 */
#include "gamelib/celebrations/celebration.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace celebration {
namespace {

constexpr Millis discTurnTime = 90000;
constexpr float promptY = 1304;
/// The room on the banner's ribbon between its scrolls: a long title goes to two lines, set smaller, to fit it.
constexpr Size bannerText{420, 84};

// The theme's name is its folder, so each theme needs its own file for every name asked for here:
// sky, disc, clouds and banner.
std::string pathOf(const Theme& theme, std::string_view file)
{
    return fmt::format("assets/image/celebration/{}/{}.png", theme.name, file);
}

} // namespace

// The popup's own entrance is turned off because the panel fades in instead, and Back does not
// close it. Taps count only once tapDelay has passed.
Celebration::Celebration(const Options& options, const Theme& theme)
    : Popup({.dim = options.dim, .popsIn = false, .popsOut = false, .closesOnBack = false, .closesOnTap = true})
{
    setName(options.name);
    // A notice that falls due meanwhile waits for it to go, so that it covers nothing of it.
    gHint().holdNoticesWhile(Handle<DisplayObject>(this));
    // With the panel at the origin, its children can be placed in stage coordinates, as addSky
    // does with stageCenter.
    panel->setPosition({});
    addSky(panel, theme);
    panel->setAlpha(0);
    panel->tween({.alpha = 1, .time = options.fadeTime});
    after(options.tapDelay, [this] {
        // Set together with the prompt, so that the player is invited to tap exactly when a tap
        // begins to work. The prompt belongs to the window and not to the panel, so the panel's
        // fade does not affect it.
        takesTap = true;
        addTapPrompt(this);
    });
}

// An early tap is dropped, not remembered: the player has to tap again after the delay.
void Celebration::dismiss()
{
    if (takesTap)
        close();
}

void addSky(Handle<Group> parent, const Theme& theme)
{
    newImageRect(parent, pathOf(theme, "sky"), stageSize, stageCenter.x, stageCenter.y);
}

void addTapPrompt(Handle<Group> parent)
{
    const auto prompt = ui::newStrokeText({.parent = parent,
                                           .text = "[Нажмите, чтобы продолжить]",
                                           .size = 19,
                                           .color = gColor::muted,
                                           .x = stageCenter.x,
                                           .y = promptY});
    animations::breathingAlpha(prompt, {.showAlpha = 1, .hideAlpha = 0.5f});
}

void addParticles(Handle<Group> parent, std::string_view name, Point at)
{
    particleDesigner::newEmitter(parent, fmt::format("assets/particle/{}.json", name), at.x, at.y);
}

// One white-to-tint picture serves all themes, coloured by the theme's light. Being additive, the
// rays brighten what is already beneath them, so add the background first.
void addRays(Handle<Group> parent, const Theme& theme, Point at, float diameter, Millis turnTime)
{
    const auto rays = newImageRect(parent, "assets/image/celebration/rays.png", {diameter, diameter}, at.x, at.y);
    rays->setTint(theme.light);
    rays->setAdditive(true);
    animations::circle(rays, turnTime);
}

// Stacks the rays, the disc, the embers and a burst in that order around one point. The embers
// start 200 below it.
void addGlory(Handle<Group> parent, const Theme& theme, Point at)
{
    addRays(parent, theme, at);
    const auto disc = newImage(parent, pathOf(theme, "disc"), at.x, at.y);
    disc->setScale(0.4f);
    // The easing carries the disc a little past full size before it settles. Growing and turning
    // change different properties, so both can run at once.
    disc->tween({.scale = 1, .time = 600, .easing = easing::outBack});
    animations::circle(disc, discTurnTime);
    addParticles(parent, theme.embers, at + Point{0, 200});
    gUI::createEffectSprite({.parent = parent, .name = "createTeam", .x = at.x, .y = at.y, .time = 800})
        ->setScale(2.5f, 3.5f);
}

// Starts 12 left of the centre and drifts to 12 right of it in four seconds, then back, without
// end.
void addClouds(Handle<Group> parent, const Theme& theme, float y)
{
    const auto clouds = newImage(parent, pathOf(theme, "clouds"), stageCenter.x - 12, y);
    clouds->tween(
        {.x = stageCenter.x + 12, .time = 4000, .easing = easing::inOutSine, .iterations = forever, .isYoyo = true});
}

// The point places the whole group and everything inside is relative to it, so the caller can move
// or animate the banner as one. The sparks are added between the plate and the title, which keeps
// the text on top.
Handle<Group> addBanner(Handle<Group> parent, const Theme& theme, std::string text, Point at)
{
    const auto banner = newGroup(parent, at.x, at.y);
    // The title's plate, which may straddle the edge of the panel beneath it.
    ui::newSprite9Image({.parent = banner, .path = pathOf(theme, "banner")});
    addParticles(banner, theme.sparks, {});
    ui::newStrokeText({.parent = banner,
                       .name = "title",
                       .text = std::move(text),
                       .size = 44,
                       .color = gColor::golden,
                       .isBold = true,
                       .offset = 2.5f,
                       .fitWidth = bannerText.width,
                       .fitHeight = bannerText.height,
                       .width = bannerText.width,
                       .y = -4});
    return banner;
}

// Returns the inner group, not the plate, for the caller to fill. Its contents are enlarged by
// 1.2, so the plate's 380 by 64 offers about 316 by 53 in the group's own units.
Handle<Group> addNamePlate(Handle<Group> parent, Point at)
{
    const auto plate = gUI::createPlate(
        {.parent = parent, .kind = gUI::PlateKind::ribbon, .width = 380, .height = 64, .x = at.x, .y = at.y});
    const auto name = newGroup(plate);
    name->setScale(1.2f);
    return name;
}

} // namespace celebration
