/*
 * Requests the product list, buys a product and rechecks waiting orders, turning the results into
 * receipts. `reqEnter` fills `unVerify`, so it must have been answered before `recheckOrderList`
 * can find an order. Both payment paths note the VIP level when the request starts, as it may
 * differ by the time of the result.
 */
#include "scene/home/recharge/rechargeViewModel.hpp"

#include "gamelib/requests/rechargeRequests.hpp"
#include "model/loginMemos.hpp"
#include "model/userModel.hpp"
#include "sdks/payment.hpp"

namespace recharge {
namespace {

Receipt receiptOf(const RechargeResult& result, int vipBefore)
{
    const int vipAfter = userModel().vipLV;
    // With level 3 before and 4 now, a reported change gives 3 and 4. Without one it gives 4 and
    // 4, which `ReceiptPopup` takes as nothing to celebrate.
    return {
        .goldGained = result.goldGained, .vipBefore = result.isVipChanged ? vipBefore : vipAfter, .vipAfter = vipAfter};
}

} // namespace

bool isFirstPurchase(int productID)
{
    return !sceneData<WelfareMemo>().firstRecharge.contains(productID);
}

void RechargeViewModel::reqEnter(Callback<> onEntered)
{
    call(payment::productListRequest(), [=, this](const Value& answer) {
        unVerify = answer["unVerify"].map(&Value::text);
        payment::setProductList(answer);
        onEntered();
    });
}

void RechargeViewModel::lordBox(int productID, Callback<const Receipt&> onComplete)
{
    gReq::buyProduct(productID, [=, vipBefore = userModel().vipLV](const RechargeResult& result) {
        // Must precede `onComplete`, since the cards refreshed from there read this set.
        sceneData<WelfareMemo>().firstRecharge.insert(productID);
        onComplete(receiptOf(result, vipBefore));
    });
}

void RechargeViewModel::recheckOrderList(Callback<const Receipt&> onComplete)
{
    if (unVerify.empty())
        return;
    gReq::checkRecharge(unVerify, keepingAlive([=, this, vipBefore = userModel().vipLV](const RechargeResult& result) {
                            // Cleared before the callback, so a recheck started from it would send
                            // nothing.
                            unVerify.clear();
                            onComplete(receiptOf(result, vipBefore));
                        }));
}

} // namespace recharge
