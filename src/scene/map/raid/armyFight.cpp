/*
 * Runs the fight against the army's waves as a popup over the raid. The screen has three groups
 * that are redrawn separately: the wave with its health, the servant who attacks, and the list of
 * destroyed waves. An attack goes to the model, and its answer leads through the blow animation
 * and the result popup back to a redraw of all three, so the old wave stays in view until the
 * player has closed the result. If the answer no longer fits the wave on screen, the animation and
 * the result are skipped and the redraw comes at once.
 */
#include "scene/map/raid/armyFight.hpp"

#include "engine/display/image.hpp"
#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/battle/servantPicker.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/fightAnimation.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "scene/map/raid/fightParts.hpp"
#include "scene/map/raid/pointsPanels.hpp"
#include "scene/map/raid/raidTexts.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace raid {
namespace {

// The picker and the result must stay above the fight, and the result above the picker.
constexpr int fightLevel = 7;
constexpr int pickerLevel = 9;
constexpr int resultLevel = 10;
constexpr float healthY = 150;
constexpr float healthWidth = 620;
constexpr float wavePlateY = 230;
constexpr Point enemyAt{375, 520};
constexpr float killRowHeight = 80;
constexpr float killLineY = -18, killAwardY = 18;
constexpr Millis trailTime = 1000;
constexpr Millis destroyedBannerFall = 500;
/// Waves 1 to 12 take a figure for every three, the later ones one for every four, six at most.
constexpr int wavesPerFigure = 3;
constexpr int lateWavesPerFigure = 4;
constexpr int earlyWaves = 12;
constexpr int figureCount = 6;

int figureOf(int wave)
{
    // Both divisions round up. Waves 1 to 3 give figure 1 and wave 12 gives 4; after that the
    // count goes on from 4, so waves 13 to 16 give 5 and wave 17 gives 6.
    const int figure = wave <= earlyWaves ? (wave + wavesPerFigure - 1) / wavesPerFigure
                                          : (wave - earlyWaves + lateWavesPerFigure - 1) / lateWavesPerFigure +
                                                earlyWaves / wavesPerFigure;
    // Wave 21 would come to 7 and is held at 6, the last picture; a wave of 0 is raised to 1.
    return std::clamp(figure, 1, figureCount);
}

float percentOf(Amount left, Amount whole)
{
    // The conversion to double comes before the multiplication, so the fraction is kept and a
    // large amount times 100 cannot overflow an integer. A whole of 0 gives 0 instead of a
    // division by zero.
    return whole > 0 ? static_cast<float>(static_cast<double>(left) * 100 / static_cast<double>(whole)) : 0;
}

} // namespace

// The callback is moved into the member, so from here on the parameter of the same name is empty;
// dismiss() uses the member.
ArmyFight::ArmyFight(RaidViewModel& model, Callback<> onLeft)
    : Popup({.level = fightLevel, .dim = 0, .popsIn = false, .popsOut = false}), model(model), onLeft(std::move(onLeft))
{
    setName("armyFight");
    const auto field = addBattlefield(panel, [this] { dismiss(); });
    // The three groups must exist before the refreshes below, which begin by clearing them. Their
    // order is also their depth.
    waveGroup = newGroup(field);
    servantArea = newGroup(field);
    servantArea->setPosition(servantAreaAt.x, servantAreaAt.y);
    bottom = newGroup(field);
    refreshWave();
    servantChoose(model.proposedServant());
    refreshBottom();
    // The battle can end while this popup is open. The message offers a single button, which
    // leaves the fight.
    gFunc::atGameTime(this, RaidViewModel::getStartOverTimeTable().armyEnd, [this] {
        gUI::showTextOption({.text = std::string(texts::armyOver),
                             .showType = gUI::ShowType::okAlone,
                             .okListener = [this] { dismiss(); }});
    });
}

// The one way out, shared by the battlefield's own control and the message about the end of the
// battle; onLeft is passed on to the closing.
void ArmyFight::dismiss()
{
    closeAtOnce(onLeft);
}

// Rebuilds the upper part from the model's present state, so it can be called after any change
// without knowing what changed.
void ArmyFight::refreshWave()
{
    waveGroup->removeChildren();
    // Cleared along with the children, because attack() tests this handle to see whether there is
    // an enemy to animate. It stays empty once the army is destroyed.
    enemy = {};
    if (model.isArmyDestroyed()) {
        const auto banner = newGroup(waveGroup);
        banner->setName("armyDestroyed");
        newImage(banner, "assets/image/raid/plate.png", stageCenter.x, 0)->setScale(1.5f, 1);
        ui::newStrokeText({.parent = banner, .text = "Монгольское войско уничтожено", .size = 32, .x = stageCenter.x});
        // The banner starts far above the stage and falls to the enemy's place; outBack carries it
        // a little past before it settles.
        banner->setY(-700);
        banner->tween({.y = enemyAt.y, .time = destroyedBannerFall, .easing = easing::outBack});
        return;
    }
    const int wave = model.shownWave();
    // The wave's power is its full health, the whole against which the remaining health is
    // measured.
    const Amount power = model.wavePower(wave);
    const Amount left = model.remainingHealth();
    newImage(waveGroup, "assets/image/raid/ground.png", enemyAt.x, enemyAt.y + 180);
    gUI::createEffectSprite({.parent = waveGroup,
                             .name = "soldierSmoke",
                             .x = enemyAt.x,
                             .y = enemyAt.y + 120,
                             .time = 800,
                             .loop = forever});
    enemy = newImage(waveGroup, fmt::format("assets/image/otherRole/raid/raid/enemy{}.png", figureOf(wave)), enemyAt.x,
                     enemyAt.y);
    gUI::createPlate({.parent = waveGroup,
                      .name = "wave",
                      .text = fmt::format("Волна {}: {}", wave, model.waveName(wave)),
                      .kind = gUI::PlateKind::ribbon,
                      .size = 26,
                      .x = stageCenter.x,
                      .y = wavePlateY});
    showBossTaunt(waveGroup);
    const float percent = percentOf(left, power);
    // Two bars lie in the same place. The gold one is made first and so lies underneath; after a
    // blow the red one shortens at once and the gold follows slowly, which shows the health just
    // lost.
    trail = gUI::pakProgress({.parent = waveGroup,
                              .value = percent,
                              .color = gUI::BarColor::gold,
                              .width = healthWidth,
                              .x = stageCenter.x,
                              .y = healthY});
    // Without a track of its own, or it would hide the gold bar beneath.
    bar = gUI::pakProgress({.parent = waveGroup,
                            .value = percent,
                            .color = gUI::BarColor::vermilion,
                            .hasTrack = false,
                            .width = healthWidth,
                            .x = stageCenter.x,
                            .y = healthY});
    health = ui::newStrokeText({.parent = waveGroup,
                                .name = "health",
                                .text = fmt::format("Здоровье: {}", numlib::grouped(left)),
                                .size = 22,
                                .x = stageCenter.x,
                                .y = healthY});
}

// Draws the chosen servant with his controls. It also serves to bring back the controls that
// playBlow() hides, since the area is built anew.
void ArmyFight::servantChoose(int servantID)
{
    servantArea->removeChildren();
    // Empty until a servant is drawn, so that attack() does not start an animation without an
    // attacker.
    figure = {};
    if (model.isArmyDestroyed())
        return;
    // An ID of 0 means that nobody is chosen, and then no fight value is looked up. The attack
    // button keeps the ID it was drawn with, so another choice has to redraw the area.
    figure = drawServantArea({.area = servantArea,
                              .servantID = servantID,
                              .power = servantID == 0 ? "" : numlib::Y(player::getServantFightValue(servantID)),
                              .onPick = [this] { createRaidPickView(); },
                              .onAttack = [this, servantID] { attack(servantID); }});
}

void ArmyFight::refreshBottom()
{
    bottom->removeChildren();
    // A copy, which the row function below captures by value in turn: rows may be built after this
    // method has returned.
    const std::vector<WaveKillRow> kills = model.intoCropsData().kills;
    const float width = bottomList.width();
    gUI::createRowView(
        {.parent = bottom,
         .name = "kills",
         .text = "Волны ещё не уничтожены",
         .area = bottomList,
         .rowNum = static_cast<int>(kills.size()),
         .rowHeight = killRowHeight,
         .isTableView = true,
         .createItemFunc = [kills, width](Handle<Group> row, int index) {
             const WaveKillRow& kill = kills[static_cast<std::size_t>(index)];
             row->setName(fmt::format("kill{}", kill.wave));
             // The row's x runs from its middle, so the left edge is at minus half the width; the
             // 10 is a margin, taken on both sides by the fitWidth below.
             const float left = -width / 2 + 10;
             const auto name =
                 ui::newText({.parent = row,
                              .texts = {{fmt::format("{}. ", index + 1)}, {kill.name, gColor::deepYellow}},
                              .size = 21,
                              .x = left,
                              .y = killLineY,
                              .anchor = anchor::left});
             // Placed by the measured width of the name, so that a long name does not run into it.
             addHonor(row, kill.honorID, {left + name->width() + 80, killLineY});
             // The row names just the first award, and a kill without awards leaves the place
             // blank.
             const std::string award = kill.award.empty() ? "" : getFormatName(kill.award.front());
             ui::newText({.parent = row,
                          .texts = {{fmt::format("Разбита волна монгольского войска № {}, получено: ", kill.wave)},
                                    {award, gColor::green}},
                          .size = 18,
                          .fitWidth = width - 20,
                          .x = left,
                          .y = killAwardY,
                          .anchor = anchor::left});
         }});
}

// Picking a servant only redraws the servant area; the attack itself still needs its own tap.
void ArmyFight::createRaidPickView()
{
    battle::SortieList& sorties = model.armySorties();
    battle::createServantPicker({.parent = this,
                                 .sorties = sorties,
                                 .attackType = Sortie::raidArmy,
                                 .orderMemo = raidOrderMemo,
                                 .listener = [this](int servantID) { servantChoose(servantID); },
                                 .level = pickerLevel});
}

void ArmyFight::attack(int servantID)
{
    // Wave and health are noted before the request, because the model has moved on by the time the
    // answer arrives.
    const int wave = model.shownWave();
    const Amount before = model.remainingHealth();
    model.reqAttackCrops(servantID, whileShown([=, this](const RaidAttackResult& result) {
                             // The answer may be about a wave that others destroyed meanwhile: it is shown as it stands
                             // now.
                             const bool isSameWave = model.shownWave() == wave || result.isDestroyed;
                             // A destroyed wave lost all that it had left, and the model's
                             // remaining health no longer belongs to it. Otherwise 5000 before and
                             // 4200 now make 800, and a health that has risen counts as 0 and not
                             // as negative damage.
                             const Amount damage =
                                 result.isDestroyed ? before : std::max<Amount>(before - model.remainingHealth(), 0);
                             // Without the same wave, an enemy and an attacker on screen there is
                             // nothing to animate, so the present state is simply drawn.
                             if (!isSameWave || !enemy || !figure) {
                                 refreshWave();
                                 servantChoose(model.proposedServant());
                                 refreshBottom();
                                 return;
                             }
                             // The remaining callbacks differ in reach: the next one redraws just
                             // the servant area with the same servant, and the last one redraws
                             // everything with a newly proposed servant.
                             playBlow(damage, result);
                         }),
                         whileShown([this, servantID] { servantChoose(servantID); }), whileShown([this] {
                             refreshWave();
                             servantChoose(model.proposedServant());
                             refreshBottom();
                         }));
}

// Plays the blow on the figures that are still on screen. What the animation will show is worked
// out here and captured by value, so it stays as the answer gave it.
void ArmyFight::playBlow(Amount damage, const RaidAttackResult& result)
{
    // After a kill the model is taken to show the next wave already, so 1 is subtracted: with wave
    // 8 shown, the blow was struck at wave 7.
    const int wave = model.shownWave() - (result.isDestroyed ? 1 : 0);
    const Amount left = result.isDestroyed ? 0 : model.remainingHealth();
    const float percent = result.isDestroyed ? 0 : percentOf(left, model.wavePower(wave));
    // Hides the controls so that no second attack can be started during the animation. They return
    // with servantChoose() when the result is closed.
    for (const std::string_view control : {"attack", "power"})
        if (const auto shown = servantArea->find(control))
            shown->setVisible(false);
    gUI::createFightAnimation({.parent = this,
                               .myObj = figure,
                               .enemyObj = enemy,
                               .hurtValue = damage,
                               .iViewID = 1,
                               .onHurt =
                                   [=, this] {
                                       // Runs at the moment the blow lands, so that the number and
                                       // the bars do not change ahead of it.
                                       health->setText(fmt::format("Здоровье: {}", numlib::grouped(left)));
                                       bar->setValue(percent);
                                       trail->animateTo(percent, trailTime);
                                   },
                               .onEnded = [=, this] { createResultView(wave, damage, result); }});
}

// Takes the wave as a parameter, since after a kill the model's shown wave is no longer the one
// that was fought.
void ArmyFight::createResultView(int wave, Amount damage, const RaidAttackResult& result)
{
    const auto popup = add<battle::ResultPopup>(resultLevel);
    const std::string target = fmt::format("«{}»", model.waveName(wave));
    // A kill reports the victory without a damage figure; otherwise the line gives the damage
    // dealt.
    if (result.isDestroyed)
        popup->addLine({{fmt::format("Волна {} ", wave)}, {target, gColor::deepYellow}, {" разбита"}});
    else
        popup->addLine(
            {{fmt::format("Урон по волне {} ", wave)}, {target, gColor::deepYellow}, {": " + numlib::grouped(damage)}});
    addPointLines(*popup, result.points);
    if (!result.awards.empty())
        popup->addAwards({.awards = result.awards});
    popup->frame(result.isDestroyed ? "victory" : "bossStands", true,
                 result.isDestroyed ? battle::victoryParticles : std::string_view{});
    // The fight behind is redrawn only now, which brings up the next wave, the next proposed
    // servant and the new row in the list of kills.
    popup->onClosed = [this] {
        refreshWave();
        servantChoose(model.proposedServant());
        refreshBottom();
    };
}

} // namespace raid
