// How many little soldiers stand for two armies, and of which kinds.
#pragma once

#include "util/value.hpp"

namespace battle {

/// One kind for each figure: the sheets are "soldier1" to "soldier3", and "enemy" with the kind.
struct Figures {
    std::vector<int> lFigure;
    std::vector<int> rFigure;
};

struct Armies {
    Amount mine = 0;
    Amount enemy = 0;
    int enemyKind = 1;
    /// The soldiers by which the player's figures are dressed; `mine` by default.
    std::optional<Amount> tierSoldiers;
};

/// At most 48 a side.
Figures getRoleFigure(const Armies& armies);

} // namespace battle
