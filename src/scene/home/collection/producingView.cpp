/*
 * Runs the screen where the player collects what his productions yield. create builds a plate and
 * a card for each production and refreshes the cards every second. Taps on the cards lead to
 * collect or offerRestore and the common button to collectAll; these check for obstacles, send a
 * request through the model and show the outcome when the reply comes. Both ways of collecting end
 * in playCollect, which times the showers of icons and the miracles. Plates and cards are found by
 * the production's row.
 */
#include "scene/home/collection/producingView.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/awards/restorePopup.hpp"
#include "gamelib/celebrations/miracle.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/items.hpp"
#include "scene/home/collection/collectEffect.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace collection {
namespace {

constexpr Rect plateRow{10, 126, 740, 174};
constexpr float cardsTop = 196;
constexpr float cardGap = 20;
constexpr float oneKeyY = 1264;
// The gain labels in collectEffect.cpp are timed and spaced for portions half a second apart, so
// change the two together.
constexpr Millis portionInterval = 500;
constexpr Millis miracleInterval = 1000;

/// Toasts the obstacle, if there is one.
bool isHindered(std::string_view obstacle)
{
    if (!obstacle.empty())
        gUI::toast(obstacle);
    return !obstacle.empty();
}

// Moves the tutorial on after a collection. With no coins left it leaps to returnWithQuest, as a
// step that asks for more coins could not be done; otherwise it offers the steps that may follow.
void advanceTutorial(const Production& collected, bool areCoinsLeft)
{
    using namespace guideStep;
    // This runs whether or not coins are left, though its result counts only in the second branch.
    const bool hasAdvanced = gGuide().checkRun({collectCoins, collectFood, collectSoldiers});
    if (!areCoinsLeft && gGuide().isBefore(returnWithQuest)) {
        gGuide().jumpTo(returnWithQuest);
        gGuide().checkTrigger({returnWithQuest});
    } else if (hasAdvanced) {
        gGuide().checkTrigger({collectFood, collectSoldiers, leaveCollection, collectForQuest});
    } else if (collected.row == coins.row) {
        gGuide().checkTrigger({returnWithQuest});
    }
}

} // namespace

void ProducingView::create()
{
    const auto frame = gUI::createScreenFrame({.parent = this, .text = "Хозяйство", .onClose = gUI::homeORmap});
    // The callbacks keep references to the entries of `productions`, so these must outlive the
    // view.
    for (const Production& production : productions) {
        // The plates are told not to follow the record, so that a gain shows only when its icons
        // land; playCollect then has them catch up.
        plates[production.row] = gUI::createResourcePlate(
            {.parent = frame->content, .resource = production.resource, .followsRecord = false});
        cards[production.row] = frame->content->add<ProductionCard>(
            model(), production, [&production, this] { collect(production); },
            [&production, this] { offerRestore(production); });
    }
    layout::spread({plates.begin(), plates.end()}, plateRow);
    layout::column({cards.begin(), cards.end()},
                   {.gap = cardGap, .x = stageCenter.x, .y = cardsTop, .anchor = anchor::top});
    addOneKey(frame->content);

    // The model is brought up to date for every production before the cards are redrawn, so they
    // show this second's state.
    gFunc::everySecond(this, [this] {
        for (const Production& production : productions)
            model().regenerate(production);
        refresh();
    });
    // The voice is heard only once the tutorial has come as far as leaveCollection; its channel is
    // kept for hide to stop.
    if (!gGuide().isBefore(guideStep::leaveCollection))
        voiceChannel = gMusic().playEffect("servant1");
    gGuide().checkTrigger(
        {guideStep::collectCoins, guideStep::collectFood, guideStep::collectSoldiers, guideStep::collectForQuest});
}

void ProducingView::leave()
{
    gFunc::gotoScene(homeSceneName);
}

void ProducingView::hide()
{
    gMusic().stopChannel(voiceChannel);
}

// Has three outcomes: nothing while oneKeyProducing is off, the button when the office level is
// high enough, and otherwise a note on the level needed, in the button's place.
void ProducingView::addOneKey(Handle<Group> parent)
{
    if (!userModel().oneKeyProducing)
        return;
    if (player::checkLimit(player::Limit::oneKeyProducing, userModel().officeLV))
        gUI::createCommonButton({.parent = parent,
                                 .name = "collectAll",
                                 .text = "Автосбор",
                                 .btnType = gUI::Btn::gold,
                                 .width = 280,
                                 .x = stageCenter.x,
                                 .y = oneKeyY,
                                 .onRelease = [this] { collectAll(); }});
    else
        ui::newText({.parent = parent,
                     .text = "*Автосбор откроется с должности «Ст. чиновник V ранга»",
                     .color = gColor::muted,
                     .x = stageCenter.x,
                     .y = oneKeyY});
}

void ProducingView::refresh()
{
    for (const auto& card : cards)
        card->refresh();
}

// Collects one production. An obstacle is toasted, and the collecting steps of the tutorial stand
// aside, since the player can't carry them out now.
void ProducingView::collect(const Production& production)
{
    if (isHindered(model().obstacleTo(production)))
        return gGuide().standAside({guideStep::collectCoins, guideStep::collectFood, guideStep::collectSoldiers});
    model().reqProgress(production, whileShown([&production, this](const Yield& yield) {
                            // The coins left are asked for when the reply comes, not when the card
                            // is tapped.
                            advanceTutorial(production, model().left(coins) > 0);
                            playCollect(production, yield);
                        }));
}

// One reply brings the yields of all productions, and their showers start together; the tutorial
// is not advanced here.
void ProducingView::collectAll()
{
    if (isHindered(model().obstacleToOneKey()))
        return;
    model().reqOneKey(whileShown([this](const PerProduction<Yield>& yields) {
        for (const Production& production : productions)
            playCollect(production, yields[production.row]);
    }));
}

// Offers to restore a production's attempts for tax tokens. Without a token there is only a toast.
// With oneKeyRestorePruducing set, a popup given the production's maximum passes on the number of
// tokens; otherwise a simple question spends one.
void ProducingView::offerRestore(const Production& production)
{
    const auto restore = [&production, this](int tokens) {
        model().reqRestore(production, tokens, whileShown([this] {
                               gUI::toast("Попытки восстановлены");
                               refresh();
                           }),
                           whileShown([this] { refresh(); }));
    };
    if (userModel().propNumber(Item::taxToken) < 1)
        gUI::toast("У вас нет ярлыка сбора налогов");
    else if (userModel().oneKeyRestorePruducing)
        add<gUI::RestorePopup>(Item::taxToken, player::getProducingMax(production.kind), restore);
    else
        gUI::createItemFrame({.prop = Item::taxToken,
                              .text1 = "Использовать",
                              .text2 = ", чтобы восстановить попытки?",
                              .okListener = [=] { restore(1); }});
}

void ProducingView::playCollect(const Production& production, const Yield& yield)
{
    // The cards are redrawn first, so they show the new state while the icons still fly.
    refresh();
    CollectEffect effect{.parent = this,
                         .from = cards[production.row]->contentBounds(),
                         .to = plates[production.row]->localToStage(),
                         .onFirstArrival = [this] {
                             // This comes with each portion's shower, and all the plates catch up,
                             // not just the one that the icons reach.
                             for (const auto& plate : plates)
                                 plate->catchUp();
                         }};
    Millis delay = 0;
    for (const Amount portion : yield.portions) {
        effect.portion = AwardEntry::resource(production.resource, portion);
        // Each timer copies the effect as it is now, so the next pass may overwrite the portion.
        // The delay is used before it grows: three portions start at 0, 500 and 1000 ms.
        after(std::exchange(delay, delay + portionInterval), [effect] { playCollectEffect(effect); });
    }
    // Three miracles give a span of 2000 ms and a count of 3, and a single one a span of 0. With
    // none, nothing is scheduled and the span can't go negative.
    if (yield.miracles > 0)
        every((yield.miracles - 1) * miracleInterval, [this] { gUI::miracle(this, MiracleTrigger::producing); },
              yield.miracles);
}

} // namespace collection
