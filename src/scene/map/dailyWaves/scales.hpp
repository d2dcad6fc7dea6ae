// The pair of scales on which a trade is replayed: coins rain into both pans until the winner's goes down.
#pragma once

#include "engine/display/group.hpp"

#include <array>

namespace dailyWaves {

/// The left pan is the player's.
enum class Pan { left, right };

/// Its origin is the pivot of the beam.
class Scales : public Group {
public:
    /// Coins appear so far above the pivot.
    explicit Scales(float dropHeight);

    /// A clear outcome settles sooner and leans further than a narrow one.
    void weigh(Pan heavy, bool isClear, Callback<> onSettled);

private:
    struct Pile {
        Handle<Group> pan;
        /// For each coin in turn, from the middle of the dish.
        std::vector<Point> places;
    };
    struct Tilt {
        Pan down;
        float angle;
        Millis time;
        bool isWobble;
    };

    const Pile& pile(Pan pan) const { return piles[static_cast<std::size_t>(pan)]; }
    /// Coins are numbered from 1, and each falls after its number of steps.
    void dropCoins(Pan pan, int first, int last, Millis step, const Callback<>& onFirstLanded = {});
    void dropCoin(Handle<Group> pan, Point from, Point to, Millis delay, Callback<> onLanded);
    void swing(std::size_t index);

    float dropHeight;
    Handle<DisplayObject> beam;
    std::array<Pile, 2> piles;
    std::vector<Tilt> tilts;
    Callback<> onSettled;
};

} // namespace dailyWaves
