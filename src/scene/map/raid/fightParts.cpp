/*
 * Builds the pieces of a fight screen inside groups that the caller hands in, and keeps no state
 * of its own; taps go back through the callbacks given. `addBattlefield` returns a group on which
 * stage coordinates hold, while `drawServantArea` draws around the middle of its area, so the
 * caller has to place that area itself. The names given to the controls matter, as the commander's
 * screen looks them up to hide them during a blow.
 */
#include "scene/map/raid/fightParts.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/press.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace raid {
namespace {

constexpr Millis flagWave = 500;
constexpr float flagY = 330;
constexpr float flagsX[] = {90, 660};
constexpr float figureScale = 0.8f;
constexpr Point figureAt{-170, -90};
// Relative to the area's middle: with the area at (375, 880) it covers 25 to 385 across and 610 to
// 1110 down, above the board and leaving the right side to the attack button.
constexpr Rect pickArea{-350, -270, 10, 230};
constexpr float plateY = 150;
constexpr float promptY = 205;
constexpr float boardMargin = 6;
constexpr Point attackAt{190, 100};
constexpr float honorScale = 0.75f, tallHonorScale = 0.6f;
constexpr float tallHonor = 80;

} // namespace

Handle<Group> addBattlefield(Handle<Group> panel, Callback<> onBack)
{
    newImageRect(panel, "assets/image/raid/battleBg.jpg", stageSize, -stageCenter.x, -stageCenter.y)
        ->setAnchor(anchor::topLeft);
    const auto field = newGroup(panel);
    // The panel's origin is the stage's middle; the shift lets everything on `field` use
    // coordinates from the top left corner.
    field->setPosition(-stageCenter.x, -stageCenter.y);
    for (const float x : flagsX)
        gUI::createEffectSprite(
            {.parent = field, .name = "flag_1", .x = x, .y = flagY, .time = flagWave, .loop = forever});
    // Height and centre are chosen together: the plate's top edge falls at 1130, 6 above
    // `bottomList`, and its lower edge on the stage's own.
    gUI::createPlate({.parent = field,
                      .kind = gUI::PlateKind::well,
                      .width = stageSize.width - 2 * boardMargin,
                      .height = stageSize.height - bottomList.top + boardMargin,
                      .x = stageCenter.x,
                      .y = (bottomList.top - boardMargin + stageSize.height) / 2});
    gUI::createRoundButton({.parent = field,
                            .name = "back",
                            .glyph = gUI::Glyph::back,
                            .x = stageSize.width - 50,
                            .y = 50,
                            .onRelease = std::move(onBack)});
    return field;
}

Handle<DisplayObject> drawServantArea(const ServantAreaOptions& options)
{
    const Handle<Group>& area = options.area;
    // Takes the previous figure away as well, so callers must replace the handle they kept with
    // the one returned, which is empty when no servant is chosen.
    area->removeChildren();
    gUI::createPlate({.parent = area,
                      .text = "Нажмите, чтобы выбрать советника",
                      .kind = gUI::PlateKind::pill,
                      .size = 20,
                      .width = 370,
                      .height = 42,
                      .x = figureAt.x,
                      .y = promptY});
    gFunc::setTap(newTouchArea(area, pickArea), options.onPick, {.name = "servant", .sound = "", .pressedScale = 1});
    if (options.servantID == 0) {
        gUI::createCommonButton(
            {.parent = area, .name = "choose", .text = "Выбрать", .x = figureAt.x, .onRelease = options.onPick});
        return {};
    }
    const auto figure = figures::servant::createFullBody(area, figures::servant::Look::own(options.servantID));
    figure->setScale(figureScale);
    figure->setPosition(figureAt);
    gUI::createPlate({.parent = area,
                      .name = "power",
                      .text = fmt::format("Боеспособность: {}", options.power),
                      .kind = gUI::PlateKind::jadeRibbon,
                      .width = 380,
                      .height = 54,
                      .x = figureAt.x,
                      .y = plateY});
    gUI::createCommonButton({.parent = area,
                             .name = "attack",
                             .text = "Атаковать",
                             .size = 26,
                             .sound = "start",
                             .x = attackAt.x,
                             .y = attackAt.y,
                             .onRelease = options.onAttack});
    return figure;
}

void addHonor(Handle<Group> row, int honorID, Point at)
{
    const auto honor = figures::createHonorImg(row, honorID);
    if (!honor)
        return;
    // A picture 80 high shrinks by 0.75 to 60; one 100 high would still be 75, so it takes 0.6 and
    // ends at 60 too.
    honor->setScale(honor->height() > tallHonor ? tallHonorScale : honorScale);
    honor->setPosition(at);
}

void addPointLines(battle::ResultPopup& popup, Amount points)
{
    // One amount feeds both lines: a fight worth 50 points shows +50 twice.
    for (const std::string_view line : {"Баллы рейтинга ", "Монеты лавки "})
        popup.addLine({{std::string(line)}, {fmt::format("+{}", numlib::grouped(points)), gColor::green}}, 24);
}

} // namespace raid
