// A seat of the exile: a prison cart whose cage is lifted to let a servant in or out.
#pragma once

#include "gamelib/seats/exileSeatTile.hpp"

namespace exile {

class CageTile : public seats::ExileSeatTile {
public:
    using ExileSeatTile::ExileSeatTile;

    void open(Callback<> then) override;
    void shut(Callback<> then) override;
    void release(Callback<> then) override;

private:
    void drawFree() override;
    void drawOccupied(const seats::TimedSeatRow& seat) override;

    /// Gives the group that lies between the cage's two panels.
    Handle<Group> addCart(const std::string& plateText, Color color);
    void moveLid(float y, Millis time, Callback<> then);

    Handle<DisplayObject> backPanel;
    Handle<DisplayObject> frontPanel;
};

} // namespace exile
