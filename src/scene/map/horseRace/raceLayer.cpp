/*
 * Leads one run from the practice offer or the server's stones to its result. Both ways meet in
 * countDown, which creates the run and its item bar; beginRun then starts the clock, and onFrame
 * advances the run by the steps due, passes their events to react and calls draw. The step that
 * reports the end leads to finish. The layer leaves through showResult or closeWithout, which
 * remove it and have the view rebuild itself. Until countDown there is no run, and startedAt stays
 * 0 until beginRun, which is how other methods tell that the race is not yet on.
 */
#include "scene/map/horseRace/raceLayer.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/guide/pictureGuide.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "scene/map/horseRace/horseRaceView.hpp"
#include "scene/map/horseRace/raceItemBar.hpp"
#include "scene/map/horseRace/raceOutcome.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

namespace horseRace {
namespace {

constexpr std::string_view art = "assets/image/scene/horseRace/";
constexpr float tileWidth = 750;
/// The track's dirt begins where the stones roll.
constexpr float trackY = 1151;
constexpr Point horseAt{150, 955};
constexpr float scoreY = 150;
constexpr float secondsY = 380;
constexpr float itemsY = 250;
constexpr Millis closingPause = 1300;
/// Where an upward swipe makes the horse jump: all but the top of the stage and its foot.
constexpr Rect swipeArea{0, 85, 750, 1135};
constexpr Millis countdownTick = 1000;
constexpr int countdownDigits = 3;
/// The practice's stones: twenty of them, and 52 follows 48.
const std::vector<int> practiceStones{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 52, 55, 58, 60};
constexpr GuidePages raceGuide{.page = 4, .start = 20};

std::string path(std::string_view file)
{
    return std::string(art) + std::string(file);
}

std::string stonePicture()
{
    return path("other/stone" + numberText(gRandom().between(1, 3)) + ".png");
}

} // namespace

RaceLayer::RaceLayer(HorseRaceViewModel& model, HorseRaceView& view) : model(model), view(view)
{
    setName("race");
    ui::newMaskLayer(this, 1.f);
    const auto scene = newGroup(this);
    newImage(scene, path("bg/raceBg.jpg"), stageCenter.x, stageCenter.y);
    track = newGroup(scene);
    // The tiles stand side by side, centred at 375 and 1125; draw shifts them to make the track
    // endless.
    for (int i = 0; i < 2; ++i)
        tiles[i] = newImage(track, path("other/track.png"), tileWidth / 2 + i * tileWidth, trackY);
    stone = newImage(scene, stonePicture(), race::stoneStartX, race::stoneY);
    horse = gUI::newSkeletonRole({.parent = scene, .skeletonName = "horseRace/horse", .x = horseAt.x, .y = horseAt.y});
    score = ui::newStrokeText({.parent = scene,
                               .name = "score",
                               .text = "Результат забега: 0 м",
                               .size = 30,
                               .color = gColor::yellow,
                               // Wide enough to carry the letters over the pale sky.
                               .offset = 2.5f,
                               .x = stageCenter.x,
                               .y = scoreY});
    // Created now but left empty until beginRun. The item bar is added later and so lies above it,
    // which leaves taps on the items to the bar.
    swipeLayer = newGroup(this);
    // The flag is true once the practice was used or declined; then the stones are requested
    // straight away.
    if (!model.isFirstHorseRace)
        offerPractice();
    else
        requestRun();
}

// The practice uses the fixed stones and asks nothing of the server. The contest first checks that
// the event is still on, and only then notes the practice as settled, so a player who came too
// late is not marked.
void RaceLayer::offerPractice()
{
    const auto offer = add<PracticeOffer>();
    offer->onPractice = [this] { countDown(model.raceSetup(practiceStones, true)); };
    offer->onContest = [this] {
        if (model.isPastEnd())
            return void(gUI::showTextOption({.text = std::string(eventKit::eventOverText),
                                             .showType = gUI::ShowType::okAlone,
                                             .okListener = [this] { closeWithout(); }}));
        model.notePractised();
        requestRun();
    };
    gUI::createGuide(raceGuide, {}, this);
}

void RaceLayer::requestRun()
{
    // The answer arrives later and both handlers use this layer, hence whileShown around each.
    model.reqHorseActivity(
        whileShown([this](const std::vector<int>& stones) { countDown(model.raceSetup(stones, false)); }),
        whileShown([this] { closeWithout(); }));
}

// The order matters: the bar keeps a reference to the run inside the optional, so the run must
// exist first and must not be replaced while the bar lives.
void RaceLayer::countDown(race::RaceSetup setup)
{
    run.emplace(std::move(setup));
    items = add<RaceItemBar>(*run, [this](int position) { useItem(position); });
    items->setPosition({stageCenter.x, itemsY});
    seconds = newGroup(this, stageCenter.x, secondsY);
    seconds->setName("seconds");
    gUI::createNumImg({.parent = seconds, .text = numberText(run->horseNowTime()), .imgType = 59});
    if (run->options().isPractice)
        ui::newStrokeText({.parent = seconds, .text = "Пробный заезд", .size = 24, .y = 56});

    gMusic().playEffect("threeSecond");
    const auto masks = newGroup(this);
    masks->setName("countdown");
    ui::newMaskLayer(masks, 0.4f);
    const auto digit = gUI::createNumImg(
        {.parent = masks, .text = numberText(countdownDigits), .imgType = 56, .x = stageCenter.x, .y = stageCenter.y});
    digit->setScale(4);
    // The digit 3 is already on screen, so the ticks show 2, then 1, and the third starts the run,
    // three seconds after the countdown began.
    masks->every(
        countdownTick,
        [this, masks, digit, left = countdownDigits]() mutable {
            if (--left == 0) {
                // The digit is a child of the masks and goes with them, so the callback has to
                // return without touching it.
                masks->removeSelf();
                return beginRun();
            }
            digit->setText(numberText(left));
            digit->setAlpha(0);
            digit->tween({.alpha = 1, .time = countdownTick});
        },
        countdownDigits);
}

// The swipe area is added only now, so no swipe can reach the run during the countdown.
void RaceLayer::beginRun()
{
    const auto swipe = newRect(swipeLayer, swipeArea, Color::rgb(0xffffff));
    swipe->setName("swipe");
    swipe->setAlpha(DisplayObject::touchOnlyAlpha);
    swipe->onTouch([this](const Touch& touch) {
        // y grows downwards, so a smaller y than at the start is an upward move: from 600,
        // reaching 599 is enough. The starting point stays until the touch is over, so further
        // moves above it ask the run again within the same touch.
        if (touch.phase == Touch::Phase::began)
            swipeFrom = touch.at.y;
        else if (touch.phase == Touch::Phase::moved && swipeFrom && touch.at.y < *swipeFrom && run->swipe())
            draw();
        if (touch.isOver())
            swipeFrom.reset();
        return true;
    });
    // Set before the frames and the first draw, since draw and useItem take a value above 0 as the
    // sign that the race is on.
    startedAt = scheduler().now();
    frames = eachFrame([this] { onFrame(); });
    draw();
}

void RaceLayer::onFrame()
{
    // The number of steps follows from the time passed, not from the frames, so the run goes
    // equally fast at any frame rate. If a step took 20 ms, 1050 ms would make 52 steps due; with
    // 47 done, this frame makes up the other 5.
    const auto due = static_cast<int>((scheduler().now() - startedAt) / race::stepMillis);
    while (run->stepsDone() < due && !run->isTailOver())
        react(run->step());
    draw();
    // Nothing moves any more, and the screen may sleep.
    if (run->isTailOver())
        frames.cancel();
}

// Called once for each step, so when a frame makes up several steps none of their events is lost.
void RaceLayer::react(const race::StepEvents& events)
{
    // A finished stone's image is used again for the next one, with a newly drawn picture.
    if (events.isStoneDone)
        stone->setPath(stonePicture());
    if (events.isHit) {
        gMusic().playEffect("peng");
        const auto lost = ui::newStrokeText({.parent = this,
                                             .text = "−" + numlib::decimalText(run->options().penalty) + " м",
                                             .size = 40,
                                             .color = gColor::red,
                                             .x = stageCenter.x,
                                             .y = stageCenter.y});
        lost->mayOverlap = true;
        animations::upToDisappera(lost, {.onComplete = [lost] { lost->removeSelf(); }});
    }
    // The score and the seconds change on a tick only, which spares rebuilding the number images
    // in each frame.
    if (events.isTick) {
        score->setText("Результат забега: " + numlib::decimalText(run->topTitleScore()) + " м");
        seconds->removeChildren();
        gUI::createNumImg({.parent = seconds, .text = numberText(run->horseNowTime()), .imgType = 59});
    }
    // An effect or a cooldown may end between two ticks, so the bar is refreshed then too.
    if (events.isTick || !events.effectsEnded.empty() || !events.cooldownsEnded.empty())
        items->refresh();
    if (events.isEnd)
        finish();
}

// Puts the picture in line with the run's present state and changes nothing in the run, so it may
// be called at any time after countDown.
void RaceLayer::draw()
{
    // The remainder keeps the shift below one tile: 1600 scrolled gives 100, and the tiles stand
    // at 275 and 1025. Together they cover -100 to 1400, so the 750 wide stage has no gap.
    const float shift = static_cast<float>(std::fmod(run->trackScrolled(), tileWidth));
    for (int i = 0; i < 2; ++i)
        tiles[i]->setX(tileWidth / 2 + i * tileWidth - shift);
    stone->setX(static_cast<float>(run->stoneX()));
    // Distance divided by radius is the angle in radians, and 57.3 turns it into degrees. With a
    // radius of 50, 100 scrolled would be 2 radians, or -114.6 degrees; the minus makes the stone
    // roll towards the left.
    stone->setRotation(static_cast<float>(-run->trackScrolled() / race::stoneRadius * 57.3));
    // The order is the priority: the end of the tail beats a hit, a hit beats a jump, and
    // galloping is what remains once the race is on.
    const std::string wanted = run->isTailOver()     ? "idle"
                               : run->isInHitStop()  ? (run->wasHitInAir() ? "hit" : "hit1")
                               : run->isJumpLocked() ? "attack"
                               : startedAt > 0       ? "move"
                                                     : "idle";
    // Set only on a change, because setting it in each frame would start it over. Galloping and
    // standing loop; the hits and the jump play once.
    if (wanted != animation) {
        animation = wanted;
        horse->setAnimationByName(0, wanted, wanted == "move" || wanted == "idle");
    }
}

// Taps are ignored before the race is on and when the run refuses the item, so the sound and the
// refresh mean that it was really used.
void RaceLayer::useItem(int position)
{
    if (!run || startedAt <= 0 || !run->useItem(position))
        return;
    gMusic().playEffect("button");
    items->refresh();
}

// A practice goes straight to its result and is never submitted. After the event's end nothing is
// sent either, and since items are deducted only on an accepted submit, the player keeps them.
void RaceLayer::finish()
{
    if (run->options().isPractice)
        return showResult();
    if (model.isPastEnd())
        return void(gUI::showTextOption({.text = "Событие закончилось: забег не засчитан, предметы вернутся к вам",
                                         .showType = gUI::ShowType::okAlone,
                                         .okListener = [this] { closeWithout(); }}));
    submit();
}

// The server's metres replace the score worked out here, both in the title and in the result.
void RaceLayer::submit()
{
    model.reqGradeSubmit(*run, whileShown([this](const CountedRun& counted) {
        score->setText("Результат забега: " + numlib::decimalText(counted.metres) + " м");
        showResult(counted.metres);
    }),
                         whileShown([this] { closeWithout(); }));
}

void RaceLayer::showResult(std::optional<Amount> counted)
{
    // Without a server count the run's own score is cut to whole metres and kept from going below
    // zero: 431.9 gives 431, and -12.5 gives 0.
    const Amount metres = counted.value_or(std::max<Amount>(static_cast<Amount>(run->topTitleScore()), 0));
    add<RaceOutcome>(metres, run->options().isPractice, [this] {
        if (run->options().isPractice)
            model.notePractised();
        model.isFirstHorseRace = true;
        // removeSelf may destroy this layer together with its members, so the view is taken into a
        // local first and only that is used afterwards.
        HorseRaceView& screen = view;
        removeSelf();
        screen.existTroopsFunction();
    });
}

// Lets isExistTroops choose between the squad and the no-squad view, whereas a shown result goes
// directly to the squad view.
void RaceLayer::closeWithout()
{
    after(closingPause, [this] {
        HorseRaceView& screen = view;
        removeSelf();
        screen.isExistTroops();
    });
}

} // namespace horseRace
