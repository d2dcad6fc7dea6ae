/*
 * Carries a purchase through its steps by callbacks, each step starting in the completion of the
 * one before. One order id links them: it is made here, may be replaced by the server when the
 * order is opened, and then goes to the payment and to the verification. The verification's answer
 * holds totals, which overwrite those in the player record.
 */
#include "gamelib/requests/rechargeRequests.hpp"

#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/payment.hpp"
#include "sdks/payment.hpp"
#include "ui/layers.hpp"
#include "util/identifiers.hpp"

#include <fmt/format.h>

namespace {

/// Gives the store's notice a head start on its way to the server.
constexpr Millis verificationDelay = 500;

RechargeResult takeTotals(const Value& info)
{
    const UserModel& user = userModel();
    const Amount gold = info.at(1).integer();
    const int vipLV = info.at(2).int32();
    const Amount recharged = info.at(3).integer();
    // Built before the edit, because `user` refers to the live model: afterwards the levels would
    // be equal and the gain 0. The server sends totals, so with 300 gold held and 900 in the
    // answer, `goldGained` is 600.
    const RechargeResult result{.isVipChanged = vipLV != user.vipLV,
                                .monthCardEnd = info.at(4).integerOr(0),
                                .yearCardEnd = info.at(5).integerOr(0),
                                .goldGained = gold - user.gold};
    user.edit([&](PlayerRecord& record) {
        record.vipLV = vipLV;
        record.RMB = recharged;
        user.setTotal(AwardEntry::resource(Resource::gold, gold));
    });
    return result;
}

} // namespace

namespace gReq {

void reqBefoRecharge(int index, Callback<const std::string&> onOrder)
{
    const RuntimeData& runtime = runtimeData();
    // Products are numbered from 1 and the list from 0, so index 1 takes the first. The entry is
    // copied, as the callback below still needs it when the answer comes.
    const ProductEntry product = payment::getProductList().at(static_cast<std::size_t>(index - 1));
    // The generated part keeps two orders of the same player for the same product apart; the
    // player's id and the index stand around it.
    const std::string orderID = fmt::format("{}-{}-{}", userModel().userID, common::generalGUID(), index);
    Value data{{"cmd", purchases::openOrder.code},
               {"channelID", runtime.channelID},
               {"areaType", runtime.areaType.value_or(0)},
               {"deviceID", runtime.deviceID},
               {"orderID", orderID},
               {"index", index},
               {"productID", product.id},
               {"productName", product.productName}};
    gNet().call({.data = std::move(data), .ackFunc = [=](const Value& answer) {
                     logServerUtil().doLog({.logType = LogType::recharge,
                                            .payID = orderID,
                                            .payName = product.productName,
                                            .payNum = product.price,
                                            .payState = "Начать"});
                     // The server's id wins when it sends one. The payment must use the id given
                     // here, as that is the one verified later.
                     onOrder(answer["ID"].textOr(orderID));
                 }});
}

void checkRecharge(const std::vector<std::string>& orderList, Callback<const RechargeResult&> onComplete)
{
    const RuntimeData& runtime = runtimeData();
    // Put together before the delay, so it holds the values of the moment of the call. Several
    // orders travel as one text, such as "a,b".
    const NetCall call{.data = {{"cmd", purchases::verifyOrders.code},
                                {"userAccount", runtime.uid},
                                {"channelID", runtime.channelID},
                                {"cVer", runtime.ver},
                                {"gameID", runtime.gameID},
                                {"subAppID", runtime.subAppID},
                                {"orderList", fmt::format("{}", fmt::join(orderList, ","))},
                                {"isObm", payment::isObm()}},
                       .ackFunc = [onComplete = std::move(onComplete)](const Value& answer) {
                           // `takeTotals` runs as an argument, so the record is updated even when
                           // there is no completion to call.
                           tryCall(onComplete, takeTotals(answer["info"]));
                       }};
    // The shield is taken as the closure is made, so touches are blocked from the start of the
    // wait. It is released just before the request goes out, and the request is left to its own
    // handling from there.
    scheduler().after(userModel().visit(), verificationDelay, [call, shield = ui::touchShield("checkRecharge")] {
        shield.release();
        gNet().call(call);
    });
}

void buyProduct(int index, Callback<const RechargeResult&> onComplete)
{
    reqBefoRecharge(index, [=](const std::string& orderID) {
        // Verifies this one order, and only when the payment calls back.
        payment::lordBoxByIndex(index, orderID, [=] { checkRecharge({orderID}, onComplete); });
    });
}

} // namespace gReq
