/*
 * Builds the wedding scene in the constructor and sets two timed effects to follow its fade-in.
 * The heir stands on the left and the spouse on the right, each above a sheet with name, father
 * and total. Once the fade ends, the spouse's total floats up, and shortly after it the wedding's
 * reward appears.
 */
#include "scene/home/matchmaker/wedding.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "scene/home/matchmaker/marriagePopup.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace matchmaker {
namespace {

constexpr auto& theme = celebration::theme::red;
// The reward comes 100 ms after the fade, at 1600 ms. The celebration's tapDelay takes the same
// value, so the two stay in step.
constexpr Millis fadeTime = 1500, rewardDelay = fadeTime + 100;
constexpr float middle = stageCenter.x, figureX = 130, sheetX = 175, feetY = 900;

} // namespace

Wedding::Wedding(const Heir& heir)
    : Celebration({.name = "wedding", .fadeTime = fadeTime, .tapDelay = rewardDelay}, theme)
{
    gMusic().playEffect("get1");
    celebration::addGlory(panel, theme, {middle, 580});
    newImage(panel, "assets/image/marriage/knot.png", middle, 370);
    family::addFigure(panel, heir, {middle - figureX, feetY}, 1.05f);
    family::addFigure(panel, heir.family, {middle + figureX, feetY}, 1.05f);
    // Added after the figures, so that the clouds lie over their feet.
    celebration::addClouds(panel, theme, feetY);
    celebration::addParticles(panel, "5", {middle, 400});
    celebration::addBanner(panel, theme, "Свадьба", {middle, 170});
    addNewlywed(heir, userModel().nickName, middle - sheetX);
    addNewlywed(heir.family, heir.requestName, middle + sheetX);

    // The bonus is copied now, as the heir is only a reference and may be gone when the timer
    // fires.
    after(fadeTime, [this, bonus = heir.family.getTotalAttr()] {
        const auto gain =
            gUI::createNumImg({.parent = panel, .text = numlib::signedGrouped(bonus), .x = middle, .y = 660});
        gain->setScale(1.6f);
        animations::upToDisappera(gain, {.y = 140, .time = 1000});
    });
    after(rewardDelay, [this, reward = weddingReward(heir.identityID)] {
        gUI::createAwardFullEffect({.parent = panel, .awards = reward, .x = middle, .y = 820});
    });
}

void Wedding::addNewlywed(const Child& child, const std::string& fatherName, float x)
{
    const auto sheet = gUI::createPlate(
        {.parent = panel, .kind = gUI::PlateKind::panel, .width = 330, .height = 190, .x = x, .y = 1100});
    ui::newStrokeText(
        {.parent = sheet, .text = child.nickName, .size = 30, .color = family::colorOf(child.sex), .y = -44});
    family::addFacts(
        {.parent = sheet, .facts = {fatherFact(fatherName), family::totalOf(child)}, .y = 6, .anchor = anchor::center});
}

} // namespace matchmaker
