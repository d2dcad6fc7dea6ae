// A seat of the laundry: a chest of linen while it is free, and a wife at her tub while it is not.
#pragma once

#include "gamelib/seats/exileSeatTile.hpp"

namespace laundry {

class TubTile : public seats::ExileSeatTile {
public:
    using ExileSeatTile::ExileSeatTile;

private:
    void drawFree() override;
    void drawOccupied(const seats::TimedSeatRow& seat) override;
};

} // namespace laundry
