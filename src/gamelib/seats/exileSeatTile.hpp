// The base of a seat of the exile or the laundry: its occupant complains, and is tapped to be recalled.
#pragma once

#include "gamelib/seats/exileLook.hpp"
#include "gamelib/seats/seatTile.hpp"
#include "gamelib/widgets/labels.hpp"

namespace seats {

class ExileSeatTile : public SeatTile {
public:
    ExileSeatTile(const SeatsViewModel& model, const ExileLook& look, int seatID);

    /// A seat with a lid moves it first: before a candidate is chosen, after that, and to let the occupant out.
    virtual void open(Callback<> then) { then(); }
    virtual void shut(Callback<> then) { then(); }
    virtual void release(Callback<> then) { then(); }

    Callback<> onPick;
    Callback<> onRecall;

protected:
    /// Makes `figure` answer to taps, and adds the countdown and the bubble.
    void enliven(const TimedSeatRow& seat, Handle<DisplayObject> figure, float pressedScale);

private:
    void complain();

    const ExileLook& look;
    Handle<gUI::Bubble> bubble;
};

} // namespace seats
