#include "scene/default/entry/loadingScreen.hpp"

#include "data/clientData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "net/gNet.hpp"
#include "scene/default/entry/titlePage.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/random.hpp"

namespace entry {
namespace {

constexpr float barWidth = 650;
constexpr float barY = 1130;
constexpr Millis patience = 60000;

} // namespace

LoadingScreen::LoadingScreen()
{
    setName("loading");
    ui::newMaskLayer(this);
    gUI::holdBack(this);
    addTitleArt(this);

    bar = gUI::pakProgress(
        {.parent = this, .color = gUI::BarColor::gold, .width = barWidth, .x = stageCenter.x, .y = barY});
    const auto ball = newImage(bar, "assets/image/other/loading_circle.png", -barWidth / 2);
    eachFrame([=, this] { ball->setX(barWidth * (bar->value() / 100 - 0.5f)); });
    bar->animateTo(80, 5000);

    // The word begins with a Latin C.
    ui::newStrokeText({.parent = this,
                       .text = "Совет: " + gRandom().pick(clientData().document("loadingTips").items()).text(),
                       .width = barWidth,
                       .x = stageCenter.x,
                       .y = barY + 40,
                       .anchor = anchor::top});

    timeOut = after(patience, [this] {
        gUI::toast("Не удалось войти");
        removeSelf();
    });
    // A refused or unreadable answer will not be followed by the one awaited, so the start button is free at once.
    // Once the bar runs to its end the role is in, and what fails then is the next screen's.
    gNet().gaveUp.connect(this, [this] {
        if (timeOut.isActive())
            removeSelf();
    });
}

void LoadingScreen::finish(Callback<> onFull)
{
    timeOut.cancel();
    bar->animateTo(100, 800, std::move(onFull));
}

} // namespace entry
