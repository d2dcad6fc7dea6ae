/*
 * Builds the mask and the panel, ties the popup to the screen on top and takes it down again.
 * `close` plays the pop-out before `finish`, while `closeAtOnce` goes to `finish` directly. Both
 * set `hasBegunToClose` first, so a second closing does nothing and drops its `then`.
 */
#include "gamelib/navigation/popup.hpp"

#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"

Popup::Popup(PopupOptions options) : popsOut(options.popsOut)
{
    const auto mask = ui::newMaskLayer(this, std::max(options.dim, touchOnlyAlpha));
    mask->setName("mask");
    if (options.closesOnTap)
        mask->onRelease = [this] { dismiss(); };

    panel = newGroup(this, stageCenter.x, stageCenter.y);
    if (options.popsIn)
        animations::popIn(panel);

    if (!options.closesOnBack)
        gUI::holdBack(this);
    else
        gUI::sceneJump(this, options.level, [this] {
            gMusic().playEffect("button");
            dismiss();
        });

    if (const auto screen = topScreen())
        closesWith(screen);
}

Handle<DisplayObject> topScreen()
{
    if (!Scenes::exists())
        return {};
    return scenes().overlayView() ? scenes().overlayView() : scenes().currentView();
}

void Popup::closesWith(Handle<DisplayObject> opener)
{
    // `outlivesScreen` is read when the opener goes, not here, so it may still be set after the
    // constructor has made this tie.
    goesWith(std::move(opener), [this] {
        if (!outlivesScreen)
            removeSelf();
    });
}

void Popup::close(Callback<> then)
{
    if (!popsOut)
        return closeAtOnce(std::move(then));
    if (std::exchange(hasBegunToClose, true))
        return;
    panel->cancelTweens();
    animations::popOut(panel, {.onComplete = [this, then = std::move(then)] { finish(then); }});
}

void Popup::closeAtOnce(Callback<> then)
{
    if (!std::exchange(hasBegunToClose, true))
        finish(then);
}

void Popup::finish(const Callback<>& then)
{
    // A popup removed during its pop-out, with its screen for instance, runs neither callback.
    if (!isAlive())
        return;
    removeSelf();
    tryCall(onClosed);
    tryCall(then);
}
