/*
 * Plays the change from one office level to the next as a timed sequence on a popup. The
 * constructor builds everything in its old state, fades the panel in and schedules the edict; the
 * edict's callback runs takeOffice, which changes figure and stamp and sets isClosable. Until then
 * dismiss returns at once, so a tap during the sequence has no effect.
 */
#include "scene/home/profile/promotionCelebration.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/share/ratingPrompt.hpp"
#include "gamelib/share/shareView.hpp"
#include "gamelib/widgets/unrollingScroll.hpp"
#include "model/userModel.hpp"
#include "scene/home/profile/rights.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace profile {
namespace {

constexpr int celebrationLevel = backLevel::popup + 1;
// From the middle of the stage.
constexpr float titleY = -556, haloY = -250, figureY = -50, stampY = 126, edictY = 366, shareY = 610;
constexpr Size edictSize{680, 360};
constexpr Millis fadeTime = 400, pauseBeforeEdict = 500, changeTime = 1000;

Handle<gUI::UnrollingScroll> addEdict(Handle<Group> parent, const OfficeRow& office)
{
    const auto edict = gUI::createUnrollingScroll(
        {.parent = parent, .name = "edict", .width = edictSize.width, .height = edictSize.height, .y = edictY});
    layout::column({tryImage(edict->paper, fmt::format("assets/image/office/up_title/{}.png", office.officeLV)),
                    ui::newText({.parent = edict->paper,
                                 .texts = describeRights(office, Wording::edict, gColor::inkRed),
                                 .size = 21,
                                 .color = gColor::ink,
                                 .align = Align::left,
                                 .lineGap = 8,
                                 .fitWidth = edictSize.width - 110})},
                   {.gap = 10});
    return edict;
}

} // namespace

// The office passed in is the new one, already reached. Back is turned off here and bound later by
// takeOffice, while taps are accepted from the start and filtered by dismiss.
PromotionCelebration::PromotionCelebration(const OfficeRow& office)
    : Popup({.dim = 0, .popsIn = false, .popsOut = false, .closesOnBack = false, .closesOnTap = true}),
      officeLV(office.officeLV),
      fanfare(gMusic().playEffect("up_bgm"))
{
    setName("promoted");
    newImageRect(panel, "assets/image/user/promoted.jpg", stageSize);
    animations::circle(newImageRect(panel, "assets/image/awards/rays.png", {1000, 1000}, 0, haloY), 25000);
    // The old robe is that of the level just below: for office 5, body 4 is drawn first and body 5
    // lies over it, hidden until takeOffice.
    oldFigure = addFigure(officeLV - 1);
    newFigure = addFigure(officeLV);
    newFigure->setAlpha(touchOnlyAlpha);
    showStamp(officeLV - 1);
    const auto edict = addEdict(panel, office);

    panel->setAlpha(0);
    panel->tween({.alpha = 1, .time = fadeTime});
    animations::seal(newImage(panel, "assets/image/user/promotedTitle.png", 0, titleY), {.time = fadeTime});
    // The edict starts to unroll 900 ms after construction: 400 for the fade and 500 of pause.
    after(fadeTime + pauseBeforeEdict, [this, edict] { edict->unroll([this] { takeOffice(); }); });
}

Handle<Group> PromotionCelebration::addFigure(int robe)
{
    const auto body = figures::createBody(panel, {.figureID = userModel().figureID, .officeLV = robe});
    body->setScale(1.2f);
    body->setY(figureY);
    return body;
}

// Replaces the stamp, so the panel carries one at a time: first the old level's, then the new
// one's.
void PromotionCelebration::showStamp(int level)
{
    stamp.remove();
    stamp = newGroup(panel, 0, stampY);
    figures::createOfficeStamp(stamp, level)->setScale(1.3f);
}

void PromotionCelebration::takeOffice()
{
    // Must be set before dismiss can do anything, whether it comes from a tap or from the Back
    // handler bound on the next line.
    isClosable = true;
    gUI::sceneJump(this, celebrationLevel, [this] { dismiss(); });
    newFigure->tween({.alpha = 1, .time = changeTime});
    // The old figure stays whole for the first 500 ms and fades in the second 500, while the new
    // one appears over the full 1000. Fading both together would let the backdrop show through the
    // player.
    oldFigure->tween({.alpha = 0, .time = changeTime / 2, .delay = changeTime / 2});
    showStamp(officeLV);
    animations::seal(stamp);
    gUI::createShareView({.parent = panel, .shareID = ShareID::promotion, .y = shareY});
}

void PromotionCelebration::dismiss()
{
    if (!isClosable)
        return;
    gGuide().checkRun({guideStep::promote});
    gGuide().checkTrigger({guideStep::closePromotion});
    gMusic().playEffect("button");
    gUI::isGameEvaluateOffice(officeLV);
    // The fanfare is stopped through the channel kept since construction; closing without this
    // would leave its handle with nobody.
    gMusic().stopChannel(fanfare);
    close();
}

} // namespace profile
