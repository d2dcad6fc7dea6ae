/*
 * Plays the banner of a critical success as one chain of tweens and timers, each step started by
 * the end of the step before. The banner slides in, its word is stamped, then the trigger's name,
 * and showCaption takes over to bring in the words and fade the whole group out. Removal hangs on
 * the end of that chain, about 5.2 seconds in: 500 + 800 + 800 + 2100 + 1000 ms.
 */
#include "gamelib/celebrations/miracle.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

/// Where the banner stands on a screen that has no free band for it.
constexpr float bannerY = 470;
/// Such a screen darkens this much while the banner stands over it, so that what it covers is plainly set aside.
constexpr float dimming = 0.7f;
constexpr float captionY = 200;
constexpr float captionRise = 100;
constexpr Millis slideTime = 500;
constexpr Millis stageTime = 800;
constexpr Millis lingerTime = 1300;

void showCaption(Handle<Group> shown, Handle<Group> banner, const std::string& words)
{
    // The plate fades in empty below the banner; the words are set only once it is opaque, as it
    // starts to rise by `captionRise`.
    const auto caption = createPlate(
        {.parent = banner, .kind = PlateKind::jadeRibbon, .size = 26, .width = 680, .height = 64, .y = captionY});
    caption->setAlpha(0);
    caption->tween({.alpha = 1, .time = stageTime, .onComplete = [=] {
                        caption->setText(words);
                        caption->tween({.y = captionY - captionRise, .time = stageTime});
                        // The delay runs from the moment the caption starts to rise, so the words
                        // rest for `lingerTime` after the 800 ms climb.
                        shown->tween({.alpha = 0, .time = 1000, .delay = stageTime + lingerTime, .onComplete = [=] {
                                          shown.remove();
                                      }});
                    }});
}

} // namespace

Handle<Group> miracle(Handle<Group> parent, MiracleTrigger trigger, std::optional<float> freeBandY)
{
    // The number picks both the table row and the picture, so a new trigger needs a row and a
    // trigger{id}.png.
    const auto id = static_cast<int>(trigger);
    const std::string words = serverData().table<MiracleRow>().at(id).text;
    const auto shown = newGroup(parent);
    shown->setName("miracle");
    // Disabled, so that the mask darkens without catching touches.
    if (!freeBandY)
        ui::newMaskLayer(shown, dimming)->isEnabled = false;
    const auto banner = newGroup(shown, -stageCenter.x, freeBandY.value_or(bannerY));
    newImage(banner, "assets/image/tip/miracle/banner.png");
    gMusic().playEffect("miracle");

    banner->tween({.x = stageCenter.x, .time = slideTime, .easing = easing::outQuad, .onComplete = [=] {
                       const auto word = newImage(banner, "assets/image/tip/tip111.png");
                       const auto name = newImage(banner, fmt::format("assets/image/tip/miracle/trigger{}.png", id));
                       // The pair is laid out before the name is hidden, so the word already
                       // stands in its final place.
                       layout::row({word, name}, {.gap = 0});
                       name->setVisible(false);
                       animations::seal(word);
                       banner->after(stageTime, [=] {
                           name->setVisible(true);
                           animations::seal(name);
                           showCaption(shown, banner, words);
                       });
                   }});
    return shown;
}

} // namespace gUI
