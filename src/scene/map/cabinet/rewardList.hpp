// What each rank of a task brings the player and his servants.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "rules/tables/rows/cabinetRow.hpp"

namespace cabinet {

class RewardList : public WindowPopup {
public:
    explicit RewardList(const CabinetRow& task);
};

} // namespace cabinet
