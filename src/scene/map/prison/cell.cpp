/*
 * Draws the prisoner or the jailer on `floor`, which is emptied and built anew at each `refresh`.
 * The health bars stand outside `floor` and survive this, so the trail can slide from the old
 * value to the new. A tap on the prisoner only calls `onHit`; the owner then decides whether to
 * play `hurtEffect` and when to refresh. `hurtEffect` works on the figure, signs and entry that
 * `addPrisoner` left behind, so it needs a prisoner on show.
 */
#include "scene/map/prison/cell.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"
#include "util/utf8.hpp"

namespace prison {
namespace {

constexpr Point figureAt{stageCenter.x, 720};
constexpr Size hitArea{280, 400};
constexpr Point pointerAt{stageCenter.x, 420};
constexpr Point mouthAt{455, 500};
constexpr float nameY = 1016;
constexpr float healthY = 1072;
/// The corner about which the short board swings.
constexpr Point plankAt{640, 890};

constexpr Millis signsDelay = 3000;
constexpr Millis trailTime = 1000;
constexpr Millis letterTime = 50;

constexpr std::string_view regrets[] = {
    "Надо хорошенько обдумать свои ошибки.",
    "Эх… Если бы я знал, чем всё кончится, так бы не поступил.",
    "Совесть будет мучить меня до конца дней!",
    "От былого богатства моей семьи не осталось и гроша.",
    "Знать бы, где упасть… Теперь от меня отвернулись и родные, и друзья!",
};

constexpr std::string_view jailerLines[] = {
    "На сегодня все преступники перевоспитаны! Проходите кампанию дальше, и в тюрьме появятся новые.",
    "Чем дальше вы пройдёте в кампании, тем больше известности будете получать в день.",
    "Каждый преступник перевоспитывается по-своему, и награда за него своя.",
};

} // namespace

// The model is kept by reference and must outlive the cell.
Cell::Cell(const PrisonerViewModel& model, Callback<> onHit)
    : model(model), onHit(std::move(onHit)), floor(newGroup(this)), health(newGroup(this, stageCenter.x, healthY))
{
    health->setName("health");
    // The trail carries the track and is made before the bar, which has none and lies over it;
    // gold shows only where the bar has already shrunk.
    trail = gUI::pakProgress({.parent = health, .color = gUI::BarColor::gold, .width = 500, .height = 34});
    bar = gUI::pakProgress(
        {.parent = health, .color = gUI::BarColor::vermilion, .hasTrack = false, .width = 500, .height = 34});
    // This comes last because it sets values on both bars.
    refresh(false);
}

void Cell::refresh(bool isAfterHit)
{
    floor->removeChildren();
    const PrisonerEntry* prisoner = model.current();
    if (prisoner)
        addPrisoner(*prisoner, isAfterHit);
    else
        addJailer();
    health->setVisible(prisoner && !prisoner->isExtra());
    showHealth(model.health(), isAfterHit ? trailTime : 0);
}

// The health is set to 0 at once, without a trail, and the group's visibility is left alone.
void Cell::showFinished()
{
    floor->removeChildren();
    showHealth(0, 0);
}

// The bar and its text jump to the new value, and the trail follows. After a hit that takes health
// from 80 to 60, the bar shows 60 immediately while the trail needs 1000 ms to get there. With a
// time of 0 both jump.
void Cell::showHealth(double percent, Millis time)
{
    bar->setValue(static_cast<float>(percent));
    bar->setText("Здоровье: " + numlib::percentText(percent));
    if (time > 0)
        trail->animateTo(bar->value(), time);
    else
        trail->setValue(bar->value());
}

void Cell::addPrisoner(const PrisonerEntry& prisoner, bool isAfterHit)
{
    // A copy, so that the hit can still swap this prisoner's pictures if the model has meanwhile
    // moved on to another.
    shown = prisoner;
    figure = newImage(floor, prisoner.bodyPath(), figureAt.x, figureAt.y);
    gFunc::setTap(newTouchArea(floor, Rect::around(figureAt, hitArea)), onHit, {.name = "prisoner", .pressedScale = 1});

    // The signs have a group of their own so that they can fade in together, and be removed
    // together when a hit begins.
    signs = newGroup(floor);
    gUI::createPlate({.parent = signs,
                      .name = "name",
                      .text = prisoner.name,
                      .kind = gUI::PlateKind::pill,
                      .size = 24,
                      .height = 48,
                      .x = figureAt.x,
                      .y = nameY});
    if (model.canAffordHit()) {
        const auto pointer = newImage(signs, artPath("pointer"), pointerAt.x, pointerAt.y);
        pointer->setName("pointer");
        animations::upDownAction(pointer, 500);
    }
    // The signs wait 3000 ms and then take 1000 to appear, so they are fully visible 4 seconds
    // after the refresh.
    if (isAfterHit) {
        signs->setAlpha(0);
        signs->tween({.alpha = 1, .time = 1000, .delay = signsDelay});
        repent();
    }
}

void Cell::repent()
{
    const std::string_view line = gRandom().pick(regrets);
    const int length = common::ulen(line);
    const auto bubble = gUI::createBubble(
        {.parent = floor, .tail = gUI::Tail::bottomLeft, .size = 20, .width = 260, .x = mouthAt.x, .y = mouthAt.y});
    // Types the line one character per tick. The cut is made by characters, since a Cyrillic
    // letter takes two bytes in UTF-8 and a cut by bytes could split it. The extra tick empties
    // the bubble: a line of 40 characters is complete at tick 40 and cleared at tick 41.
    bubble->every(
        letterTime,
        [=, typed = 0]() mutable { bubble->setText(++typed <= length ? std::string(utf8::prefix(line, typed)) : ""); },
        length + 1);
}

void Cell::addJailer()
{
    constexpr auto lineCount = std::ssize(jailerLines);
    gMusic().playEffect("button");
    newImage(floor, artPath("jailer"), figureAt.x, figureAt.y + 80);
    const auto first = gRandom().between(0, lineCount - 1);
    const auto bubble = gUI::createBubble({.parent = floor,
                                           .text = std::string(jailerLines[first]),
                                           .size = 24,
                                           .width = 480,
                                           .x = figureAt.x,
                                           .y = mouthAt.y});
    gFunc::touchRelease(bubble, [bubble, line = first]() mutable {
        line = (line + gRandom().between(1, lineCount - 1)) % lineCount;
        gMusic().playEffect("button");
        bubble->setText(std::string(jailerLines[line]));
        animations::popIn(bubble);
    });
}

void Cell::hurtEffect(bool isInstant, Callback<> onComplete)
{
    signs.remove();
    const bool isLongSwing = runtimeData().other().prisonerAction == 0;
    // Only the short swing winds up, and only when `isInstant` is set; the long one starts at
    // once.
    const Millis windUp = isInstant && !isLongSwing ? 500 : 0;
    // The swing is a child of the cell, not of `floor`, so a refresh while it fades does not
    // remove it.
    const auto swing = newGroup(this, isLongSwing ? stageCenter.x : plankAt.x, isLongSwing ? stageCenter.y : plankAt.y);
    swing->setName("swing");
    // Runs when the board's animation ends. The figure changes picture for 50 or 100 ms, then
    // changes back, and `onComplete` follows. The board takes 200 ms to fade, so it is still there
    // when `onComplete` is called.
    const auto land = [=, this] {
        figure->setPath(shown.bodyPath(true));
        swing->tween({.alpha = 0, .time = 200, .onComplete = [swing] { swing.remove(); }});
        after(isLongSwing ? 50 : 100, [=, this] {
            figure->setPath(shown.bodyPath());
            onComplete();
        });
    };
    gUI::createEffectSprite({.parent = swing,
                             .name = isLongSwing ? "plank1" : "plank",
                             .time = isLongSwing ? 600 : 300,
                             .delayTime = windUp,
                             .anchor = isLongSwing ? anchor::center : anchor::bottomRight,
                             .noRemove = true,
                             .onComplete = land});
    swing->setAlpha(0);
    swing->tween({.alpha = 1, .time = isLongSwing ? 300 : 200});
    if (windUp > 0)
        swing->tween({.scale = 1.5f, .time = windUp});
    // The sound waits as long as the sprite does, so that the two start together.
    after(windUp, [] { gMusic().playEffect("prisonerHit"); });
}

} // namespace prison
