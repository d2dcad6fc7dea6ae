#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/default/entry/api.hpp"
#include "scene/home/recharge/receiptPopup.hpp"
#include "scene/home/recharge/rechargeView.hpp"

void registerRecharge(Features& features)
{
    features.screen<recharge::RechargeView>(rechargeSceneName, {}, {std::string(recharge::RechargeView::backdrop)});
    // An order paid while the client was not there to verify it (killed after the store's notice) is settled at the
    // next login, wherever the player goes first.
    entry::events().roleEntered.connect(features, [] {
        const auto model = std::make_shared<recharge::RechargeViewModel>();
        model->reqEnter([model] {
            model->recheckOrderList(
                [](const recharge::Receipt& receipt) { openPopup<recharge::ReceiptPopup>(receipt); });
        });
    });
}
