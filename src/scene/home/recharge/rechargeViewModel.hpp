// The products on sale, buying one, and settling the orders that were paid but never verified.
#pragma once

#include "gamelib/navigation/viewModel.hpp"

namespace recharge {

/// What a verification brought.
struct Receipt {
    Amount goldGained = 0;
    int vipBefore = 0;
    int vipAfter = 0;
};

/// Whether the product still earns the bonus of a first purchase.
bool isFirstPurchase(int productID);

class RechargeViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    /// The order, the payment and the verification. `onComplete` runs only after all three, even once the View has
    /// gone.
    void lordBox(int productID, Callback<const Receipt&> onComplete);
    /// Sends nothing and calls nothing when no order is waiting.
    void recheckOrderList(Callback<const Receipt&> onComplete);

private:
    std::vector<std::string> unVerify;
};

} // namespace recharge
