/*
 * Opens the raid's rankings and its shop, and puts a passing taunt beside the enemy. `ScoreRank`
 * redraws one page from the model whenever a tab is selected. The shop itself is the shared event
 * shop; `createExchangeView` fits it to the raid by supplying balances, prices and offers and by
 * passing purchases and rereads on to the model's requests. Window and shop callbacks both hold
 * the model by reference, so it has to outlive them.
 */
#include "scene/map/raid/pointsPanels.hpp"

#include "data/serverData.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/eventKit/eventShop.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/userModel.hpp"
#include "scene/map/raid/damageRank.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace raid {
namespace {

constexpr int scoreLevel = 5;
constexpr int exchangeLevel = 6;
constexpr float tabsY = 36;
constexpr float listTop = 80;
constexpr float footHeight = 60;
constexpr Millis tauntShown = 2000;
// Starts after `tauntShown`, so a taunt is gone 3500 ms after it appeared.
constexpr Millis tauntFade = 1500;
constexpr float tauntWidth = 270;
/// The tip of the taunt's tail, by the enemy's head and below his name plate on both fight screens.
constexpr Point tauntAt{450, 350};

constexpr std::string_view taunts[] = {"Немедленно подчинитесь мне!",
                                       "Сдавайтесь, у вас нет шансов!",
                                       "Только я достоин править всем миром!",
                                       "Победа будет за нами!",
                                       "Армия, в атаку!",
                                       "Пускай они увидят мою истинную мощь!"};

class ScoreRank : public WindowPopup {
public:
    explicit ScoreRank(const RaidViewModel& model)
        : WindowPopup({.name = "scoreRank", .text = "Рейтинг", .level = scoreLevel, .width = 690, .height = 1000}),
          model(model)
    {
        // Must exist before the first tab is selected, because `show` begins by clearing it. The
        // tab bar sits beside it on `content` and so survives each change.
        page = newGroup(content);
        const auto tabs = gUI::createTabBar({.parent = content,
                                             .tabs = {{"tabScore", "Баллы рейтинга"}, {"tabKills", "Победители"}},
                                             .width = area().width(),
                                             .y = tabsY,
                                             .onSelect = [this](int index) { show(index); }});
        // Nothing else fills the page at opening; the first list comes through `onSelect`.
        tabs->select(0);
    }

private:
    void show(int tab)
    {
        page->removeChildren();
        const Rect whole = area();
        // Both tabs get the same rectangle: 80 from the top stays free for the tab bar, and 60 at
        // the bottom for the line under the list.
        const Rect list{whole.left, listTop, whole.right, whole.bottom - footHeight};
        if (tab == 0)
            showScores(list);
        else
            showKills(list);
    }

    void showScores(const Rect& list)
    {
        std::vector<gUI::RankLine> lines;
        for (const RaidScoreRow& row : model.scoreRank)
            lines.push_back({.cells = {row.name, numlib::grouped(row.score)}});
        gUI::createRankList({.parent = page,
                             .name = "scores",
                             .area = list,
                             .columns = {{"Игрок", 3}, {"Баллы рейтинга", 2}},
                             .lines = std::move(lines)});
        // The own figures come from the model's separate fields and not from the list, so they
        // also stand for a player who is not among the rows; a missing place is put into words by
        // `placeOrUnranked`.
        gUI::createFigureRow(
            {.parent = page,
             .name = "own",
             .figures = {{{"Игрок: "}, {userModel().nickName, gColor::deepYellow}},
                         {{"Рейтинг: "}, {russian::placeOrUnranked(model.ownPlace), gColor::deepYellow}},
                         {{"Баллы рейтинга: "}, {numlib::grouped(model.ownScore), gColor::deepYellow}}},
             .size = 21,
             .width = list.width() - 20,
             .y = list.bottom + footHeight / 2});
    }

    void showKills(const Rect& list)
    {
        std::vector<gUI::RankLine> lines;
        for (const BossKillRow& row : model.killRank)
            lines.push_back({.cells = {row.name, row.timeSpent}, .color = gColor::lightWhite});
        gUI::createRankList({.parent = page,
                             .name = "kills",
                             .area = list,
                             .placeTitle = "Место",
                             .columns = {{"Игрок", 3}, {"Время боя", 2}},
                             .lines = std::move(lines),
                             .hasMedals = false});
        // The last blow is read from the first row, so this relies on the model keeping the latest
        // kill in front. The empty case is decided first, as `front()` on an empty list is
        // undefined.
        ui::newText({.parent = page,
                     .name = "lastKiller",
                     .text = model.killRank.empty() ? "Хорзана пока никто не одолел"
                                                    : fmt::format("Последний удар: {}", model.killRank.front().name),
                     .size = 22,
                     .color = gColor::red,
                     .fitWidth = list.width() - 20,
                     .y = list.bottom + footHeight / 2});
    }

    const RaidViewModel& model;
    Handle<Group> page;
};

} // namespace

// Sends no request: the window shows the ranks as the model holds them, so they have to be loaded
// before.
void createScoreRankView(RaidViewModel& model)
{
    openPopup<ScoreRank>(model);
}

void createExchangeView(RaidViewModel& model)
{
    const TableSet& tables = serverData().tables();
    // Leads from the shop's general offer back to the raid's own row by its id. The result can be
    // null, and both users test it.
    const auto rowOf = [](const eventShop::Exchange& offer) {
        return serverData().tables().find<RaidExchangeRow>(offer.exchangeID);
    };
    // Builds the counts afresh at each call, so the same lambda serves the opening and every
    // reread; a stored copy would keep showing the old balance.
    const auto countsOf = [&model] {
        return eventKit::ShopCounts{.surplusIntegral = model.myPoint, .exchanged = model.getHadExchangeDic()};
    };
    eventKit::openEventShop(
        {.title = "Лавка",
         .tabs = {eventKit::ShopTab::exchange},
         .source = eventKit::EventKeptShop{.counts = countsOf(),
                                           .requests = {.exchange =
                                                            [&model, rowOf](const eventShop::Exchange& offer,
                                                                            Callback<Amount, const Awards&> onDone,
                                                                            CallOptions options) {
                                                                // An offer without a row sends nothing, and `onDone`
                                                                // is not called.
                                                                if (const RaidExchangeRow* row = rowOf(offer))
                                                                    model.reqExchange(
                                                                        *row,
                                                                        [&model, onDone](const Awards& received) {
                                                                            // The balance is read inside the answer and not when
                                                                            // the button is pressed, so the shop gets what the
                                                                            // model holds after the exchange.
                                                                            onDone(model.myPoint, received);
                                                                        },
                                                                        std::move(options));
                                                            }}},
         .exchanges = rowsAs<RaidExchangeRow, eventShop::Exchange>(tables),
         .pointsShort = "Не хватает монет лавки",
         .pointsLabel = "Монеты лавки: ",
         .exchangeLayout = eventKit::ExchangeRowTexts{},
         .exchangePriceOf =
             [rowOf](const eventShop::Exchange& offer, int times) {
                 // The raid's price can depend on `times`, which the shared offer's single
                 // `integral` cannot express; that number serves only when the row is missing.
                 const RaidExchangeRow* row = rowOf(offer);
                 return row ? row->priceAfter(times) : offer.integral;
             },
         .reread =
             [&model, countsOf](Callback<const eventKit::ShopCounts&> onRead) {
                 model.reqEnter([&model, countsOf, onRead] {
                     // The shop gets its counts first, and only then may the reward open above it,
                     // at level 7. `std::exchange` empties the model's award while handing it
                     // over, so the next reread finds none.
                     onRead(countsOf());
                     // The entry pays a rank reward that waited, as when the raid is opened, and it shows once over
                     // the shop.
                     if (!model.bossAward.empty())
                         showRankReward(ui::layers().popups, model.bossRank, std::exchange(model.bossAward, {}),
                                        exchangeLevel + 1);
                 });
             },
         .backLevel = exchangeLevel});
}

void showBossTaunt(Handle<Group> parent)
{
    const auto bubble = gUI::createBubble({.parent = parent,
                                           .name = "taunt",
                                           .text = std::string(gRandom().pick(taunts)),
                                           .tail = gUI::Tail::bottomLeft,
                                           .width = tauntWidth,
                                           .shoutColor = gColor::deepYellow,
                                           .x = tauntAt.x,
                                           .y = tauntAt.y});
    animations::popIn(bubble, {.noMask = true});
    // The bubble removes itself once it has faded, so nobody has to keep its handle. As a child of
    // `parent` it also goes when that group is cleared, as the commander's screen does for the end
    // banner.
    bubble->tween(
        {.alpha = 0, .time = tauntFade, .delay = tauntShown, .onComplete = [bubble] { bubble->removeSelf(); }});
}

} // namespace raid
