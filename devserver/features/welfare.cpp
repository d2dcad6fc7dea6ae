// The welfare hub: the daily sign-in, the gift of the first recharge, one gift for each VIP level, and the tabs that
// the hub shows. The cards themselves are bought through the payment service.
#include "rules/commands/welfare.hpp"
#include "devserver/core/registry.hpp"
#include "rules/commands/requests.hpp"
#include "rules/signIn.hpp"
#include "rules/tables/rows/welfareRows.hpp"
#include "rules/vipGifts.hpp"

namespace server {
namespace {

/// In the mansion's red dots, and the welfare hub's in the city's.
constexpr int welfareFlag = 10, firstGiftTakenFlag = 20, cityWelfareFlag = 5;
// The last entry of `tabOrder`, and also what `amendLogin` puts alone in its own list.
constexpr int giftCodePage = 1001;
constexpr int qqGroup = 24'802'417;
constexpr std::string_view accountName = "Дюнкелор";

/// The hub's tabs in the order in which they stand: the daily ones, the cards, the VIP gifts by level, the pages.
constexpr int tabOrder[] = {1,  2,  3,  13, 7,  4,  8,  9, 10, 11, 12,          15,
                            16, 18, 19, 20, 21, 22, 23, 6, 5,  17, giftCodePage};

// `days` counts sign-ins, not days in a row: `signIn` only ever adds one, so a missed day costs
// nothing.
struct SignInRun {
    int days = 0;
    /// The game day of the last sign-in.
    int lastDay = -1;

    SAVED(days, lastDay)
};

// `isFirstTaken` guards the gift of the first recharge and `vipTaken` holds the claimed levels;
// both are only ever added to, so each gift can be had once.
struct Gifts {
    bool isFirstTaken = false;
    std::set<int> vipTaken;

    SAVED(isFirstTaken, vipTaken)
};

bool isSignedToday(const Context& context)
{
    // A new player's `lastDay` of -1 matches no day counted from 0, so the first sign-in is open
    // at once.
    return context.state<SignInRun>().lastDay == context.day();
}

/// Above 0 once the player has recharged.
int rechargeMarker(const Context& context)
{
    return context.role().RMB > 0 ? 1 : 0;
}

// The gift row of a level, with 0 standing for the first recharge as `claimFirstGift` uses it. A
// level without a row yields an empty gift instead of a refusal.
const Awards& giftOf(const Context& context, int vipLV)
{
    for (const RechargeRewardRow& row : context.table<RechargeRewardRow>())
        if (row.vipLV == vipLV)
            return row.rewardFormat;
    // Static, because the function returns a reference that must outlive the call.
    static const Awards none;
    return none;
}

// Lights the red dot in both the mansion and the city. One open sign-in, first-recharge gift or
// VIP gift is enough.
bool hasGiftDue(Context& context)
{
    const Gifts& gifts = context.state<Gifts>();
    if (!isSignedToday(context) || (rechargeMarker(context) > 0 && !gifts.isFirstTaken))
        return true;
    // The smaller of the two levels ends the search, so a VIP level above the highest gift does
    // not keep the dot lit for gifts that do not exist.
    for (int level = vipGifts::lowestLevel; level <= std::min(context.role().vipLV, vipGifts::highestLevel); ++level)
        if (!gifts.vipTaken.contains(level))
            return true;
    return false;
}

Value enter(Request& request)
{
    const SignInRun& run = request.state<SignInRun>();
    // The client reads these by position, so the bare zeros must stay to keep the later values in
    // place. The flag is turned into an int to be sent as 0 or 1.
    Value info = Value::list(Value::list(rechargeMarker(request), int{request.state<Gifts>().isFirstTaken}),
                             Value::list(run.days, int{isSignedToday(request)}), request.role().monthCardEnd,
                             Value::listOf(tabOrder), 0, qqGroup, 0, request.role().yearCardEnd);
    // The list above fills positions 0 to 7, so this one is written by its index.
    element(info, 10) = std::string(accountName);
    return {{"info", std::move(info)}};
}

Value signIn(Request& request)
{
    SignInRun& run = request.state<SignInRun>();
    require(!isSignedToday(request), "Вы уже отметились сегодня");
    run.days += 1;
    run.lastDay = request.day();
    const auto rows = request.table<SignRewardRow>();
    // The running count goes in, not a day of the calendar, and the number of rows lets the rule
    // place it within the table. A result of 0 or less means that there is no reward to give.
    const int row = signIn::rowOfDay(run.days, rows.size());
    require(row > 0, "Награды не настроены");
    request.count(Deed::signIn);
    return {{"info", Value::list(run.days, request.grant(rows.at(row).rewardFormat))}};
}

Value claimFirstGift(Request& request)
{
    Gifts& gifts = request.state<Gifts>();
    require(rechargeMarker(request) > 0, "Сначала пополните счёт");
    require(!gifts.isFirstTaken, "Подарок уже получен");
    gifts.isFirstTaken = true;
    // The servant comes on top of the table's gift; the answer lists only what the second grant
    // returns.
    request.grant(AwardEntry::servant(vipGifts::firstRechargeServant, ServantSub::unlock));
    return {{"info", request.grant(giftOf(request, 0))}};
}

// Every check comes before the level is marked as taken, so a refused claim leaves the gift open.
// The reward has two parts: the unlocks of that level, passed through `newcomers` with the role,
// and the gift row of the table.
void claimVipGift(Request& request)
{
    const int vipLV = request.integer("vipLV", vipGifts::lowestLevel, vipGifts::highestLevel);
    Gifts& gifts = request.state<Gifts>();
    require(request.role().vipLV >= vipLV, "Недостаточный уровень VIP");
    require(!gifts.vipTaken.contains(vipLV), "Подарок уже получен");
    const vipGifts::Unlock* unlock = vipGifts::unlockOf(vipLV);
    require(unlock != nullptr, "Нет такого подарка");
    require(vipGifts::mayClaim(*unlock, request.role().officeLV), vipGifts::wifeGiftRefusal);
    gifts.vipTaken.insert(vipLV);
    request.grant(vipGifts::newcomers(vipGifts::unlockAwards(*unlock), request.role()));
    request.grant(giftOf(request, vipLV));
}

void amendLogin(Request& request, Value& answer)
{
    Value& welfare = answer.slot("fuli");
    // The same pair that `enter` sends at position 0 stands at position 1 here.
    element(welfare, 1) = Value::list(rechargeMarker(request), int{request.state<Gifts>().isFirstTaken});
    element(welfare, 11) = Value::list(giftCodePage);
}

/// The claimed VIP gifts stand in both hubs' red dots, at their own positions.
Registry::Amendment claimedVipGiftsAt(int position)
{
    // The position is captured by value, since the amendment runs long after this function has
    // returned.
    return [position](Request& request, Value& answer) {
        element(answer.slot("info"), position) = Value::listOf(request.state<Gifts>().vipTaken);
    };
}

} // namespace

void registerWelfare(Registry& registry)
{
    registry.open({"isOpenWelfare", "isFirstChat", "isVip", "isOpenJoinGroup", "isOpenYearCard", "isOpenVX",
                   "isOpenVip11", "isOpenVip12", "isOpenVip13", "isOpenVip14", "isOpenVip15", "isOpenVip16"});
    registry.on(welfare::enter, enter);
    registry.on(welfare::signIn, signIn);
    registry.on(welfare::claimFirstGift, claimFirstGift);
    registry.on(welfare::claimVipGift, claimVipGift);
    registry.onLogin(amendLogin);
    registry.amend(requests::enterMansion.code, claimedVipGiftsAt(19));
    registry.amend(requests::mapRedDots.code, claimedVipGiftsAt(11));
    // Both hubs share one test, so their dots go out together once nothing is due.
    registry.mansionFlag(welfareFlag, hasGiftDue);
    registry.mapFlag(cityWelfareFlag, hasGiftDue);
    registry.mansionFlag(firstGiftTakenFlag, [](Context& context) { return context.state<Gifts>().isFirstTaken; });
}

} // namespace server
