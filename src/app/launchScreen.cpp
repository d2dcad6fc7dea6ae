/*
 * Draws the launch picture with a moving progress mark and fades it out when told to finish. The
 * mark runs on a timer and measures no real progress.
 */
#include "app/launchScreen.hpp"

#include "engine/display/stage.hpp"
#include "ui/text.hpp"

namespace {

constexpr float textY = stageCenter.y + 400;
constexpr float barY = textY + 40;
constexpr float barMargin = 20;
constexpr Millis fadeDelay = 1200;
constexpr Millis fadeTime = 300;

} // namespace

LaunchScreen::LaunchScreen()
{
    // These two lie just above and just below the stage. They hang on the root, so they stay when
    // this screen goes.
    newImage(stage().root(), "assets/adapt/top.jpg", stageCenter.x, 0)->setAnchor(anchor::bottom);
    newImage(stage().root(), "assets/adapt/bottom.jpg", stageCenter.x, stageSize.height)->setAnchor(anchor::top);

    newImageRect(this, "launch.jpg", stageSize, stageCenter.x, stageCenter.y);
    const std::string caption = "Вход в игру";
    const auto text = ui::newText(
        {.parent = this, .text = caption, .size = 30, .color = gColor::white, .x = stageCenter.x, .y = textY});
    // The caption shows 1, 2, 3 and then 0 dots.
    every(300, [=, dots = std::size_t{0}]() mutable { text->setText(caption + std::string(++dots % 4, '.')); });

    bar = newImage(this, "assets/image/other/loading_progress.png", stageCenter.x, barY);
    circle = newImage(this, "assets/image/other/loading_circle.png", bar->boundsInParent().left + barMargin, barY);
    circle->tween({.x = stageCenter.x + 150, .time = 5000});
}

void LaunchScreen::finish(Callback<> onGone)
{
    // A second call returns at once, and its `onGone` is dropped.
    if (std::exchange(isFinishing, true))
        return;
    circle->cancelTweens();
    circle->tween({.x = bar->boundsInParent().right - barMargin, .time = 200});
    // `onGone` follows 1200 + 300 milliseconds after the call, long after the mark's 200 to the
    // bar's end.
    tween({.alpha = 0, .time = fadeTime, .delay = fadeDelay, .onComplete = [this, onGone = std::move(onGone)] {
               removeSelf();
               onGone();
           }});
}
