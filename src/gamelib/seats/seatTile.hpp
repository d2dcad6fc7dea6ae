// The base of a seat's tile, which draws itself anew when its countdown has run out.
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/seats/seatsViewModel.hpp"

namespace seats {

/// Named "seat<id>". Its origin is the middle of its cell.
class SeatTile : public Group {
public:
    SeatTile(const SeatsViewModel& model, int seatID);

    void refresh();

protected:
    /// These fill the emptied `body`.
    virtual void drawFree() = 0;
    virtual void drawOccupied(const TimedSeatRow& seat) = 0;

    struct Status {
        std::string prefix;
        /// Of the seconds left; hours, minutes and seconds by default.
        std::function<std::string(Seconds)> format;
        float y = 0;
    };
    /// The bar "status": the time left, or that it is over.
    void addStatus(const TimedSeatRow& seat, Status status);
    /// The light behind one whose time is over; nothing before that.
    void addGlow(const TimedSeatRow& seat, float y);
    /// The sign that invites a tap on a free seat.
    static void addInvitation(Handle<Group> parent, float y);

    const int seatID;
    const Handle<Group> body;

private:
    const SeatsViewModel& model;
};

} // namespace seats
