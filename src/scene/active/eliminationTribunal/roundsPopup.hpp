// The table of the tribunal's eliminations: when each falls and whom it spares.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/active/eliminationTribunal/jueDiYaMenViewModel.hpp"

namespace elimination {

/// "rounds"; its lines are "rank1", "rank2" and so on.
class RoundsPopup : public WindowPopup {
public:
    explicit RoundsPopup(const JueDiYaMenViewModel& model);
};

/// What a round's cut column says: "<50" where all below the place go, the bare number where that many go.
std::string cutText(const EliminationRow& row);

} // namespace elimination
