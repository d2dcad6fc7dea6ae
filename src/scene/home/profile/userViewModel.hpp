// The promotion to the next office. All else that the profile shows is in the player record.
#pragma once

#include "gamelib/navigation/viewModel.hpp"

namespace profile {

class UserViewModel : public ViewModel {
public:
    void reqOfficeUp(Callback<> onComplete);
};

/// "Почёт: 12/30"; in the highest office, "/макс.".
std::string honourText();

} // namespace profile
