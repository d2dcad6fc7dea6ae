/*
 * Runs the fight against the boss as a loop of single blows. `refreshServant` shows a servant with
 * his button, `strike` sends the blow, `playBlow` animates the answer and moves the health bars,
 * and `afterResult` either offers the next servant or ends the chapter. `servantArea`, `figure`
 * and `controls` are rebuilt for each servant, while the boss and the bars last as long as the
 * page. On closing, `onLeft` receives `isBeaten`.
 */
#include "scene/map/campaign/bossPage.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/battle/servantPicker.hpp"
#include "gamelib/battle/welfare.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/figures/fightAnimation.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/campaignRules.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "scene/map/campaign/chapterCards.hpp"
#include "scene/map/campaign/fightResult.hpp"
#include "ui/press.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

namespace campaign {
namespace {

// Read for the default choice and passed to the picker too, so both go by the same stored order.
constexpr StoredKey orderMemo{Shelf::userData, "fightViewUpDown"};
constexpr int bossLevel = 6;
// A floor for the opening figure, so that a boss who is barely alive is not shown at zero. Later
// values go without it, since a blow may really bring the bar to 0.
constexpr double leastPercentAtOpening = 0.01;

constexpr float healthY = 152;
constexpr float healthWidth = 620;
constexpr Point bossAt{500, 520};
constexpr Point tauntAt{415, 360};
constexpr Point servantAreaAt{375, 960};
constexpr float figureScale = 0.76f;
constexpr Millis trailTime = 1000;
constexpr Millis tauntPopIn = 200;
constexpr Millis tauntStay = 2000;
constexpr Millis tauntFade = 1500;

// About the servant area's origin.
constexpr Point figureAt{-170, -40};
constexpr Rect pickArea{-350, -270, 10, 350};
constexpr Point fightButtonAt{190, 130};
constexpr float plateY = 268;
constexpr float promptY = 326;

} // namespace

// `fullHealth` is taken from the stage at opening and kept, so the percentages of later blows have
// the same base.
BossPage::BossPage(FightViewModel& model, Callback<bool> onLeft)
    : Popup({.level = bossLevel, .dim = 1, .popsIn = false, .popsOut = false}),
      model(model),
      fullHealth(fullEnemyAt(serverData().tables(), userModel().map))
{
    setName("bossFight");
    // Captures `this` and not the flag's value, because `isBeaten` is set long after this line.
    onClosed = [this, onLeft = std::move(onLeft)] { onLeft(isBeaten); };
    const MapRow chapter = shownChapter();
    page = gUI::createScreenFrame(
               {.parent = this,
                .text = chapter.bossName,
                .path = fieldPicture(strongholdAt(serverData().tables(), userModel().map).battleImageID),
                .onClose = [this] { close(); }})
               ->content;
    boss = newImage(page, bossFigure(chapter.bossID), bossAt.x, bossAt.y);
    boss->setScale(figureScale);
    addHealth();
    servantArea = newGroup(page, servantAreaAt.x, servantAreaAt.y);
    chooseDefault();
    createBossTaunt();
}

// Lays two bars of equal size on each other. The gold `trail` comes first and has the track; the
// red `health` goes over it without one, as its track would hide the trail. After a blow the red
// bar drops at once and the gold one follows, so the loss stays visible for a moment.
void BossPage::addHealth()
{
    const double percent = std::max(healthPercent(model.npc.left), leastPercentAtOpening);
    gUI::ProgressOptions bar{.parent = page,
                             .value = static_cast<float>(percent),
                             .color = gUI::BarColor::gold,
                             .width = healthWidth,
                             .height = 38,
                             .x = stageCenter.x,
                             .y = healthY};
    trail = gUI::pakProgress(bar);
    bar.name = "health";
    bar.color = gUI::BarColor::vermilion;
    bar.hasTrack = false;
    health = gUI::pakProgress(bar);
    showHealth(percent);
}

// Sets the front bar and its text. The trail is moved separately by `playBlow`.
void BossPage::showHealth(double percent)
{
    health->setValue(static_cast<float>(percent));
    health->setText("Здоровье: " + numlib::percentText(percent));
}

// A full health of 0 is replaced by 1, which keeps the division valid. With 250 left of 1000 the
// result is 25.
double BossPage::healthPercent(Amount left) const
{
    return numlib::percentOf(left, std::max<Amount>(fullHealth, 1));
}

// Both tweens start together: the bubble grows to full size in 200 ms, begins to fade at 2000 and
// is removed at 2000 + 1500 = 3500.
void BossPage::createBossTaunt()
{
    const auto bubble =
        gUI::createBubble({.parent = page,
                           .name = "taunt",
                           .text = gRandom().pick(clientData().document("campaignTaunts")["bosses"].items()).text(),
                           .tail = gUI::Tail::right,
                           .width = 230,
                           .x = tauntAt.x,
                           .y = tauntAt.y});
    bubble->setScale(0.3f);
    bubble->tween({.scale = 1, .time = tauntPopIn, .easing = easing::outBack});
    bubble->tween({.alpha = 0, .time = tauntFade, .delay = tauntStay, .onComplete = [bubble] { bubble.remove(); }});
}

// Used at opening and again after each result, so the next servant is chosen from the state the
// blow has left. It may find none, which is passed on as 0.
void BossPage::chooseDefault()
{
    refreshServant(model.servants.defaultChoice(battle::SortieOrder::stored(orderMemo)));
}

// Clears the whole area first, so the figure and controls of the previous servant go together. It
// must set both `figure` and `controls`, since `playBlow` uses them.
void BossPage::refreshServant(int servantID)
{
    servantArea->removeChildren();
    if (servantID == 0)
        figure = newImage(servantArea, artPath("nobody"));
    else
        figure = figures::servant::createFullBody(servantArea, figures::servant::Look::own(servantID));
    figure->setScale(figureScale);
    figure->setPosition(figureAt);

    // Kept apart from the figure so that `playBlow` can take away the controls while the figure
    // stays for the animation.
    controls = newGroup(servantArea);
    gUI::createPlate({.parent = controls,
                      .text = "Нажмите, чтобы выбрать советника",
                      .kind = gUI::PlateKind::pill,
                      .size = 20,
                      .width = 370,
                      .height = 42,
                      .x = figureAt.x,
                      .y = promptY});
    gFunc::setTap(newTouchArea(controls, pickArea), [this] { pick(); },
                  {.name = "servant", .sound = "", .pressedScale = 1});
    // Without a servant the prompt and the tap area remain, but there is no power plate and no
    // fight button. Hence `strike` is not called with 0.
    if (servantID == 0)
        return;
    gUI::createPlate(
        {.parent = controls,
         .name = "power",
         .text = fmt::format("Боеспособность: {}", numlib::grouped(player::getServantFightValue(servantID))),
         .kind = gUI::PlateKind::jadeRibbon,
         .width = 380,
         .height = 54,
         .x = figureAt.x,
         .y = plateY});
    ui::newButton({.parent = controls,
                   .name = "fight",
                   .path = artPath("fight"),
                   .sound = "start",
                   .x = fightButtonAt.x,
                   .y = fightButtonAt.y,
                   .onRelease = [=, this] { strike(servantID); }})
        ->setScale(1.25f);
}

void BossPage::pick()
{
    battle::createServantPicker({.parent = this,
                                 .sorties = model.servants,
                                 .attackType = Sortie::campaignBoss,
                                 .orderMemo = orderMemo,
                                 .listener = [this](int servantID) { refreshServant(servantID); }});
}

// A blow that succeeds goes on to the animation. One that fails with a message opens the `welfare`
// dialog, and its callback draws the same servant again, so that his power is read anew.
void BossPage::strike(int servantID)
{
    model.reqBoss(servantID, whileShown([this](const Outcome& outcome) { playBlow(outcome); }),
                  whileShown([=, this](const std::string& message) {
                      welfare::showChange(message, whileShown([=, this] { refreshServant(servantID); }));
                  }));
}

void BossPage::playBlow(const Outcome& outcome)
{
    // Done before the animation, so that no second blow or change of servant can start during it.
    // The controls come back with `chooseDefault` after the result.
    controls.remove();
    // A jump to the next chapter means that the boss has fallen, so the bar goes to 0 without
    // asking the model. The value is fixed here, before the animation, and used when the blow
    // lands.
    const double percent = outcome.jump == Jump::chapter ? 0 : healthPercent(model.npc.left);
    gUI::createFightAnimation({.parent = this,
                               .myObj = figure,
                               .enemyObj = boss,
                               .hurtValue = outcome.damage,
                               .onHurt =
                                   [=, this] {
                                       showHealth(percent);
                                       trail->animateTo(static_cast<float>(percent), trailTime);
                                   },
                               .onEnded =
                                   [=, this] {
                                       createFightResult(this, FightKind::boss, outcome,
                                                         [=, this] { afterResult(outcome.jump); });
                                   }});
}

// With any jump but `chapter` the page stays open for another blow.
void BossPage::afterResult(Jump jump)
{
    chooseDefault();
    if (jump != Jump::chapter)
        return;
    // Set before the closing scenes, so `onLeft` hears of the victory even if the page is closed
    // while they run. Otherwise the capture leads to the chapter's intro, and that to `close`.
    isBeaten = true;
    createBossCaptured(this, [this] { createChapterIntro(this, [this] { close(); }); });
}

} // namespace campaign
