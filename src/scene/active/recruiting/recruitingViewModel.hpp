// The recruitment events: each family offers servants for a time, who join for tokens. One screen serves all six.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"

namespace recruiting {

constexpr int families[] = {4, 6, 7, 14, 18, 21};

/// The offers of a family from their start until they stop being shown, in table order.
std::vector<ActiveTimeDetail> getOpenAcctive(int openType);
/// A servant on offer who is not the player's yet and whose first cost the player can pay.
bool getIsAddRed(int openType);

class RecruitingViewModel : public ViewModel {
public:
    /// Remembers the family when it is open.
    bool getIsOpen(int family);
    void reqRecruit(int servantID, Callback<> onRecruited);

    int openType = 0;
};

} // namespace recruiting
