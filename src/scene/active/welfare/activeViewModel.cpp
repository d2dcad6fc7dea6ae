/*
 * Turns the server's entry answer into the state that the hub and its pages read, and sends the
 * sign-in, gift claims and card purchases. The tabs come from a fixed table filtered by feature
 * switches, joined by the downloaded pages of the memo, and are then put in the order the server
 * sent. That order is empty until reqEnter has been answered, so no tab exists before it. Claims
 * write their result to the model, the player's record or WelfareMemo before they call back, so a
 * page that redraws in its callback sees the new state.
 */
#include "scene/active/welfare/activeViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "gamelib/requests/rechargeRequests.hpp"
#include "model/loginMemos.hpp"
#include "model/userModel.hpp"
#include "rules/commands/welfare.hpp"
#include "rules/signIn.hpp"
#include "rules/tables/rows/welfareRows.hpp"
#include "rules/vipGifts.hpp"
#include "sdks/payment.hpp"

namespace welfare {
namespace {

constexpr int firstSignInPoint = 14;
constexpr std::string_view defaultAccount = "Дюнкелор";

bool isChannelOpen()
{
    return runtimeData().getChannelOpen();
}

// One built-in tab and the condition for showing it. For VIP gifts the key is the level, which
// differs from the id: tab 4 is level 3 and tab 7 is level 2.
struct TabFacts {
    int id = 0;
    int key = 1;
    Page page = Page::none;
    bool hasRedDot = false;
    /// Without it the tab is always shown.
    bool (*isShown)() = nullptr;
};

// Makes a plain function out of a switch, so that its address fits TabFacts::isShown. The switch
// is read at each call, so a change shows the next time the tabs are listed.
template <bool FeatureSwitches::* field>
bool isOn()
{
    return userModel().*field;
}

// clang-format off
constexpr TabFacts tabFacts[] = {
    {1, 1, Page::signIn, true},
    {2, 1, Page::firstRecharge, true, isOn<&FeatureSwitches::isFirstChat>},
    {3, 1, Page::card},
    {4, 3, Page::vipGift, true, isOn<&FeatureSwitches::isVip>},
    {5, 1, Page::group, false, [] { return userModel().isOpenJoinGroup && isChannelOpen(); }},
    {6, 1, Page::miracles},
    {7, 2, Page::vipGift, true, isOn<&FeatureSwitches::isOpenWelfare>},
    {8, 4, Page::vipGift, true, isOn<&FeatureSwitches::isOpenWelfare>},
    {9, 5, Page::vipGift, true}, {10, 6, Page::vipGift, true}, {11, 7, Page::vipGift, true},
    {12, 8, Page::vipGift, true},
    {13, 1, Page::card, false, isOn<&FeatureSwitches::isOpenYearCard>},
    {15, 9, Page::vipGift, true}, {16, 10, Page::vipGift, true},
    {17, 1, Page::account, false, [] { return userModel().isOpenVX && isChannelOpen(); }},
    {18, 11, Page::vipGift, true, isOn<&FeatureSwitches::isOpenVip11>},
    {19, 12, Page::vipGift, true, isOn<&FeatureSwitches::isOpenVip12>},
    {20, 13, Page::vipGift, true, isOn<&FeatureSwitches::isOpenVip13>},
    {21, 14, Page::vipGift, true, isOn<&FeatureSwitches::isOpenVip14>},
    {22, 15, Page::vipGift, true, isOn<&FeatureSwitches::isOpenVip15>},
    {23, 16, Page::vipGift, true, isOn<&FeatureSwitches::isOpenVip16>},
};
// clang-format on

std::vector<WelfareTab> visibleTabs()
{
    std::vector<WelfareTab> tabs;
    for (const TabFacts& facts : tabFacts)
        if (!facts.isShown || facts.isShown())
            tabs.push_back({facts.id, facts.key, facts.page, facts.hasRedDot});
    // A downloaded page uses its welfare id both as tab id and as key, and has no red dot.
    for (const int welfareID : sceneData<WelfareMemo>().tWelfareID)
        tabs.push_back({welfareID, welfareID, Page::downloaded});
    return tabs;
}

// Unlocks pass through newcomers with the player's record first, unlike the ordinary gifts, which
// the claims award directly.
void unlock(const Awards& unlocks)
{
    userModel().award(vipGifts::newcomers(unlocks, userModel()));
}

} // namespace

bool getVipAward(int vipLV)
{
    return !sceneData<WelfareMemo>().vipWelfare.contains(vipLV);
}

int isOpenVipIcon()
{
    const WelfareMemo& memo = sceneData<WelfareMemo>();
    // The first-recharge gift goes before any VIP level, and stays in front until the marker is at
    // least 0 and the gift is claimed.
    if (userModel().isFirstChat && (memo.firstFlushMarker < 0 || !memo.isFirstFlushClaimed))
        return -1;
    if (!userModel().isVip)
        return 0;
    // The player's own level is not compared here, so the result can be a level not reached yet.
    // With the gifts of 2 and 3 claimed it is 4.
    for (int level = vipGifts::lowestLevel; level <= vipGifts::highestLevel; ++level)
        if (getVipAward(level))
            return level;
    return 0;
}

void ActiveViewModel::reqEnter(Callback<> onEntered)
{
    call(welfare::enter, {}, [=, this](const Value& answer) {
        mappingEnter(answer);
        // The hub is entered only once the product list request has called back, since the card
        // pages take their price captions from the product list.
        payment::reqProductList(keepingAlive([onEntered] { onEntered(); }));
    });
}

void ActiveViewModel::mappingEnter(const Value& answer)
{
    const Value& entry = answer["info"];
    // The whole struct is replaced, so a community from an earlier answer does not linger when the
    // new one has none.
    info = {.rechargeMarker = entry.at(1).at(1).int32Or(0),
            .isFirstGiftTaken = entry.at(1).at(2).flagOr(),
            .monthCardEnd = entry.at(3).integerOr(0),
            .yearCardEnd = entry.at(8).integerOr(0),
            .qqGroup = entry.at(6).isPresent() ? entry.at(6).text() : ""};
    if (entry.at(9).isList())
        info.community = std::pair{entry.at(9).at(1).textOr(), entry.at(9).at(2).textOr()};
    today = entry.at(2).at(1).int32();
    isSign = entry.at(2).at(2).int32Or(0) == 1;
    wxChat = entry.at(10).isPresent() ? entry.at(10).text() : std::string(defaultAccount);
    // The answer counts the days signed so far, while today is the day that the page offers. With
    // 4 days and no sign-in yet today becomes 5; with 5 days and today's sign-in done it stays 5.
    if (!isSign)
        today += 1;
    buttonSort = entry.at(4).map(&Value::int32);
}

std::vector<WelfareTab> sortedTabs(const std::vector<WelfareTab>& visible, const std::vector<int>& buttonSort)
{
    std::vector<WelfareTab> shown;
    // The server's list leads: with visible tabs 1, 2, 3 and the order 3, 99, 1 the result is 3,
    // 1. Tab 99 is not visible and tab 2 is not named, so both are left out.
    for (const int id : buttonSort)
        for (const WelfareTab& tab : visible)
            if (tab.id == id)
                shown.push_back(tab);
    return shown;
}

std::vector<WelfareTab> ActiveViewModel::getButtonPath() const
{
    return sortedTabs(visibleTabs(), buttonSort);
}

int ActiveViewModel::getActiveOrder(int activeType) const
{
    const auto tabs = getButtonPath();
    const auto found = std::ranges::find(tabs, activeType, &WelfareTab::id);
    // Position 0 is also the answer for an empty list, so the caller has to check for that before
    // it uses the result.
    return activeType == 0 || found == tabs.end() ? 0 : static_cast<int>(found - tabs.begin());
}

bool ActiveViewModel::getIsCanGetAward(const WelfareTab& tab) const
{
    switch (tab.page) {
    case Page::signIn: return !isSign;
    case Page::firstRecharge: return !info.isFirstGiftTaken && userModel().RMB > 0;
    // At VIP 4 an unclaimed gift of level 4 lights its dot, while that of level 5 does not.
    case Page::vipGift: return tab.key <= userModel().vipLV && getVipAward(tab.key);
    default: return false;
    }
}

int ActiveViewModel::getItemDay(int slot) const
{
    return signIn::dayOnSlot(slot, today);
}

const Awards& ActiveViewModel::getSignAwards(int day) const
{
    const auto rows = serverData().table<SignRewardRow>();
    // Static because the method returns a reference, which must outlive the call.
    static const Awards none;
    // Row 0 stands for a day without a reward row, so it must not be looked up.
    const int row = signIn::rowOfDay(day, rows.size());
    return row == 0 ? none : rows.at(row).rewardFormat;
}

void ActiveViewModel::reqSignInfo(Callback<> onSigned)
{
    call(welfare::signIn, {}, [=, this](const Value& answer) {
        const int days = answer["info"].at(1).int32();
        const Awards reward = awardsFrom(answer["info"].at(2));
        // isSign and today change before onSigned, whose page redraws the red dots from them.
        isSign = true;
        today = days;
        userModel().award(reward);
        onSigned();
        // The condition holds only when the answer says that this was day 1.
        gReq::reqSubmitPoint(firstSignInPoint, {}, days == 1);
    });
}

void ActiveViewModel::reqFirstChargeInfo(Callback<> onClaimed)
{
    call(welfare::claimFirstGift, {}, [=, this](const Value& answer) {
        const Awards gift = awardsFrom(answer["info"]);
        info.isFirstGiftTaken = true;
        // The servant is not part of the answered gift, so it is unlocked separately.
        unlock({AwardEntry::servant(vipGifts::firstRechargeServant, ServantSub::unlock)});
        userModel().award(gift);
        WelfareMemo& memo = sceneData<WelfareMemo>();
        // The sum is capped before the cast, so a large one cannot wrap to a negative marker,
        // which isOpenVipIcon reads as unclaimed: 3000000000 is stored as 2147483647.
        memo.firstFlushMarker = static_cast<int>(std::min<Amount>(userModel().RMB, INT32_MAX));
        memo.isFirstFlushClaimed = true;
        onClaimed();
    });
}

void ActiveViewModel::reqVIP3(int vipLV, const Awards& gift, Callback<> onClaimed)
{
    // The capture copies gift, so the caller's list need not live until the answer comes.
    call(welfare::claimVipGift, {{"vipLV", vipLV}}, [=](const Value&) {
        // A level without an unlock gives null and brings only its gift.
        if (const vipGifts::Unlock* newcomers = vipGifts::unlockOf(vipLV))
            unlock(vipGifts::unlockAwards(*newcomers));
        userModel().award(gift);
        sceneData<WelfareMemo>().vipWelfare.insert(vipLV);
        onClaimed();
    });
}

void ActiveViewModel::reqMonthCardInfo(int rechargeIndex, Callback<bool> onBought)
{
    gReq::buyProduct(rechargeIndex, keepingAlive([=, this](const RechargeResult& result) {
                         WelfareMemo& memo = sceneData<WelfareMemo>();
                         // Both ends are taken from the result and kept twice, in info for the
                         // open pages and in the memo.
                         info.monthCardEnd = memo.monthOvertime = result.monthCardEnd;
                         info.yearCardEnd = memo.yearOvertime = result.yearCardEnd;
                         // Lets the first-recharge page offer its gift at once, without a new
                         // entry answer.
                         info.rechargeMarker = 1;
                         memo.firstRecharge.insert(rechargeIndex);
                         onBought(result.isVipChanged);
                     }));
}

} // namespace welfare
