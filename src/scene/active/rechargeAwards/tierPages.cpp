// The pages of the recharge rewards: a header with the event's dates and a countdown, and a list of tier cards.
#include "data/serverData.hpp"
#include "engine/lists/tableView.hpp"
#include "gamelib/awards/tierCard.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/timelib.hpp"
#include "scene/active/rechargeAwards/rechargeAwardView.hpp"
#include "ui/delayToFunc.hpp"
#include "ui/layers.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace rechargeAwards {
namespace {

constexpr Rect area = gUI::ScreenFrame::area;
constexpr float headerTop = area.top + 80;
// Starts 110 below the header's top, beneath the header lines, the lowest of which the daily page
// sets at 72.
constexpr Rect listArea{area.left, headerTop + 110, area.right, area.bottom};
constexpr float cardGap = 10;
constexpr std::string_view newTierNotice = "Открыт новый уровень наград!";

std::string dates(const ActiveTimeDetail& window)
{
    return timelib::formatDays(window.aStart, window.aEnd);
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

constexpr int cardsPerBatch = 10;
constexpr Millis batchPause = 10;

/// The cards one below the other, in table order. A card that waits to be revealed keeps its place in the order
/// and takes no room until it shows.
struct CardList {
    struct Entry {
        int position;
        Handle<gUI::TierCard> card;
    };

    Handle<ScrollView> view;
    std::vector<Entry> cards;

    void add(int position, Handle<gUI::TierCard> card, bool isShown)
    {
        card->setVisible(isShown);
        cards.push_back({position, card});
        arrange();
    }

    // Cards are placed by their centres. Two shown cards of 200 and 240 get centres at 100 and
    // 330, and the content becomes 460 high, the gap after the last one included. A hidden card
    // between them changes nothing.
    void arrange()
    {
        float bottom = 0;
        for (const auto& [position, card] : cards) {
            if (!card->isVisible())
                continue;
            card->setPosition(listArea.width() / 2, bottom + card->height() / 2);
            bottom += card->height() + cardGap;
        }
        view->setContentSize(Size{listArea.width(), bottom});
    }

    /// Makes room for a tier that has just opened, brings it into view and lets it fade in.
    void reveal(Handle<gUI::TierCard> card, Millis fade)
    {
        // The card is made visible first so that arrange() gives it room, but fully transparent,
        // so the list opens a gap and scrolls before anything appears there. The touch shield is
        // taken as the scroll starts and let go when it ends, together with the start of the fade.
        card->setVisible(true);
        card->setAlpha(0);
        arrange();
        view->scrollToItem(card, {.time = 300, .onComplete = [card, fade, shield = ui::touchShield("tiers")] {
                                      card->tween({.alpha = 1, .time = fade});
                                      shield.release();
                                      gUI::toast(newTierNotice);
                                  }});
    }

    Handle<gUI::TierCard> find(int position) const
    {
        // Null when the tier is not listed or its batch has not been built yet; callers must test
        // for it.
        const auto found = std::ranges::find(cards, position, &Entry::position);
        return found == cards.end() ? nullptr : found->card;
    }

    /// The first card shown whose tier `isWanted` accepts.
    Handle<gUI::TierCard> firstShown(const std::function<bool(int position)>& isWanted) const
    {
        const auto found = std::ranges::find_if(
            cards, [&](const Entry& entry) { return entry.card->isVisible() && isWanted(entry.position); });
        return found == cards.end() ? nullptr : found->card;
    }
};

// Shared, because the batches, the timers and the claim callbacks use the list after the page's
// builder has returned.
std::shared_ptr<CardList> newList(Handle<Group> page)
{
    const auto view = newScrollView(page, {.area = listArea});
    view->setName("tiers");
    return std::make_shared<CardList>(CardList{view});
}

std::string tierName(int position)
{
    return fmt::format("tier{}", position + 1);
}

/// Builds `count` cards ten at a time, with a pause between batches, for as long as the list exists.
void buildInBatches(const std::shared_ptr<CardList>& list, int count, Callback<int> build, Callback<> afterFirst,
                    Callback<> afterLast)
{
    gFunc::delayToFunc({.group = list->view,
                        .totalTimes = count,
                        .doTimes = cardsPerBatch,
                        .time = batchPause,
                        .delayFunc =
                            [=](int built) {
                                // The counter passed in starts at 1, while the cards are counted
                                // from 0.
                                build(built - 1);
                                // With 25 cards this comes after the tenth, with 4 after the
                                // fourth; without the minimum a short list would never reach it.
                                // An empty callback is skipped.
                                if (built == std::min(count, cardsPerBatch) && afterFirst)
                                    afterFirst();
                            },
                        .onComplete = afterLast});
}

/// Once the page has gone the countdown stops with it.
void addEventCountdown(Handle<Group> page, Schedule group)
{
    const auto window = windowOf(group);
    if (!window)
        return;
    addHeaderLine(page, {{"Время проведения события: "}, {dates(*window), gColor::deepYellow}}, headerTop);
    const auto line = addHeaderLine(page, {}, headerTop + 40, "countdown");
    // Held by pointer because `tick` is run once here and then copied into the timer: with a flag
    // of its own, each copy could open the closing dialog.
    const auto isOver = std::make_shared<bool>(false);
    const auto tick = [=] {
        // For a start at 1000 and an end at 2000, at 900 the line counts 100 seconds to the start
        // and at 1900 it counts 100 to the end. Before shownFrom, and from the end on, neither
        // branch sets it.
        const Seconds now = timelib::getCurTime();
        if (window->shownFrom <= now && now < window->aStart)
            line->setRuns({{"До начала осталось: "}, {timelib::format(window->aStart - now), gColor::green}});
        else if (window->aStart <= now && now < window->aEnd)
            line->setRuns({{"До окончания осталось: "}, {timelib::format(window->aEnd - now), gColor::green}});
        // The exchange is reached once the end has passed and returns the old flag, so the dialog
        // opens a single time although the tick goes on.
        if (now >= window->aEnd && !std::exchange(*isOver, true))
            gUI::showTextOption({.text = "Событие завершено", .showType = gUI::ShowType::okAlone, .okListener = [] {
                                     gFunc::gotoScene(homeSceneName);
                                 }});
    };
    tick();
    if (window->shownUntil > 0)
        gFunc::everySecond(line, tick);
}

/// What the player has recharged, and, where the rebate is gold alone, how much of it.
std::vector<TextRun> rebateLine(const RebateRow& tier, Amount recharged, bool isGoldAlone)
{
    std::vector<TextRun> runs;
    if (isGoldAlone) {
        const Amount back = tier.isList ? (tier.rewards.empty() ? 0 : tier.rewards.front().amount) : tier.goldBack;
        runs = {{"Возврат с пополнения: "}, {russian::counted(back, russian::goldIngots), gColor::deepYellow}};
    }
    // The wording opens the line or continues it, depending on whether the refund stands before
    // it. In the run that follows, 500 recharged against a tier of 300 reads 300/300 in green, and
    // 100 reads 100/300 in the warning colour.
    runs.push_back({runs.empty() ? "Текущее пополнение: " : "; текущее пополнение: "});
    // A tier reached reads as reached: the tiers above it show how far the recharge has come.
    runs.push_back({fmt::format("{}/{}", numlib::grouped(std::min(recharged, tier.RMB)),
                                russian::counted(tier.RMB, russian::ingots)),
                    tier.RMB <= recharged ? gColor::green : gColor::warning});
    return runs;
}

} // namespace

void buildDailyPage(Handle<Group> page, RechargeAwardViewModel& model, Callback<> onClaimed)
{
    const auto window = windowOf(Schedule::daily);
    if (window && checkDayRechargeOpen())
        addHeaderLine(page,
                      {{"Время проведения события: "},
                       {dates(*window), gColor::deepYellow},
                       {" (сумма пополнений обновляется каждое утро)", gColor::muted}},
                      headerTop + 20);
    addHeaderLine(page,
                  {{"Сегодняшнее пополнение: "},
                   {russian::counted(model.rechargeRMB, {"слиток", "слитка", "слитков"}), gColor::green}},
                  headerTop + 72, "today");

    // The countdown runs to whichever comes first. If get24Sec() gives 8000 and the window ends at
    // 5000, `end` is 5000 and isEventsEnd is true; with the window ending at 9000, `end` is 8000
    // and a new day is announced instead. When both fall together the event's end wins.
    Seconds end = timelib::get24Sec();
    if (window)
        end = std::min(end, window->aEnd);
    // The day's tiers are counted anew each morning while the event runs on; only the event's own end closes them.
    const bool isEventsEnd = window && window->aEnd <= timelib::get24Sec();
    const auto left = [end] {
        return std::vector<TextRun>{{"Осталось: "}, {timelib::format(end - timelib::getCurTime()), gColor::green}};
    };

    const auto list = newList(page);
    const auto& tiers = serverData().table<DayRechargeRow>().rows();
    const std::vector<int> listed = model.getOpenActiveIndexs();
    // Called batch by batch after this function may have returned, so `model` and the table's
    // rows, held by reference, must outlive the page.
    const auto build = [=, &model, &tiers](int index) {
        // The batch counts listed tiers, but everything below goes by the place in the table,
        // since the tier to open next is the next table row.
        const int position = listed[static_cast<std::size_t>(index)];
        const DayRechargeRow& tier = tiers[position];
        const auto card = list->view->content()->add<gUI::TierCard>(gUI::TierCardOptions{
            .name = tierName(position),
            .title = tier.title,
            .awards = tier.rewardFormat,
            .progress = model.rechargeRMB,
            .goal = tier.RMB,
            .isClaimed = model.rechargeLevel.contains(tier.RMB),
            .line = left(),
            .request = [&model, rmb = tier.RMB,
                        page](const gUI::Granted& granted) { model.reqRechargeAward(rmb, page->whileShown(granted)); },
            .onDone =
                [=](const Awards&) {
                    onClaimed();
                    if (position + 1 >= std::ssize(tiers) || tiers[position + 1].unLockRMB <= 0)
                        return;
                    // The next tier may be unlisted or still to be built; in the latter case it is
                    // shown when its turn comes, because isUnlocked() reads the claim just
                    // recorded.
                    if (const auto next = list->find(position + 1); next && !next->isVisible())
                        list->reveal(next, 200);
                }});
        list->add(position, card, model.isUnlocked(position));
    };
    // Goes to the first shown tier that can be claimed, else to the first shown one not yet
    // reached. With 300 recharged and tiers of 60, 300 and 1000, that is 60 while it is unclaimed
    // and 1000 once 60 and 300 are taken.
    const auto scrollToOpen = [=, &model, &tiers] {
        const auto claimable = [&](int position) {
            return tiers[position].RMB <= model.rechargeRMB && !model.rechargeLevel.contains(tiers[position].RMB);
        };
        const auto ahead = [&](int position) { return tiers[position].RMB > model.rechargeRMB; };
        const auto target = list->firstShown(claimable);
        list->view->reveal(target ? target : list->firstShown(ahead));
    };
    // Scrolls after the first batch, before the rest exists, so the search covers the first ten
    // cards at most.
    buildInBatches(list, static_cast<int>(listed.size()), build, scrollToOpen, nullptr);
    // The flag lives in the timer's own lambda, hence `mutable`; it keeps the dialog from opening
    // again every second.
    gFunc::everySecond(list->view, [=, isOver = false]() mutable {
        if (end - timelib::getCurTime() <= 0 && !std::exchange(isOver, true)) {
            gUI::showTextOption({.text = isEventsEnd ? "Период наград закончился" : "Новый день: награды дня обновлены",
                                 .showType = gUI::ShowType::okAlone,
                                 .okListener = gUI::homeORmap});
            return;
        }
        // Hidden cards are refreshed too, so a tier revealed later already carries the current
        // time.
        for (const auto& entry : list->cards)
            entry.card->setLine(left());
    });
}

void buildRebatePage(Handle<Group> page, RechargeAwardViewModel& model, Callback<> onClaimed)
{
    const bool isGoldAlone = !model.getIsNewTotalRecharge();
    addEventCountdown(page, Schedule::rebate);
    const auto list = newList(page);
    const auto& tiers = serverData().table<RebateRow>().rows();
    // The first tier that waits is shown all the same; each later one waits for the tier before it.
    const auto firstLocked = static_cast<int>(
        std::ranges::find_if(tiers, [](const RebateRow& tier) { return tier.unLockRMB > 0; }) - tiers.begin());
    // With unLockRMB of 0, 0, 100 and 300, firstLocked is 2 and that tier is shown from the start;
    // position 3 is hidden until the tier at 2, or its own, is in rebatesTaken. If no tier waits,
    // firstLocked equals the table's size and matches no position.
    const auto build = [=, &model, &tiers](int position) {
        const RebateRow& tier = tiers[position];
        // The order matters: position - 1 is read last. A first tier that waits for another is
        // itself firstLocked, so position 0 never gets that far.
        const bool isShown = tier.unLockRMB <= 0 || position == firstLocked || model.rebatesTaken.contains(tier.RMB) ||
                             model.rebatesTaken.contains(tiers[position - 1].RMB);
        const auto card = list->view->content()->add<gUI::TierCard>(
            gUI::TierCardOptions{.name = tierName(position),
                                 .title = "Возврат за пополнение на " + russian::counted(tier.RMB, russian::ingots),
                                 .awards = tier.paid(),
                                 .progress = model.rebateRMB,
                                 .goal = tier.RMB,
                                 .isClaimed = model.rebatesTaken.contains(tier.RMB),
                                 .line = rebateLine(tier, model.rebateRMB, isGoldAlone),
                                 .request =
                                     [&model, tier, page](const gUI::Granted& granted) {
                                         model.reqRechargeRebateGetAward(tier, page->whileShown(granted));
                                     },
                                 .onDone =
                                     [=](const Awards&) {
                                         onClaimed();
                                         // No look at unLockRMB is needed here: tiers that wait
                                         // for none are visible already, and past the last tier
                                         // find() returns null.
                                         if (const auto next = list->find(position + 1); next && !next->isVisible())
                                             list->reveal(next, 0);
                                     }});
        list->add(position, card, isShown);
    };
    // Passed as the step after the last batch, so the search covers every card.
    const auto scrollToClaim = [=, &model, &tiers] {
        list->view->reveal(list->firstShown([&](int position) {
            return tiers[position].RMB <= model.rebateRMB && !model.rebatesTaken.contains(tiers[position].RMB);
        }));
    };
    buildInBatches(list, static_cast<int>(tiers.size()), build, nullptr, scrollToClaim);
}

void buildDaysPage(Handle<Group> page, RechargeAwardViewModel& model, Callback<> onClaimed)
{
    constexpr Millis toastDelay = 300, scrollTime = 800;
    addEventCountdown(page, Schedule::days);
    const auto& tiers = serverData().table<RechargeDaysRow>().rows();
    // The row builder needs the table for scrolling after a claim, but the table is made with that
    // builder; the shared handle is filled once the table exists, and a claim reads it later.
    const auto table = std::make_shared<Handle<TableView>>();
    // A row is built each time it scrolls into view, from what the model holds then.
    const auto build = [=, &model, &tiers](Handle<Group> row, int position) {
        const RechargeDaysRow& tier = tiers[position];
        const auto card = row->add<gUI::TierCard>(gUI::TierCardOptions{
            .name = tierName(position),
            .title = tier.title,
            .awards = tier.rewardFormat,
            .progress = model.rechargeDays,
            .goal = tier.totalDay,
            .isClaimed = model.daysTaken.contains(tier.totalDay),
            .request =
                [&model, day = tier.totalDay, page](const gUI::Granted& granted) {
                    model.reqAccumulativeRechargeAward(day, page->whileShown(granted));
                },
            .onDone =
                [=, &model](const Awards&) {
                    // The shield is up from here through the 300 ms pause and the 800 ms scroll,
                    // held by the copies in both callbacks. The claim is in daysTaken by then, so
                    // getScrollLayer() already takes it into account.
                    page->after(toastDelay, [=, &model, shield = ui::touchShield("days")] {
                        gUI::toast("Получено");
                        onClaimed();
                        (*table)->scrollToRow(model.getScrollLayer(), {.edge = ScrollEdge::start,
                                                                       .time = scrollTime,
                                                                       .onComplete = [shield] { shield.release(); }});
                    });
                }});
        // Half the card's height from the row's top leaves the cardGap that heightOf adds free
        // below the card.
        card->setPosition(listArea.width() / 2, card->height() / 2);
    };
    *table = newTableView(
        page,
        {.area = listArea,
         .rowCount = static_cast<int>(tiers.size()),
         .heightOf =
             [&tiers](int position) { return gUI::TierCard::heightFor(tiers[position].rewardFormat.size()) + cardGap; },
         .buildRow = build,
         .picturesOf = [&tiers](int position) { return gUI::TierCard::pictures(tiers[position].rewardFormat); }});
    (*table)->setName("tiers");
    if (const int layer = model.getScrollLayer(); layer > 0)
        (*table)->scrollToRow(layer);
}

} // namespace rechargeAwards
