/*
 * Shows a splash and, 100 milliseconds later, boots the update behind it before calling back.
 */
#include "app/bootSplash.hpp"

#include "engine/display/image.hpp"
#include "engine/display/stage.hpp"
#include "net/update/mainProxy.hpp"
#include "ui/text.hpp"

namespace {

constexpr const char* splashPicture = "launch.jpg";
/// Lets the splash be drawn before the work begins.
constexpr Millis bootDelay = 100;

} // namespace

void bootBehindSplash(Callback<> onBooted)
{
    mainProxy::initSourceTable();
    const auto splash = newGroup(stage().root());
    newImageRect(splash, splashPicture, stageSize, stageCenter.x, stageCenter.y);
    ui::newStrokeText({.parent = splash,
                       .text = "Идёт загрузка ресурсов",
                       .size = 30,
                       .color = gColor::white,
                       .isBold = true,
                       .x = stageCenter.x,
                       .y = stageSize.height - 220});
    splash->after(bootDelay, [splash, onBooted = std::move(onBooted)] {
        mainProxy::boot();
        // The launch screen shows the same picture, so it is dropped here to be loaded afresh
        // after the boot.
        pictures().forget(splashPicture);
        onBooted();
        // Removed last, so the splash is still up while the callback runs.
        splash.remove();
    });
}
