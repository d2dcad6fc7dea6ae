/*
 * Draws a laundry seat in its two states. A free seat is a chest whose tap goes to `onPick`, and
 * an occupied one is the wife behind her tub with suds rising from it. The suds are endless tweens
 * that need no further calls once the seat is drawn.
 */
#include "scene/home/laundry/tubTile.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/seats/seatBoard.hpp"
#include "ui/press.hpp"
#include "util/random.hpp"

namespace laundry {
namespace {

constexpr float figureY = -30;
constexpr float figureScale = 0.31f;
constexpr float tubY = 84;

/// Two batches of suds take turns, so that one sets out every second.
constexpr int sudsInBatch = 3;
constexpr Millis batchInterval = 1000;
constexpr float sudsLife = 1500;
constexpr float sudsRise = 50;

// A cycle lasts 2000 ms and a sud lives for 1500 of them, so it is gone from share 0.75 until the
// next cycle. A share lower than the last one marks a new cycle and picks a new starting point.
// `last` begins at 1 so that the first cycle picks one too.
void addSud(Handle<Group> parent, Millis delay)
{
    constexpr Millis cycle = 2 * batchInterval;
    const auto sud = newImage(parent, "assets/bone/paopao/bubble.png");
    // Hidden at first, or the delayed batch would stand in view before its tween begins.
    sud->setAlpha(0);
    auto rise = [sud, from = Point{}, last = 1.f](float share) mutable {
        if (std::exchange(last, share) > share)
            from = {static_cast<float>(gRandom().uniform(-60, 60)), static_cast<float>(gRandom().uniform(-30, 30))};
        const float age = std::min(share * cycle / sudsLife, 1.f);
        sud->setPosition(from.x, from.y - sudsRise * age);
        sud->setAlpha(1 - age * age);
    };
    sud->tween({.time = cycle, .delay = delay, .iterations = forever, .onUpdate = rise});
}

} // namespace

void TubTile::drawFree()
{
    const auto chest = newImage(body, seats::artPath("laundry", "chest.png"), 0, 40);
    gFunc::setTap(chest, onPick, {.name = "free", .pressedScale = 0.95f});
}

// Added from back to front: the glow, the figure, the tub that covers her lower part, then the
// suds.
void TubTile::drawOccupied(const seats::TimedSeatRow& seat)
{
    addGlow(seat, figureY);
    const auto figure = figures::wife::createFullBody(body, figures::wife::Look::own(seat.occupantID));
    figure->setScale(figureScale);
    figure->setY(figureY);
    newImage(body, seats::artPath("laundry", "tub.png"), 0, tubY);
    const auto suds = newGroup(body, 0, tubY - 50);
    for (int sud = 0; sud < 2 * sudsInBatch; ++sud)
        addSud(suds, sud < sudsInBatch ? 0 : batchInterval);
    enliven(seat, figure, figureScale * 1.12f);
}

} // namespace laundry
