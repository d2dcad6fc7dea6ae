/*
 * Hands the film player a callback that covers the stage in black and opens the home scene
 * beneath.
 */
#include "scene/default/entry/storyView.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "scene/default/entry/film.hpp"
#include "ui/gColor.hpp"
#include "ui/layers.hpp"

namespace entry {
namespace {

void fadeIntoMansion()
{
    // The veil hangs in the toasts layer, not in this view, so it can go on fading across the
    // scene change.
    const auto veil = newRect(ui::layers().toasts, stageRect, gColor::black);
    veil->tween({.alpha = 0, .time = 500, .onComplete = [veil] { veil.remove(); }});
    gFunc::gotoScene(homeSceneName);
}

} // namespace

void StoryView::create()
{
    playFilm(this, "assets/music/story.mp4", fadeIntoMansion);
}

} // namespace entry
