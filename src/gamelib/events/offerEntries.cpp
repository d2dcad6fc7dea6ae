/*
 * Builds the icons of the offers and of the pages outside the game. Where an offer depends on some
 * state, its function checks that first and returns no icon when there is nothing to show. The
 * outside pages open through the device, the native bridge or the SDK, while the VIP gifts and the
 * cards share one helper that opens the welfare scene on a given page. State is read when an icon
 * is built, so a change shows only once the icon is built again.
 */
#include "gamelib/events/offerEntries.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/events/schedules.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/hud/welfareEntry.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "gamelib/sevenDays/sevenDays.hpp"
#include "model/loginMemos.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"

namespace events {
namespace {

using Page = WelfareEntry::Page;

constexpr int sevenDaysPoint = 26;

struct VipGift {
    int vipLV = 0;
    int page = 0;
    // Null where the gift has no switch of its own; the table sets it from level 11 on.
    bool PlayerRecord::* isOn = nullptr;
};

// clang-format off
constexpr VipGift vipGifts[] = {
    {2, 7}, {3, 4}, {4, 8}, {5, 9}, {6, 10}, {7, 11}, {8, 12}, {9, 15}, {10, 16},
    {11, 18, &PlayerRecord::isOpenVip11}, {12, 19, &PlayerRecord::isOpenVip12}, {13, 20, &PlayerRecord::isOpenVip13},
    {14, 21, &PlayerRecord::isOpenVip14}, {15, 22, &PlayerRecord::isOpenVip15}, {16, 23, &PlayerRecord::isOpenVip16},
};
// clang-format on

Icon welfareIcon(Handle<EventColumn> column, std::string name, Page page, bool isRed = false)
{
    return {.name = std::move(name), .isRed = isRed, .onTap = [=] {
                gFunc::gotoScene(welfareSceneName, WelfareEntry{page});
                // The scene change may take the column away, so the handle is tested before use.
                if (column)
                    column->refresh();
            }};
}

} // namespace

Icon communityIcon(std::string name, std::string url)
{
    return {.name = std::move(name), .onTap = [url = std::move(url)] { device().openUrl(url); }};
}

std::optional<Icon> forumIcon()
{
    // An icon that the channel's app could not open would do nothing.
    if (!nativeBridge().isSupportForumMain())
        return {};
    return Icon{.name = "forum", .onTap = [] { nativeBridge().jumpToForum(); }};
}

std::optional<Icon> seasonalPageIcon()
{
    if (!isSeasonalPageOn())
        return {};
    return Icon{.name = "seasonalPage", .onTap = [] { sdk().openWebActivity("0204hk"); }};
}

std::optional<Icon> webActivityIcon()
{
    const auto page = webActivityPage();
    if (!page)
        return {};
    // The page is captured by value, so the icon and the deep link both open the one that was on
    // when the icon was built.
    const auto open = [page] { sdk().openWebActivity(std::to_string(*page)); };
    sdk().setjumpFunc("WY", open);
    return Icon{.name = "webActivity", .onTap = open};
}

std::optional<Icon> vipGiftIcon(Handle<EventColumn> column)
{
    const auto& queries = eventRegistry().vipGifts;
    // Without queries this is 0, which no row of the table has, so the function returns before it
    // uses `queries` again.
    const int offered = queries ? queries->isOpenVipIcon() : 0;
    if (offered == VipGiftQueries::firstRechargeGift)
        return welfareIcon(column, "firstRecharge", Page::firstRecharge,
                           userModel().RMB > 0 && sceneData<HubMemo>().flag(HubFlag::firstRechargeTaken) == 0);

    // Level 11, for example, is found with page 18, but gives no icon while `isOpenVip11` is off.
    const auto* gift = std::ranges::find(vipGifts, offered, &VipGift::vipLV);
    if (gift == std::end(vipGifts) || (gift->isOn && !(userModel().*gift->isOn)))
        return {};
    // The dot also needs the level to be reached: a player of VIP level 2 who is offered the gift
    // of level 3 sees the icon without it.
    Icon icon = welfareIcon(column, "vip" + std::to_string(offered), static_cast<Page>(gift->page),
                            offered <= userModel().vipLV && queries->getVipAward(offered));
    icon.title = "vip";
    return icon;
}

std::optional<Icon> cardIcon(Handle<EventColumn> column)
{
    const WelfareMemo& cards = sceneData<WelfareMemo>();
    const Seconds now = timelib::getCurTime();
    // A card still counts as running in the second in which it ends. The month card goes first, so
    // when both have run out only that one is offered.
    if (now > cards.monthOvertime)
        return welfareIcon(column, "monthCard", Page::monthCard);
    if (now > cards.yearOvertime)
        return welfareIcon(column, "yearCard", Page::yearCard);
    return {};
}

std::optional<Icon> sevenDaysIcon(Handle<EventColumn> column)
{
    if (!sevenDays::isOffered())
        return {};
    return Icon{.name = "sevenDaysIcon", .isRed = sceneData<HubMemo>().isRed(HubFlag::sevenDays), .onTap = [=] {
                    gReq::reqSubmitPoint(sevenDaysPoint);
                    gUI::createSeven(column->whileShown([=] { column->refresh(); }));
                }};
}

} // namespace events
