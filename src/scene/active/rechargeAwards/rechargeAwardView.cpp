#include "scene/active/rechargeAwards/rechargeAwardView.hpp"

#include "gamelib/widgets/widgets.hpp"

namespace rechargeAwards {
namespace {

constexpr float tabsY = gUI::ScreenFrame::area.top + 36;

struct TabFacts {
    Tab tab;
    std::string name;
    std::string text;
};

const TabFacts tabFacts[] = {
    {Tab::daily, "daily", "Пополнение дня"},
    {Tab::rebate, "rebate", "Кэшбэк"},
    {Tab::days, "days", "Дни пополнений"},
};

} // namespace

void RechargeAwardView::create()
{
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Награды за пополнение", .path = "assets/image/rechargeAwards/bg.jpg"});
    if (checkDayRechargeOpen())
        shown.push_back(Tab::daily);
    if (checkRechargeRebateOpen())
        shown.push_back(Tab::rebate);
    if (accumulativeRechargeOpen())
        shown.push_back(Tab::days);
    std::vector<gUI::TabEntry> entries;
    for (const Tab tab : shown) {
        const TabFacts& facts = tabFacts[static_cast<int>(tab)];
        entries.push_back({facts.name, facts.text});
    }
    tabs = gUI::createTabBar(
        {.parent = frame->content, .tabs = entries, .x = stageCenter.x, .y = tabsY, .onSelect = [this](int index) {
             show(shown.at(index));
         }});
    page = newGroup(frame->content);
    refreshRed();
    if (!shown.empty())
        show(shown.front());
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
    for (int index = 0; index < std::ssize(shown); ++index) {
        switch (shown[index]) {
        case Tab::daily: tabs->setRedDot(index, model().isAddRedEvery()); break;
        case Tab::rebate: tabs->setRedDot(index, model().isAddRed()); break;
        case Tab::days: tabs->setRedDot(index, model().isAccumulativeRedEvery()); break;
        }
    }
}

} // namespace rechargeAwards
