// A seat of the college: a desk that is free, studied at, or ready to be collected.
#pragma once

#include "gamelib/seats/seatTile.hpp"
#include "scene/map/college/collegeViewModel.hpp"

namespace college {

class DeskTile : public seats::SeatTile {
public:
    DeskTile(const CollegeViewModel& model, int seatID, Callback<> onPick, Callback<> onCollect);

    /// Lets the reward rise `times` times, in equal shares, and then draws the seat free. It takes no taps meanwhile.
    void showEffect(Awards reward, int times, Millis delay);

private:
    void drawFree() override;
    void drawOccupied(const seats::TimedSeatRow& seat) override;

    Callback<> onPick;
    Callback<> onCollect;
};

} // namespace college
