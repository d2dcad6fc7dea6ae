/*
 * Builds the tab bar of the recharge rewards and swaps the page beneath it. Opening the screen
 * fixes the order of the tabs in `shown`, hides the closed ones and selects the first open one; a
 * selection goes through show(), which empties the shared page group and hands it to that tab's
 * builder. A claim on a page calls back into refreshRed(), so the dots follow the model without
 * rebuilding the page.
 */
#include "scene/active/rechargeAwards/rechargeAwardView.hpp"

#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/widgets/tabs.hpp"

namespace rechargeAwards {
namespace {

constexpr float tabsY = gUI::ScreenFrame::area.top + 36;

struct TabFacts {
    Tab tab;
    std::string name;
    std::string text;
};

// Indexed by the numeric value of Tab, so the rows must stand in the order of the enum.
const TabFacts tabFacts[] = {
    {Tab::daily, "daily", "Пополнение дня"},
    {Tab::rebate, "rebate", "Возврат"},
    {Tab::days, "days", "Дни пополнений"},
};

} // namespace

void RechargeAwardView::create()
{
    const auto frame =
        gUI::createScreenFrame({.parent = this, .text = "Награды за пополнение", .path = std::string(backdrop)});
    // Without the day's tiers the rebate takes the first place; a tab that is closed leaves its place empty.
    const bool isDailyOpen = checkDayRechargeOpen();
    shown =
        isDailyOpen ? std::vector{Tab::daily, Tab::rebate, Tab::days} : std::vector{Tab::rebate, Tab::daily, Tab::days};
    const auto isOpen = [isDailyOpen](Tab tab) {
        switch (tab) {
        case Tab::daily: return isDailyOpen;
        case Tab::rebate: return checkRechargeRebateOpen();
        case Tab::days: return accumulativeRechargeOpen();
        }
        return false;
    };
    std::vector<gUI::TabEntry> entries;
    for (const Tab tab : shown) {
        const TabFacts& facts = tabFacts[static_cast<int>(tab)];
        entries.push_back({facts.name, facts.text});
    }
    // The index that the bar reports is a place in `shown`, not a Tab value: with the day's tiers
    // closed, index 0 is the rebate.
    tabs = gUI::createTabBar(
        {.parent = frame->content, .tabs = entries, .x = stageCenter.x, .y = tabsY, .onSelect = [this](int index) {
             show(shown.at(index));
         }});
    page = newGroup(frame->content);
    std::optional<int> first;
    for (int index = 0; index < std::ssize(shown); ++index) {
        tabs->tab(index)->setVisible(isOpen(shown[index]));
        if (isOpen(shown[index]) && !first)
            first = index;
    }
    refreshRed();
    if (first)
        tabs->select(*first);
}

void RechargeAwardView::show(Tab tab)
{
    page->removeChildren();
    const Callback<> onClaimed = [this] { refreshRed(); };
    switch (tab) {
    case Tab::daily: return buildDailyPage(page, model(), onClaimed);
    case Tab::rebate: return buildRebatePage(page, model(), onClaimed);
    case Tab::days: return buildDaysPage(page, model(), onClaimed);
    }
}

void RechargeAwardView::refreshRed()
{
    // The model's checks for the daily tiers and the rebate do not look at the schedule, so hidden
    // tabs are passed over here.
    for (int index = 0; index < std::ssize(shown); ++index) {
        if (!tabs->tab(index)->isVisible())
            continue;
        switch (shown[index]) {
        case Tab::daily: tabs->setRedDot(index, model().isAddRedEvery()); break;
        case Tab::rebate: tabs->setRedDot(index, model().isAddRed()); break;
        case Tab::days: tabs->setRedDot(index, model().isAccumulativeRedEvery()); break;
        }
    }
}

} // namespace rechargeAwards
