// The pages of the recharge rewards: a header with the event's dates and a countdown, and a list of tier cards.
#include "data/serverData.hpp"
#include "gamelib/awards/tierCard.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/timelib.hpp"
#include "scene/active/rechargeAwards/rechargeAwardView.hpp"

#include <fmt/format.h>

namespace rechargeAwards {
namespace {

constexpr Rect area = gUI::ScreenFrame::area;
constexpr float headerTop = area.top + 80;
constexpr Rect listArea{area.left, headerTop + 110, area.right, area.bottom};
constexpr float cardGap = 10;
constexpr std::string_view newTierNotice = "Поздравляем с открытием нового класса";

std::string dates(const ActiveTimeDetail& window)
{
    return timelib::formatDate(window.aStart) + "-" + timelib::formatDate(window.aEnd);
}

Handle<Text> addHeaderLine(Handle<Group> page, std::vector<TextRun> runs, float y, std::string name = {})
{
    return ui::newText({.parent = page,
                        .name = std::move(name),
                        .texts = std::move(runs),
                        .size = 22,
                        .align = Align::center,
                        .width = area.width() - 20,
                        .x = stageCenter.x,
                        .y = y});
}

/// The cards one below the other; a card left out keeps no room.
struct CardList {
    Handle<ScrollView> view;
    float bottom = 0;

    void add(Handle<gUI::TierCard> card)
    {
        card->setPosition(listArea.width() / 2, bottom + card->height() / 2);
        bottom += card->height() + cardGap;
    }
};

CardList newList(Handle<Group> page)
{
    const auto view = newScrollView(page, {.area = listArea});
    view->setName("tiers");
    return {view};
}

/// Brings a tier that has just opened into view, and lets it fade in.
void reveal(Handle<ScrollView> view, Handle<gUI::TierCard> card)
{
    card->setAlpha(0);
    view->scrollToItem(card, {.time = 300, .onComplete = [card] {
                                  card->tween({.alpha = 1, .time = 200});
                                  gUI::toast(newTierNotice);
                              }});
}

/// Once the page has gone the countdown stops with it.
void addEventCountdown(Handle<Group> page, Schedule group)
{
    const auto window = windowOf(group);
    if (!window)
        return;
    addHeaderLine(page, {{"Время проведения события: "}, {dates(*window), gColor::deepYellow}}, headerTop);
    const auto line = addHeaderLine(page, {}, headerTop + 40, "countdown");
    const auto isOver = std::make_shared<bool>(false);
    const auto tick = [=] {
        const Seconds now = timelib::getCurTime();
        if (window->iStart <= now && now < window->aStart)
            line->setRuns({{"До начала осталось: "}, {timelib::format(window->aStart - now), gColor::green}});
        else if (window->aStart <= now && now < window->aEnd)
            line->setRuns({{"До окончания осталось: "}, {timelib::format(window->aEnd - now), gColor::green}});
        if (now >= window->aEnd && !std::exchange(*isOver, true))
            gUI::showTextOption({.text = "Событие завершено", .showType = gUI::ShowType::okAlone, .okListener = [] {
                                     gFunc::gotoScene(homeSceneName);
                                 }});
    };
    tick();
    if (window->iEnd > 0)
        gFunc::everySecond(line, tick);
}

/// What the player has recharged, and, where the rebate is gold alone, how much of it.
std::vector<TextRun> rebateLine(const RebateRow& tier, Amount recharged, bool isGoldAlone)
{
    std::vector<TextRun> runs;
    if (isGoldAlone) {
        const Amount back = tier.isList ? (tier.rewards.empty() ? 0 : tier.rewards.front().amount) : tier.goldBack;
        runs = {{"Кэшбэк с пополнения: "}, {fmt::format("x{}   ", back), gColor::deepYellow}};
    }
    runs.push_back({"Текущее пополнение: "});
    runs.push_back(
        {fmt::format("{}/{} слитков", recharged, tier.RMB), tier.RMB <= recharged ? gColor::green : gColor::warning});
    return runs;
}

} // namespace

void buildDailyPage(Handle<Group> page, RechargeAwardViewModel& model, Callback<> onClaimed, int revealed)
{
    const auto window = windowOf(Schedule::daily);
    if (window && checkDayRechargeOpen())
        addHeaderLine(page,
                      {{"Время проведения события: "},
                       {dates(*window), gColor::deepYellow},
                       {"(Примечание: сумма пополнения обновляется каждое утро)", gColor::muted}},
                      headerTop + 20);
    addHeaderLine(page, {{"Сегодняшнее пополнение: "}, {fmt::format("{} слитков", model.rechargeRMB), gColor::green}},
                  headerTop + 72, "today");

    Seconds end = timelib::get24Sec();
    if (window)
        end = std::min(end, window->aEnd);
    const auto left = [end] {
        return std::vector<TextRun>{{"Осталось: "}, {timelib::format(end - timelib::getCurTime()), gColor::green}};
    };

    CardList list = newList(page);
    std::vector<Handle<gUI::TierCard>> cards;
    Handle<gUI::TierCard> target;
    const auto& tiers = serverData().table<DayRechargeRow>().rows();
    for (const int position : model.getOpenActiveIndexs()) {
        const DayRechargeRow& tier = tiers[position];
        // A tier that waits for the one before it; the first tier has none to wait for.
        if (tier.unLockRMB > 0 && position > 0 && !model.getIsPreAward(position))
            continue;
        const bool isClaimed = model.rechargeLevel.contains(tier.RMB);
        const auto card = list.view->content()->add<gUI::TierCard>(gUI::TierCardOptions{
            .name = fmt::format("tier{}", position + 1),
            .title = tier.title,
            .awards = tier.rewardFormat,
            .progress = model.rechargeRMB,
            .goal = tier.RMB,
            .isClaimed = isClaimed,
            .line = left(),
            .request = [&model, rmb = tier.RMB,
                        page](const gUI::Granted& granted) { model.reqRechargeAward(rmb, page->whileShown(granted)); },
            .onDone =
                [=, &model](const Awards&) {
                    onClaimed();
                    const auto listed = model.getOpenActiveIndexs();
                    const bool revealsNext = position + 1 < std::ssize(tiers) && tiers[position + 1].unLockRMB > 0 &&
                                             std::ranges::count(listed, position + 1) > 0;
                    if (!revealsNext)
                        return;
                    page->after(0, [=, &model] {
                        page->removeChildren();
                        buildDailyPage(page, model, onClaimed, position + 1);
                    });
                }});
        list.add(card);
        cards.push_back(card);
        if (position == revealed)
            target = card;
        if (!target && !isClaimed)
            target = card;
    }
    if (revealed >= 0 && target)
        reveal(list.view, target);
    else
        list.view->reveal(target);
    gFunc::everySecond(list.view, [=, isOver = false]() mutable {
        if (end - timelib::getCurTime() <= 0 && !std::exchange(isOver, true)) {
            gUI::showTextOption(
                {.text = "Отсчет обновлен", .showType = gUI::ShowType::okAlone, .okListener = gUI::homeORmap});
            return;
        }
        for (const auto& card : cards)
            card->setLine(left());
    });
}

void buildRebatePage(Handle<Group> page, RechargeAwardViewModel& model, Callback<> onClaimed, int revealed)
{
    const bool isGoldAlone = !model.getIsNewTotalRecharge();
    addEventCountdown(page, Schedule::rebate);
    CardList list = newList(page);
    Handle<gUI::TierCard> target;
    const auto& tiers = serverData().table<RebateRow>().rows();
    // The first tier that waits is shown all the same; each later one waits for the tier before it.
    const auto firstLocked = static_cast<int>(
        std::ranges::find_if(tiers, [](const RebateRow& tier) { return tier.unLockRMB > 0; }) - tiers.begin());
    for (int position = 0; position < std::ssize(tiers); ++position) {
        const RebateRow& tier = tiers[position];
        if (tier.unLockRMB > 0 && position != firstLocked) {
            const bool isRevealed =
                model.rebatesTaken.contains(tier.RMB) || model.rebatesTaken.contains(tiers[position - 1].RMB);
            if (!isRevealed)
                continue;
        }
        const bool isClaimed = model.rebatesTaken.contains(tier.RMB);
        const bool isReached = tier.RMB <= model.rebateRMB;
        const auto card = list.view->content()->add<gUI::TierCard>(gUI::TierCardOptions{
            .name = fmt::format("tier{}", position + 1),
            .title = fmt::format("Общая сумма пополнений за период события: {} — Кэшбэк", tier.RMB),
            .awards = tier.paid(),
            .progress = model.rebateRMB,
            .goal = tier.RMB,
            .isClaimed = isClaimed,
            .line = rebateLine(tier, model.rebateRMB, isGoldAlone),
            .request =
                [&model, tier, page](const gUI::Granted& granted) {
                    model.reqRechargeRebateGetAward(tier, page->whileShown(granted));
                },
            .onDone =
                [=, &model](const Awards&) {
                    onClaimed();
                    const bool revealsNext = position + 1 < std::ssize(tiers) && tiers[position + 1].unLockRMB > 0 &&
                                             position + 1 != firstLocked;
                    if (!revealsNext)
                        return;
                    page->after(0, [=, &model] {
                        page->removeChildren();
                        buildRebatePage(page, model, onClaimed, position + 1);
                    });
                }});
        list.add(card);
        if (position == revealed || (!target && isReached && !isClaimed))
            target = card;
    }
    if (revealed >= 0 && target)
        reveal(list.view, target);
    else
        list.view->reveal(target);
}

void buildDaysPage(Handle<Group> page, RechargeAwardViewModel& model, Callback<> onClaimed)
{
    addEventCountdown(page, Schedule::days);
    CardList list = newList(page);
    std::vector<Handle<gUI::TierCard>> cards;
    const auto& tiers = serverData().table<RechargeDaysRow>().rows();
    for (int position = 0; position < std::ssize(tiers); ++position) {
        const RechargeDaysRow& tier = tiers[position];
        const auto card = list.view->content()->add<gUI::TierCard>(
            gUI::TierCardOptions{.name = fmt::format("tier{}", position + 1),
                                 .title = tier.title,
                                 .awards = tier.rewardFormat,
                                 .progress = model.rechargeDays,
                                 .goal = tier.totalDay,
                                 .isClaimed = model.daysTaken.contains(tier.totalDay),
                                 .line = {{"Дней с пополнением: "},
                                          {fmt::format("{}/{}", model.rechargeDays, tier.totalDay), gColor::green}},
                                 .request =
                                     [&model, day = tier.totalDay, page](const gUI::Granted& granted) {
                                         model.reqAccumulativeRechargeAward(day, page->whileShown(granted));
                                     },
                                 .onDone =
                                     [page, onClaimed](const Awards&) {
                                         page->after(300, [onClaimed] {
                                             gUI::toast("Получено");
                                             onClaimed();
                                         });
                                     }});
        list.add(card);
        cards.push_back(card);
    }
    if (const int layer = model.getScrollLayer(); layer > 0 && layer < std::ssize(cards))
        list.view->scrollToItem(cards[layer], {.edge = ScrollEdge::start, .time = 0});
}

} // namespace rechargeAwards
