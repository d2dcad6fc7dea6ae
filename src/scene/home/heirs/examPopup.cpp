/*
 * Fills the celebration's panel in one pass, all in the constructor: glory, figure, clouds and
 * banner first, then a sheet with the degree, the name and the attributes. The class has no fields
 * of its own and keeps no reference to the heir.
 */
#include "scene/home/heirs/examPopup.hpp"

#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

namespace heirs {
namespace {

constexpr auto& theme = celebration::theme::gold;
constexpr Millis fadeTime = 1500;
constexpr float middle = stageCenter.x;

} // namespace

// The tap delay is derived from the fade, 1500 + 100 = 1600 ms, so it stays the longer of the two
// when the fade is retimed.
ExamPopup::ExamPopup(const Heir& heir)
    : Celebration({.name = "examResult", .fadeTime = fadeTime, .tapDelay = fadeTime + 100}, theme)
{
    gMusic().playEffect("get1");
    gUI::sceneJump(this, backLevel::popup, [this] { close(); });

    celebration::addGlory(panel, theme, {middle, 540});
    family::addFigure(panel, heir, {middle, 860}, 1.15f);
    celebration::addClouds(panel, theme, 860);
    celebration::addBanner(panel, theme, "Экзамен сдан", {middle, 150});

    const auto sheet = gUI::createPlate(
        {.parent = panel, .kind = gUI::PlateKind::panel, .width = 640, .height = 270, .x = middle, .y = 1050});
    // Half the sheet's height is 135, so at -140 the degree straddles its top edge.
    family::addDegree(sheet, heir.identityID, {0, -140}, 1.3f);
    ui::newStrokeText({.parent = sheet, .text = heir.nickName, .size = 32, .color = gColor::yellow, .y = -72});
    const auto attributes = family::attributeFacts(heir);
    const family::Fact mother = family::bearerOf(heir);
    family::Fact total = family::totalOf(heir);
    total.caption = "Всего характеристик: ";
    // Both columns share the step and the first y, which keeps their three rows level: -12, 32 and
    // 76.
    family::addFacts(
        {.parent = sheet, .facts = {mother, attributes[0], attributes[1]}, .step = 44, .x = -270, .y = -12});
    family::addFacts({.parent = sheet, .facts = {total, attributes[2], attributes[3]}, .step = 44, .x = 10, .y = -12});
    ui::newStrokeText(
        {.parent = panel,
         .text = std::string(family::bySex(heir.sex, "*Теперь наследника можно сосватать с наследником другого игрока",
                                           "*Теперь наследницу можно сосватать с наследником другого игрока")),
         .size = 20,
         .width = 560,
         .x = middle,
         .y = 1234});
}

} // namespace heirs
