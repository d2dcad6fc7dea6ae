/*
 * Draws one seat as a cart with a cage, and raises or lowers the cage with a callback at the end
 * of the move. Both drawings go through addCart(), which layers the pictures and sets backPanel
 * and frontPanel. moveLid() uses these two, so a drawing must come before open(), shut() or
 * release().
 */
#include "scene/map/exile/cageTile.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/seats/seatBoard.hpp"
#include "model/names.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace exile {
namespace {

constexpr float lidY = -42;
constexpr float raisedLidY = lidY - 220;
constexpr float figureY = -48;
constexpr float figureScale = 0.35f;
constexpr float plateY = 108;

} // namespace

Handle<Group> CageTile::addCart(const std::string& plateText, Color color)
{
    const auto cart = newGroup(body);
    const auto draw = [&](std::string_view file, float y) {
        return newImage(cart, seats::artPath("exile", file), 0, y);
    };
    draw("cart.png", 110);
    backPanel = draw("cageBack.png", lidY);
    // Made between the two panels, so whatever is added to it later still stands in front of the
    // back panel and behind the front one.
    const auto inside = newGroup(cart);
    frontPanel = draw("cageFront.png", lidY);
    ui::newText({.parent = cart, .name = "plate", .text = plateText, .color = color, .fitWidth = 170, .y = plateY});
    return inside;
}

void CageTile::drawFree()
{
    const auto inside = addCart("Свободно", gColor::gray1);
    addInvitation(inside, figureY);
    // The tap is set on the cart, the parent of inside, so the whole cart answers and not just the
    // invitation.
    gFunc::setTap(inside->parent(), onPick, {.name = "free", .sound = "", .pressedScale = 1});
}

void CageTile::drawOccupied(const seats::TimedSeatRow& seat)
{
    addGlow(seat, figureY);
    const auto figure = figures::servant::createFullBody(addCart(getServantName(seat.occupantID), gColor::deepYellow),
                                                         figures::servant::Look::own(seat.occupantID));
    figure->setScale(figureScale);
    figure->setY(figureY);
    enliven(seat, figure, figureScale * 0.95f);
}

void CageTile::open(Callback<> then)
{
    gMusic().playEffect("boxUp");
    moveLid(raisedLidY, 1200, std::move(then));
}

void CageTile::shut(Callback<> then)
{
    gMusic().playEffect("boxDown");
    moveLid(lidY, 1000, std::move(then));
}

void CageTile::release(Callback<> then)
{
    moveLid(raisedLidY, 600, std::move(then));
}

void CageTile::moveLid(float y, Millis time, Callback<> then)
{
    // Both panels get the same target and time, so the cage moves as one piece, between -42 and
    // -262.
    for (const auto& panel : {backPanel, frontPanel})
        panel->tween({.y = y, .time = time, .easing = easing::outQuad});
    // The tile keeps the time: its panels are replaced if the countdown ends meanwhile.
    after(time, [shield = ui::touchShield("cage"), then = std::move(then)] {
        // The shield is lifted before then(), so it doesn't cover what the callback starts.
        shield.release();
        then();
    });
}

} // namespace exile
