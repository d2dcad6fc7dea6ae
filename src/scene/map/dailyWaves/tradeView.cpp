/*
 * Runs the trading screen: a tap on a post of the route map opens its window, tradeWith() sends
 * the request, and playContest() shows the contest and then the result. refresh() renews the
 * plates and the quick button from the player's data and the model's run. The map is moved
 * separately, by jumpTo() when the screen opens or after a quick trade, and by sailAfterWin()
 * after a won contest.
 */
#include "scene/map/dailyWaves/tradeView.hpp"

#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/player.hpp"
#include "scene/map/dailyWaves/contest.hpp"
#include "scene/map/dailyWaves/postPopup.hpp"
#include "ui/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace dailyWaves {
namespace {

constexpr int ruleStyle = 9;
constexpr float platesY = 150;
constexpr russian::Noun tradeWins{"победу", "победы", "побед"};

/// "Потрачено: 22 322 монеты"; a sum shortened to "1,5 млн" takes the plural of many.
std::string spentLine(Amount spent)
{
    // 999 999 is still written out and the noun agrees with it; from 1 000 000 on, the form for
    // many is taken.
    constexpr Amount shortFrom = 1'000'000;
    return fmt::format("Потрачено: {} {}", numlib::Y(spent),
                       spent < shortFrom ? russian::agreeing(spent, russian::coins) : russian::coins.many);
}

Report reportOf(Banner banner, std::vector<std::string> lines, const Outcome& outcome)
{
    return {.banner = banner,
            .lines = std::move(lines),
            .gains = {fmt::format("Баллы торговых связей +{}", numlib::grouped(outcome.score))},
            .pictured = outcome.awardWin};
}

} // namespace

void TradeView::create()
{
    gMusic().rePlayBGM("raid");
    gUI::holdBack(this);
    const auto frame = gUI::createScreenFrame(
        {.parent = this,
         .text = "Торговые связи",
         .path = "",
         .rules = {{"Торговые связи: ",
                    fmt::format(
                        "Одержите за день {} в торгах, и откроются быстрые торги.\n\nТорги идут по порядку, от "
                        "одного торгового двора к другому, и щедро награждаются; дворы обновляются каждый день.",
                        russian::counted(model().run().oneKeyNeedWave, tradeWins))},
                   {"Условия победы: ",
                    "Исход решают интеллект и монеты: чем выше интеллект, тем меньше монет уходит на торги."}},
         .ruleStyle = ruleStyle});
    map = frame->content->add<RouteMap>([this](const TradeLevelRow& post) {
        // post is a reference, but [=] copies the row itself into the callback, so the popup's
        // later call doesn't depend on the argument the map passed.
        dealing = open<PostPopup>(post, model().run().nextAward, [=, this] { tradeWith(post); });
    });
    brains = gUI::createAmountPlate(
        {.parent = frame->content, .name = "brains", .path = wavesArt("brains"), .width = 220, .x = 130, .y = platesY});
    coins = gUI::createResourcePlate({.parent = frame->content, .followsRecord = false, .x = 370, .y = platesY});
    addRankButton(frame->content, {680, platesY + 16});
    oneKeyButton = addOneKeyButton(frame->content, {155, 1290});
    map->jumpTo(model().run().stage);
    refresh();
}

void TradeView::refresh()
{
    brains->setText(numlib::Y(player::getAttrs()[Attribute::brains]));
    coins->catchUp();
    oneKeyButton->setVisible(model().run().hisMax == 1 && !model().run().isFinished());
}

void TradeView::tradeWith(const TradeLevelRow& post)
{
    if (stopsForNewDay())
        return;
    // Read before the request, because the contest is given the coins held before the trade spent
    // any.
    const Amount myLastMoney = model().held();
    if (myLastMoney <= 0) {
        gUI::toast("Не хватает монет");
        return;
    }
    model().reqFight(post.levelNum,
                     whileShown([=, this](const Outcome& outcome) { playContest(post, myLastMoney, outcome); }));
}

void TradeView::playContest(const TradeLevelRow& post, Amount myLastMoney, const Outcome& outcome)
{
    const bool isWin = outcome.isWin();
    const Report report = reportOf(
        isWin ? Banner::victory : Banner::defeat,
        {spentLine(outcome.spent), fmt::format("Торговые связи установлены: {}. {}", post.levelNum, post.levelName)},
        outcome);
    // The removal must come first: the assignment below overwrites the handle, and the post's
    // window could no longer be closed through it.
    dealing.remove();
    dealing = open<Contest>(post, myLastMoney, outcome, [=, this] {
        showResult(report, [=, this] {
            dealing.remove();
            if (isWin)
                map->sailAfterWin(model().run().stage);
        });
    });
    // Runs as soon as the contest is opened, not when it closes: the plates and the button are
    // renewed beneath it, while the map waits for the result to close.
    refresh();
}

void TradeView::playOneKey(const Outcome& outcome)
{
    showResult(
        reportOf(Banner::instantTrade,
                 {fmt::format("Налажены связи с государствами: {}", outcome.stagesWon), spentLine(outcome.spent)},
                 outcome),
        [this] {
            // Several posts may have been passed at once, so the map jumps to the new stage
            // instead of sailing there.
            map->jumpTo(model().run().stage);
            refresh();
        });
}

} // namespace dailyWaves
