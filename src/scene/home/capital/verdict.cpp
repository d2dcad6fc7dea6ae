/*
 * Builds the verdict layer over a parent and returns it. The outcome picks the sound and the
 * banner, and a victory adds turning rays behind the banner and a burst over it. The mask and the
 * back action share one closing step, which ends in the caller's onClose.
 */
#include "scene/home/capital/verdict.hpp"

#include "engine/effects/emitter.hpp"
#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

namespace capital {
namespace {

constexpr float bannerY = -80, firstLineY = 90, lineStep = 56;
constexpr Millis raysTurn = 20'000;

} // namespace

Handle<Group> showVerdict(Handle<Group> parent, bool isWon, std::vector<std::vector<TextRun>> lines, Callback<> onClose)
{
    const auto shade = newGroup(parent, 0, 0);
    shade->setName("result");
    const auto mask = ui::newMaskLayer(shade, 0.7f);
    const auto result = newGroup(shade, stageCenter.x, stageCenter.y);
    result->setName("verdict");
    // The channel is kept so that closing can stop this very sound.
    const int channel = gMusic().playEffect(isWon ? "up_bgm" : "fight_fail");
    if (isWon) {
        const auto rays = newImage(result, "assets/image/awards/rays.png", 0, bannerY);
        animations::circle(rays, raysTurn);
    }
    newImage(result, art::path(isWon ? "victory" : "defeat"), 0, bannerY);
    if (isWon)
        particleDesigner::newEmitter(result, battle::victoryParticles, 0, bannerY);
    float y = firstLineY;
    // Lines stand 56 apart: the first three at 90, 146 and 202 below the centre.
    for (auto& runs : lines) {
        ui::newText({.parent = result, .texts = std::move(runs), .size = 26, .lineGap = 6, .width = 640, .y = y});
        y += lineStep;
    }
    animations::popIn(result, {.time = 200, .noMask = true});
    // The mask takes every touch, so the tap that closes the verdict is its own.
    const auto close = [channel, onClose = std::move(onClose)] {
        gMusic().playEffect("button");
        gMusic().stopChannel(channel);
        // The layer is not removed here, so onClose has to take it away; TeamFightView does so by
        // removing itself, the layer's parent.
        onClose();
    };
    mask->onRelease = close;
    // Back does what the tap does, and no more.
    gUI::sceneJump(shade, backLevel::popup, close);
    return shade;
}

} // namespace capital
