/*
 * Holds which funds the player has bought, and answers when the event runs and what is on offer.
 * Entering replaces the bought set with the server's list, and a purchase adds to it. In both
 * cases the state is updated before the caller's callback runs, so a view can draw from it there.
 */
#include "scene/active/specialFunds/specialFundsViewModel.hpp"

#include "data/serverData.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/funds.hpp"

namespace specialFunds {
namespace {

constexpr int fundsSchedule = 11;

} // namespace

std::optional<ActiveTimeDetail> getActiveTime()
{
    const ActiveTimeRow* row = serverData().table<ActiveTimeRow>().find(fundsSchedule);
    // Just the first entry of the row is used. No row or no entry gives no window, which
    // getIsOpen() reports as closed.
    if (!row || row->activeDetail.empty())
        return {};
    return row->activeDetail.front();
}

bool getIsOpen()
{
    const auto window = getActiveTime();
    const Seconds now = timelib::getCurTime();
    return window && window->aStart <= now && now <= window->aEnd;
}

void SpecialFundsViewModel::reqEnter(Callback<> onEntered)
{
    call(funds::listBought, {}, [=, this](const Value& answer) {
        const auto bought = answer["info"].map(&Value::int32);
        tBuy = {bought.begin(), bought.end()};
        onEntered();
    });
}

void SpecialFundsViewModel::reqBuy(const SpecialFundRow& fund, Callback<> onBought)
{
    call(funds::buyFund, {{"founID", fund.founID}}, [=, this](const Value& answer) {
        tBuy.insert(fund.founID);
        // The balance is set from the answer, not reduced by the price here.
        userModel().setTotal(AwardEntry::resource(Resource::gold, answer["info"].integer()));
        logServerUtil().logGoldUse(fund.nowValue);
        onBought();
    });
}

std::vector<SpecialFundRow> SpecialFundsViewModel::getSortFundsIndex() const
{
    std::vector<SpecialFundRow> offered;
    for (const SpecialFundRow& fund : serverData().table<SpecialFundRow>())
        if (fund.isOpen)
            offered.push_back(fund);
    // A stable partition keeps table order inside both parts: A, B, C with A bought becomes B, C,
    // A.
    std::ranges::stable_partition(offered, [this](const SpecialFundRow& fund) { return !getIsBuyFoun(fund.founID); });
    return offered;
}

} // namespace specialFunds
