/*
 * Draws one seat from the model's current row and offers derived tiles the common parts: status
 * bar, glow and invitation. Everything drawn goes into body, which each refresh empties, while the
 * tile itself keeps its position, name and callbacks. A running countdown calls refresh when it
 * ends, so a seat turns to its finished look without help from the board.
 */
#include "gamelib/seats/seatTile.hpp"

#include "engine/display/image.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace seats {
namespace {

constexpr Size statusSize{280, 38};

} // namespace

SeatTile::SeatTile(const SeatsViewModel& model, int seatID) : seatID(seatID), body(newGroup(this)), model(model)
{
    setName(fmt::format("seat{}", seatID));
}

void SeatTile::refresh()
{
    // Handles to earlier contents are stale from here on, so drawFree and drawOccupied have to
    // create all they use.
    body->removeChildren();
    if (const TimedSeatRow& seat = model.seat(seatID); seat.isFree())
        drawFree();
    else
        drawOccupied(seat);
}

void SeatTile::addStatus(const TimedSeatRow& seat, Status status)
{
    const auto bar = gUI::createPlate({.parent = body,
                                       .name = "status",
                                       .kind = gUI::PlateKind::pill,
                                       .width = statusSize.width,
                                       .height = statusSize.height,
                                       .y = status.y});
    // The text starts as the finished one, and stays so when the time is over; otherwise the
    // countdown writes over it. It is fitted into 280 - 24 = 256 to stay within the pill.
    const auto text = ui::newText(
        {.parent = bar, .text = "Завершено", .size = 20, .color = gColor::green, .fitWidth = statusSize.width - 24});
    if (!seat.isOver())
        gFunc::displayCountdown({.txtObj = text,
                                 .endsAt = seat.endsAt,
                                 .prefix = std::move(status.prefix),
                                 .format = std::move(status.format),
                                 .isCallback = true,
                                 .onComplete = [this] { refresh(); }});
}

void SeatTile::addGlow(const TimedSeatRow& seat, float y)
{
    // Checked only at drawing; the refresh at the countdown's end is what lets the glow appear on
    // a seat that was still running.
    if (seat.isOver())
        animations::breathingAlpha(newImage(body, "assets/image/seats/glow.png", 0, y),
                                   {.showAlpha = 1, .hideAlpha = 0.45f});
}

void SeatTile::addInvitation(Handle<Group> parent, float y)
{
    newImage(parent, "assets/image/seats/invitation.png", 0, y);
}

} // namespace seats
