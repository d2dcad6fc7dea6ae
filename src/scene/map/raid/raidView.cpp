/*
 * Draws the raid's main screen and swaps it for a fight and back. createMainView builds all of it
 * under mainGroup, takes the day's table once and starts a one-second timer. Each tick,
 * refreshMainView compares the clock with that table, rewrites the banner, opens the fight entry
 * when a window runs and reports a window's end. The phases kept from the previous tick tell a
 * change seen live from a state found on arrival. A fight view replaces mainGroup altogether, and
 * its closing callback builds the main screen from the start.
 */
#include "scene/map/raid/raidView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/timelib.hpp"
#include "scene/map/raid/armyFight.hpp"
#include "scene/map/raid/bossFight.hpp"
#include "scene/map/raid/damageRank.hpp"
#include "scene/map/raid/pointsPanels.hpp"
#include "scene/map/raid/raidTexts.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace raid {
namespace {

constexpr Millis flagWave = 500;
constexpr Point flagLeft{90, 300}, flagRight{660, 300};
constexpr float titleY = 200;
constexpr Point windowsPanel{215, 1150};
constexpr float bannerY = 120;
constexpr float entryGroundY = 900;
constexpr float entryButtonY = 1040;
constexpr float fieldNoticeY = 860;
constexpr Millis entryFade = 200;
constexpr float soldierGap = 150;
constexpr int rewardLevel = 5;
constexpr float pointsButtonsX = 575;
constexpr float pointsButtonsY[] = {1110, 1195};

// The hours come from the raid's table rows, not from the day's table; a phase without a row gives
// the pair 0, 0.
std::string hoursLine(Phase phase)
{
    const auto [start, end] = RaidViewModel::hoursOf(phase);
    return "Время: " + timelib::formatHours(start, end);
}

// The same two texts serve all phases, so text and colour are both set on each call. The default
// colours therefore also undo the green or red of an earlier phase.
void setPair(Handle<Text> label, Handle<Text> value, std::string_view labelText, std::string valueText,
             Color labelColor = gColor::lightWhite, Color valueColor = gColor::deepYellow)
{
    label->setText(std::string(labelText));
    label->setColor(labelColor);
    value->setText(std::move(valueText));
    value->setColor(valueColor);
}

} // namespace

void RaidView::create()
{
    createMainView();
}

// Runs on first show, after a new day's answer, after a window's closing dialog and when a fight
// view ends. It resets what the previous build left in the fields before anything is drawn.
void RaidView::createMainView()
{
    // The handle is empty on the first build and after removeMainView, when there is no old group
    // to take away.
    if (mainGroup)
        mainGroup->removeSelf();
    mainGroup = add<Group>();
    mainGroup->setName("main");
    isEntryShown = false;
    fieldText = {};
    // With no earlier phase on record, the first refresh can find neither an opening nor an end. A
    // player who arrives in mid-window gets the entry at once, without the toast or the fade.
    lastArmy.reset();
    lastBoss.reset();
    // The table stays fixed for this build; refreshMainView measures against it until its dayEnd
    // passes.
    day = RaidViewModel::getStartOverTimeTable();
    const Seconds now = timelib::getCurTime();

    // The battle picture lies under the calm one, so createFightEntry only has to hide the upper
    // image to change the scene.
    newImageRect(mainGroup, battleBackdrop, stageSize)->setAnchor(anchor::topLeft);
    calmBg = newImageRect(mainGroup, calmBackdrop, stageSize);
    calmBg->setAnchor(anchor::topLeft);
    for (const Point at : {flagLeft, flagRight})
        gUI::createEffectSprite(
            {.parent = mainGroup, .name = "flag_1", .x = at.x, .y = at.y, .time = flagWave, .loop = forever});

    // A title is set here only while waiting: the army's before its window, the commander's
    // between the windows and from his end to the day's end. While a window runs there is none,
    // because the fight entry draws it.
    if (now < day.armyStart)
        (waitingTitle = newImage(mainGroup, "assets/image/raid/armyTitle.png", stageCenter.x, titleY))
            ->setName("armyTitle");
    else if ((day.armyEnd < now && now < day.bossStart) || (day.bossEnd < now && now < day.dayEnd))
        (waitingTitle = newImage(mainGroup, "assets/image/raid/bossTitle.png", stageCenter.x, titleY))
            ->setName("bossTitle");
    addWindowsPanel();

    const auto banner = newImage(mainGroup, "assets/image/raid/plate.png", stageCenter.x, bannerY);
    banner->setScale(1.7f, 0.5f);
    // Both pairs sit on the same line of the banner. Their texts here are only starting values,
    // which the refresh below replaces before the timer starts; the clamp keeps a start already
    // past from giving a negative time.
    for (auto [pair, start, name] :
         {std::tuple{&armyPair, day.armyStart, "army"}, {&bossPair, day.bossStart, "boss"}}) {
        pair->label = ui::newStrokeText({.parent = mainGroup,
                                         .name = fmt::format("{}Label", name),
                                         .text = std::string(texts::untilArrival),
                                         .size = 24,
                                         .y = bannerY,
                                         .anchor = anchor::left});
        pair->value = ui::newStrokeText({.parent = mainGroup,
                                         .name = fmt::format("{}Value", name),
                                         .text = timelib::format(std::max<Seconds>(start - now, 0)),
                                         .size = 24,
                                         .color = gColor::deepYellow,
                                         .y = bannerY,
                                         .anchor = anchor::left});
    }
    // Before the commander's window opens, a name still held by the model belongs to an earlier
    // fight and must not show as this day's victor.
    if (now < day.bossStart)
        model().killerName.clear();
    // Called once directly, so that the banner and the entry are there without waiting a second
    // for the first tick. It writes to the pairs and hides calmBg, so both must exist by now.
    refreshMainView();
    addPointsButtons();

    timer.cancel();
    timer = gFunc::everySecond(mainGroup, [this] { refreshMainView(); });
    // The exchange empties the model's award as it hands it over, so the next build of this screen
    // does not show the same reward again.
    if (!model().bossAward.empty())
        showRankReward(this, model().bossRank, std::exchange(model().bossAward, {}), rewardLevel);
    gUI::createRoundButton({.parent = mainGroup,
                            .name = "back",
                            .glyph = gUI::Glyph::back,
                            .x = stageSize.width - 50,
                            .y = 50,
                            .onRelease = [this] { leave(); }});
}

void RaidView::addPointsButtons()
{
    // The ranking opens only once its answer has filled the model, while the shop opens at once
    // from what the model already holds.
    const struct {
        const char* name;
        const char* text;
        Callback<> onRelease;
    } buttons[] = {
        {"rank", "Рейтинг", [this] { model().reqRank(whileShown([this] { createScoreRankView(model()); })); }},
        {"exchange", "Лавка", [this] { createExchangeView(model()); }},
    };
    for (std::size_t index = 0; index < std::size(buttons); ++index)
        gUI::createCommonButton({.parent = mainGroup,
                                 .name = buttons[index].name,
                                 .text = buttons[index].text,
                                 .width = 230,
                                 .x = pointsButtonsX,
                                 .y = pointsButtonsY[index],
                                 .onRelease = buttons[index].onRelease});
}

void RaidView::addWindowsPanel()
{
    const auto panel = mainGroup->add<Group>();
    panel->setName("windows");
    panel->setPosition(windowsPanel.x, windowsPanel.y);
    newImage(panel, "assets/image/raid/plate.png");
    const struct {
        std::string_view name;
        Phase phase;
        float y;
    } lines[] = {{texts::armyWindow, Phase::army, -50}, {texts::bossWindow, Phase::boss, 16}};
    // Each window takes two lines, its hours 28 below its name: the army at -50 and -22, the
    // commander at 16 and 44.
    for (const auto& line : lines) {
        ui::newStrokeText({.parent = panel, .text = std::string(line.name), .size = 22, .y = line.y});
        ui::newText({.parent = panel,
                     .text = hoursLine(line.phase),
                     .size = 20,
                     .color = gColor::deepYellow,
                     .y = line.y + 28});
    }
}

// Writes the army's half of the banner and picks the music for its phase. The phase is returned so
// that the caller can compare it with the last tick's.
raidDay::Phase RaidView::showArmyPhase(Seconds now)
{
    const raidDay::Phase phase = raidDay::armyPhase(day, now);
    if (phase == raidDay::Phase::before) {
        setPair(armyPair.label, armyPair.value, texts::armyExpected, timelib::format(day.armyStart - now));
        gMusic().rePlayBGM("raid");
    } else if (phase == raidDay::Phase::running) {
        setPair(armyPair.label, armyPair.value, texts::armyArrived, "", gColor::green);
        gMusic().rePlayBGM("raidFight");
    } else {
        // Once the army's window is over its pair goes blank, leaving the banner to the
        // commander's.
        setPair(armyPair.label, armyPair.value, "", "");
    }
    return phase;
}

// Unlike the army's, this text also depends on killerName, which the model takes from the enter
// answer and from each boss answer. A kill can therefore show while the window is still running.
raidDay::Phase RaidView::showBossPhase(Seconds now)
{
    const raidDay::Phase phase = raidDay::bossPhase(day, now);
    const bool hasKiller = !model().killerName.empty();
    if (phase == raidDay::Phase::before) {
        // The countdown to the commander waits until the army's window has ended; until then this
        // pair is blank, since the army's text stands in the same place.
        if (day.armyEnd < now) {
            setPair(bossPair.label, bossPair.value, texts::bossExpected, timelib::format(day.bossStart - now));
            gMusic().rePlayBGM("raid");
        } else {
            setPair(bossPair.label, bossPair.value, "", "");
        }
    } else if (phase == raidDay::Phase::running) {
        if (hasKiller)
            setPair(bossPair.label, bossPair.value, texts::killer, model().killerName, gColor::lightWhite, gColor::red);
        else
            setPair(bossPair.label, bossPair.value, texts::bossArrived, "", gColor::green);
        gMusic().rePlayBGM("raidFight");
    } else if (now < day.dayEnd) {
        if (hasKiller) {
            setPair(bossPair.label, bossPair.value, texts::killer, model().killerName, gColor::lightWhite, gColor::red);
        } else {
            setPair(bossPair.label, bossPair.value, texts::bossFled, "");
            gMusic().rePlayBGM("raid");
        }
    }
    return phase;
}

// Centres label and value as one line. With a label 240 wide and a value 80 wide, the label starts
// 160 left of the centre and the value 80 right of it. It must follow the text changes, because
// the widths come from the current texts; a blank pair takes no room.
void RaidView::placeBanner()
{
    for (const Pair* pair : {&armyPair, &bossPair}) {
        const float width = pair->label->width() + pair->value->width();
        pair->label->setX(stageCenter.x - width / 2);
        pair->value->setX(stageCenter.x - width / 2 + pair->label->width());
    }
}

// The order matters: the banner texts come first, then the entry, then the notice that depends on
// the entry, and last the check for an ended window. The phases are stored only after all
// comparisons with the previous ones.
void RaidView::refreshMainView()
{
    const Seconds now = timelib::getCurTime();
    // A new day has new windows, and perhaps a reward for the last one: the screen enters again.
    if (now >= day.dayEnd) {
        // The timer stops first, so this build sends no further enter request on each tick while
        // the answer is on its way.
        timer.cancel();
        model().reqEnter(whileShown([this] { createMainView(); }));
        return;
    }
    const raidDay::Phase boss = showBossPhase(now);
    const raidDay::Phase army = showArmyPhase(now);
    placeBanner();
    // True only for a change from before to running seen between two ticks; an empty last phase
    // fails the comparison.
    const auto opened = [](std::optional<raidDay::Phase> last, raidDay::Phase phase) {
        return last == raidDay::Phase::before && phase == raidDay::Phase::running;
    };
    const auto ended = [](std::optional<raidDay::Phase> last, raidDay::Phase phase) {
        return last == raidDay::Phase::running && phase == raidDay::Phase::after;
    };
    // isEntryShown lets one build of the screen create a single entry, though the phase stays
    // running for many ticks. If both phases were running, the commander's would be taken.
    if (!isEntryShown && boss == raidDay::Phase::running)
        createFightEntry(Phase::boss, opened(lastBoss, boss));
    else if (!isEntryShown && army == raidDay::Phase::running)
        createFightEntry(Phase::army, opened(lastArmy, army));
    // Must come after the entry is created, since an entry on the field makes the notice empty.
    showFieldNotice(army, boss);
    if (ended(lastBoss, boss))
        endWindow(texts::bossOver);
    else if (ended(lastArmy, army))
        endWindow(texts::armyOver);
    lastArmy = army;
    lastBoss = boss;
}

// The army's phase is asked first: before it the army is awaited, then the commander, and once
// neither is to come the day's fights are over. With an entry on the field the text is empty and a
// notice still standing is removed.
void RaidView::showFieldNotice(raidDay::Phase army, raidDay::Phase boss)
{
    using enum raidDay::Phase;
    const std::string_view text = isEntryShown     ? ""
                                  : army == before ? texts::armyOnTheWay
                                  : boss == before ? texts::bossOnTheWay
                                                   : texts::fightsOver;
    // The tick comes every second but the text seldom changes, so the notice is rebuilt only when
    // it does. The stored view stays valid because all the candidates are constants.
    if (text == fieldText)
        return;
    fieldText = text;
    fieldNotice.remove();
    if (!text.empty())
        fieldNotice = gUI::createEmptyNotice({.parent = mainGroup,
                                              .name = "field",
                                              .text = std::string(text),
                                              .onPicture = true,
                                              .x = stageCenter.x,
                                              .y = fieldNoticeY});
}

// Turns the waiting screen into the battlefield with its fight button. isFresh marks a window that
// opened before the player's eyes and adds the fade and the toast.
void RaidView::createFightEntry(Phase kind, bool isFresh)
{
    isEntryShown = true;
    calmBg->setVisible(false);
    // The entry brings its own title, in the same place.
    waitingTitle.remove();
    const auto entry = mainGroup->add<Group>();
    entry->setName("entry");
    newImage(entry, "assets/image/raid/ground.png", stageCenter.x, entryGroundY);
    if (kind == Phase::army) {
        newImage(entry, "assets/image/raid/armyTitle.png", stageCenter.x, titleY);
        // The three soldiers stand 150 apart around the centre, at offsets -150, 0 and 150. The
        // middle one is at y 780 and the others at 750, which puts him slightly in front.
        for (const int n : {1, 2, 3})
            newImage(entry, fmt::format("assets/image/otherRole/raid/raid/enemy{}.png", n),
                     stageCenter.x + static_cast<float>(n - 2) * soldierGap, entryGroundY - 150 + (n == 2 ? 30 : 0));
    } else {
        newImage(entry, "assets/image/raid/bossTitle.png", stageCenter.x, titleY);
        newImage(entry, "assets/image/otherRole/raid/boss/enemy0.png", stageCenter.x, entryGroundY - 200)
            ->setName("boss");
    }
    gUI::createEffectSprite(
        {.parent = entry, .name = "soldierSmoke", .x = stageCenter.x, .y = entryGroundY, .time = 800, .loop = forever});
    const auto button = gUI::createCommonButton({.parent = entry,
                                                 .name = "fight",
                                                 .text = "В бой",
                                                 .size = 28,
                                                 .x = stageCenter.x,
                                                 .y = entryButtonY,
                                                 .onRelease = [this, kind] {
                                                     // The fight music starts on the press, before the
                                                     // server has answered.
                                                     gMusic().rePlayBGM("raidFight");
                                                     if (kind == Phase::army)
                                                         enterArmy();
                                                     else
                                                         enterBoss();
                                                 }});
    animations::breathingScale(button, {.hideScale = 0.9f});
    if (isFresh) {
        entry->setAlpha(0);
        entry->tween({.alpha = 1, .time = entryFade});
        gUI::toast(kind == Phase::army ? texts::armyInvades : texts::bossInvades);
    }
}

void RaidView::enterArmy()
{
    model().reqIntoCrops(whileShown([this] { createArmyFightView(); }));
}

// The servant is chosen inside the callback, because the answer renews the sorties that decide who
// is still free.
void RaidView::enterBoss()
{
    model().reqBoss(whileShown([this] { createBossFightView(model().proposedBossServant()); }));
}

// The timer goes before the group, as its tick writes to texts that live in the group. Emptying
// the handle tells createMainView that nothing is left to remove.
void RaidView::removeMainView()
{
    timer.cancel();
    mainGroup->removeSelf();
    mainGroup = {};
}

// The fight receives the shared model and a callback that rebuilds the main screen, so whatever it
// changed in the model is read afresh on return.
void RaidView::createArmyFightView()
{
    removeMainView();
    add<ArmyFight>(model(), [this] { createMainView(); });
}

void RaidView::createBossFightView(int servantID)
{
    removeMainView();
    add<BossFight>(model(), servantID, [this] { createMainView(); });
}

// Stops the ticks while the dialog is open, so the ended window stays on screen until the player
// confirms. The rebuild then clears the entry and the stored phases.
void RaidView::endWindow(std::string_view text)
{
    timer.cancel();
    gUI::showTextOption({.text = std::string(text), .showType = gUI::ShowType::okAlone, .okListener = [this] {
                             timer.cancel();
                             createMainView();
                         }});
}

} // namespace raid
