/*
 * Draws a college seat, free or occupied, and plays the reward after it is collected. Both
 * drawings add their pictures from back to front: the mat, then the invitation or the figure, then
 * the desk. The tile changes no seat itself; it reports taps through its two callbacks and reads a
 * const model.
 */
#include "scene/map/college/deskTile.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/seats/seatBoard.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/press.hpp"

namespace college {
namespace {

constexpr Size cell{340, 340};
constexpr float figureY = -22;
constexpr float figureScale = 0.37f;
constexpr float matY = 96;
constexpr float deskY = 62;
constexpr float statusY = 140;
constexpr Millis shareInterval = 1500;

void addPicture(Handle<Group> parent, std::string_view file, float y)
{
    newImage(parent, seats::artPath("college", file), 0, y);
}

} // namespace

DeskTile::DeskTile(const CollegeViewModel& model, int seatID, Callback<> onPick, Callback<> onCollect)
    : SeatTile(model, seatID), onPick(std::move(onPick)), onCollect(std::move(onCollect))
{
}

void DeskTile::drawFree()
{
    const auto place = newGroup(body);
    addPicture(place, "mat.png", matY);
    addInvitation(place, -46);
    addPicture(place, "desk.png", deskY);
    gUI::createPlate({.parent = place,
                      .text = "Отправить советника",
                      .kind = gUI::PlateKind::jadeRibbon,
                      .size = 20,
                      .width = 290,
                      .height = 42,
                      .y = statusY});
    gFunc::setTap(place, onPick, {.name = "free", .pressedScale = 0.95f});
}

void DeskTile::drawOccupied(const seats::TimedSeatRow& seat)
{
    addPicture(body, "mat.png", matY);
    addGlow(seat, figureY);
    const auto figure = figures::servant::createFullBody(body, figures::servant::Look::own(seat.occupantID));
    figure->setScale(figureScale);
    figure->setY(figureY);
    addPicture(body, "desk.png", deskY);
    addStatus(seat, {.y = statusY});
    // The pressed scale replaces the figure's own, so it must start from it: 0.37 * 0.95 = 0.3515.
    // A bare 0.95 would make the figure grow under the finger.
    if (seat.isOver())
        gFunc::setTap(figure, onCollect, {.name = "occupant", .pressedScale = figureScale * 0.95f});
    else
        gUI::createEffectSprite({.parent = body, .name = "book_effect", .y = 12, .time = 1200, .loop = forever});
}

void DeskTile::showEffect(Awards reward, int times, Millis delay)
{
    // Lies over the whole cell and catches the taps, so the seat cannot be used while the reward
    // rises.
    const auto cover = newRect(body, Rect::around({}, cell));
    cover->setAlpha(touchOnlyAlpha);
    common::setNoReturn(cover);

    // Rounded up, so that a small amount never shows as 0: 100 in 3 shares gives 34 each. This
    // touches only the local copy; the model has booked the true reward.
    for (AwardEntry& award : reward)
        award.amount = (award.amount + times - 1) / times;
    const Callback<> redraw = [this] { refresh(); };
    // With 3 shares and no delay, the effects start at 0, 1500 and 3000 ms, and the redraw below
    // follows at 4500. A single share redraws when its own effect is done.
    for (int share = 0; share < times; ++share)
        after(delay + share * shareInterval, [=, this] {
            gUI::createAwardFullEffect({.parent = this, .awards = reward, .onDone = times == 1 ? redraw : nullptr});
        });
    if (times > 1)
        after(delay + times * shareInterval, redraw);
}

} // namespace college
