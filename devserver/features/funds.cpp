// The wealth funds that a player has bought. Each pays once a day, on the missions screen, until its term ends.
#include "rules/commands/funds.hpp"
#include "devserver/core/registry.hpp"
#include "rules/commands/missions.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/missionRows.hpp"

namespace server {
namespace {

// Holds only the end of each term; whether today's payment was taken is kept apart, in `Payments`.
struct Funds {
    /// The last second of each term, by fund id.
    std::map<int, Seconds> endsAt;

    SAVED(endsAt)
};

// Fund ids paid out today. Read through `today`, so the set is that of the current day and a claim
// blocks only until the next one.
struct Payments {
    std::set<int> claimed;

    SAVED(claimed)
};

const SpecialFundRow& fundOf(const Context& context, int founID)
{
    return required(context.tables().find<SpecialFundRow>(founID), "Нет такого фонда");
}

const std::map<int, Seconds>& runningFunds(const Context& context)
{
    auto& funds = context.state<Funds>().endsAt;
    // Ended funds are dropped whenever the list is read, so no timer is needed. The comparison is
    // strict: a fund still runs during the very second stored as its end. Reading `endsAt`
    // directly would also show funds whose term is over.
    std::erase_if(funds, [&](const auto& fund) { return fund.second < context.now(); });
    return funds;
}

void listFunds(Request& request, Value& answer)
{
    // Each row is the fund id, 1 or 0 for whether today's payment is taken, and the last second of
    // the term.
    answer.set("haveBuy", Value::listOf(runningFunds(request), [&](const auto& fund) {
                   return Value::list(fund.first, request.today<Payments>().claimed.count(fund.first), fund.second);
               }));
}

Value claimPayment(Request& request)
{
    const int founID = request.integer("founID");
    require(runningFunds(request).contains(founID), "Фонд не куплен");
    // `insert` tests and marks in one step: its `second` is false when the id was already there.
    // The check above comes first, so that a fund that isn't running is never marked.
    require(request.today<Payments>().claimed.insert(founID).second, "Награда уже получена");
    return {{"info", request.grant(fundOf(request, founID).rewadFormat)}};
}

constexpr int fundsSchedule = 11;
constexpr int redDotFlag = 24;

bool isOnOffer(const Context& context)
{
    const ActiveTimeRow* row = context.tables().find<ActiveTimeRow>(fundsSchedule);
    if (!row || row->activeDetail.empty())
        return false;
    // Only the first window of the schedule counts, and both of its ends belong to it.
    const ActiveTimeDetail& window = row->activeDetail.front();
    return window.aStart <= context.now() && context.now() <= window.aEnd;
}

Value listBought(Request& request)
{
    return {{"info", Value::listOf(runningFunds(request), [](const auto& fund) { return fund.first; })}};
}

/// Today is the first day of its term.
void openFund(const Context& context, int founID)
{
    // Bought on day 100 with a `foundDay` of 30, the term ends at 130 * 86400 - 1, the last second
    // of day 129. That makes 30 days on which it can pay, today included.
    context.state<Funds>().endsAt[founID] = (context.day() + fundOf(context, founID).foundDay) * secondsPerDay - 1;
}

Value buyFund(Request& request)
{
    const int founID = request.integer("founID");
    const SpecialFundRow& fund = fundOf(request, founID);
    require(isOnOffer(request) && fund.isOpen, "Фонд сейчас не продаётся");
    require(request.role().vipLV >= fund.VIPLimit, "Не выполнены требования VIP для покупки");
    // Only a running fund blocks the purchase; once its term is over, `runningFunds` has removed
    // it and it can be bought again.
    require(!runningFunds(request).contains(founID), "Фонд уже куплен");
    request.pay(Resource::gold, fund.nowValue);
    openFund(request, founID);
    return {{"info", request.role().gold}};
}

/// A fund that the role may buy now, with the gold that it holds.
bool hasFundToBuy(Context& context)
{
    if (!isOnOffer(context))
        return false;
    // Repeats the conditions of `buyFund` and adds the gold, so the red dot shows only for a
    // purchase that would go through. A condition changed there must change here too.
    for (const SpecialFundRow& fund : context.table<SpecialFundRow>())
        if (fund.isOpen && !runningFunds(context).contains(fund.founID) && context.role().vipLV >= fund.VIPLimit &&
            context.role().gold >= fund.nowValue)
            return true;
    return false;
}

} // namespace

void registerFunds(Registry& registry)
{
    registry.amend(missions::enter.code, listFunds);
    registry.on(funds::claimPayment, claimPayment);
    registry.on(funds::listBought, listBought);
    registry.on(funds::buyFund, buyFund);
    registry.mansionFlag(redDotFlag, hasFundToBuy);
    // Opens fund 2 directly, without the payment, VIP level or sale window that `buyFund` asks
    // for.
    registry.onSeed(Seed::veteran, [](Context& context) { openFund(context, 2); });
}

} // namespace server
