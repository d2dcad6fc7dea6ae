/*
 * Runs one landmark's build screen, either as a finished view that leads to the record, or as a
 * building site with workers, controls and a servant picker. A build goes from `buildStep` through
 * the model's request to `onBuilt`, then through the servant's animation and the progress bar, and
 * in an automatic run `nextStep` starts the next one. The run lives in the shared model:
 * `buildAuto` says it is on, `buildAutoIndex` is the chosen place from 1, and `getSeventID` is the
 * servant at that place. The picker is redrawn between the animation and the next step, which is
 * how the next servant gets chosen. When the landmark is completed, the building parts are removed
 * and the finished view takes their place.
 */
#include "scene/map/landmarks/buildScreen.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/switch.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/landmarkRules.hpp"
#include "scene/map/landmarks/buildRecord.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include "util/numberText.hpp"

#include <fmt/format.h>

namespace landmarks {
namespace {

// Also the scale of `markerX`, so the marker stays in line with the bar when the width changes.
constexpr float barWidth = 650;
constexpr float barY = 190;
constexpr Millis barTime = 500;
constexpr Millis markerTime = 1000;
// Used both as the interval of the beat sound and as the skeletons' `timeSpeed`, so the workers
// and the sound change pace together.
constexpr Millis normalBeat = 1000, fastBeat = 100;
constexpr Millis fastTime = 500;
constexpr float controlsY = 985;
constexpr float pickerBackingTop = 1040;
constexpr Millis cardTime = 150;
constexpr Millis riseTime = 1000;
constexpr Millis figureFadeTime = 500;
// Shorter than `barTime`, which an automatic run waits for before its next build. If it were
// longer, the previous animation's timer could turn `isZiDong` back on in the middle of the next
// animation.
constexpr Millis releaseDelay = 300;
constexpr float figureScale = 1.2f;

/// The seven workers: a skeleton, mirrored or turned, and how opaque.
struct Worker {
    std::string_view skeleton;
    bool isMirrored = false;
    float rotation = 0;
    float alpha = 1;
};
// Matched by index with the landmark's list of spots, so reordering the crew puts the workers in
// each other's places.
constexpr std::array<Worker, 7> crew{{{"famousBuild/hammer", true},
                                      {"famousBuild/hammer"},
                                      {"famousBuild/axe"},
                                      {"famousBuild/saw"},
                                      {"famousBuild/smog", false, 0, 0.7f},
                                      {"famousBuild/smog", false, 120, 0.7f},
                                      {"famousBuild/smog", false, 120, 0.7f}}};

// Offset from the bar's centre for a percentage: 0 gives -325, 75 gives 162.5 and 100 gives 325.
float markerX(double percent)
{
    return static_cast<float>(percent) * barWidth / 100 - barWidth / 2;
}

} // namespace

// The landmark's row is copied and the model is kept by reference, so the model must outlive the
// screen. The row's figures stay as they were on opening, while the choice and the run are read
// live from the model.
BuildScreen::BuildScreen(FamousBulidViewModel& model, int famousId, BuildMode mode)
    : Popup({.dim = 0.8f, .popsIn = false, .popsOut = false}),
      model(model),
      row(model.row(famousId)),
      places(readPlaces())
{
    setName("buildScreen");
    // Shifted by half the stage, so that the scene's children use coordinates from the stage's top
    // left corner, not its centre.
    scene = newGroup(panel, -stageCenter.x, -stageCenter.y);
    // The model outlives a screen, so an index left from an earlier landmark has to be reset
    // before the picker reads it.
    model.buildAutoIndex = 1;
    const bool isBuilding = mode == BuildMode::build;
    const std::string picture = fmt::format("assets/image/famousBulid/building{}.jpg", famousId);
    if (isBuilding)
        newImageRect(scene, picture, stageSize)->setAnchor(anchor::topLeft);
    // Created in both modes but hidden while building, so that `refreshActivity` only has to make
    // it visible when the landmark is completed.
    finishedPicture = newImageRect(scene, fmt::format("assets/image/famousBulid/built{}.jpg", famousId), stageSize);
    finishedPicture->setAnchor(anchor::topLeft);
    finishedPicture->setVisible(!isBuilding);
    if (isBuilding) {
        pickerBacking = newImageRect(scene, "assets/image/famousBulid/pickerBg.png",
                                     {stageSize.width, stageSize.height - pickerBackingTop}, 0, pickerBackingTop);
        pickerBacking->setAnchor(anchor::topLeft);
    }
    addProgress();
    newImage(scene, fmt::format("assets/image/famousBulid/title{}.png", famousId), stageCenter.x, 80);
    gUI::createRoundButton({.parent = scene, .x = stageSize.width - 50, .y = 80, .onRelease = [this] { dismiss(); }});
    if (!isBuilding) {
        showBuiltView();
        return;
    }
    // The order matters: `refreshWorkerAni` fills the `workers` group, so the group must exist
    // before the call. The picker is created last, by the first `servantSelectCombat`.
    workers = newGroup(scene);
    refreshWorkerAni(false);
    addControls();
    servantSelectCombat();
}

void BuildScreen::dismiss()
{
    // The close button still works during a run, but gets this message instead of closing the
    // screen.
    if (model.buildAuto) {
        gUI::toast("Идёт автоматическое строительство, вы можете выйти после остановки строительства");
        return;
    }
    closeAtOnce();
}

// Creates the bar, marker and label without their values, then has `showProgress` set all three at
// once, so the opening state appears without animation.
void BuildScreen::addProgress()
{
    const Amount done = model.stateOf(row.famousBuildID).done(row.famousBuildBlood);
    const double percent = percentOf(done, row.famousBuildBlood, true);
    bar = gUI::pakProgress({.parent = scene,
                            .name = "progress",
                            .color = gUI::BarColor::gold,
                            .width = barWidth,
                            .height = 30,
                            .x = stageCenter.x,
                            .y = barY});
    marker = newImage(scene, "assets/image/famousBulid/marker.png", stageCenter.x, barY);
    percentLabel = ui::newStrokeText(
        {.parent = scene, .name = "percent", .size = 24, .color = gColor::yellow, .x = stageCenter.x, .y = barY + 38});
    showProgress(percent);
}

void BuildScreen::showProgress(double percent)
{
    bar->setValue(static_cast<float>(percent));
    percentLabel->setText(numlib::percentText(percent));
    marker->setX(stageCenter.x + markerX(percent));
}

// The animated counterpart of `showProgress`. The label and `onArrived` wait for the bar, which
// takes 500 ms, while the marker travels for 1000 ms; the next automatic build can therefore be
// requested before the marker has arrived.
void BuildScreen::refreshPro(double percent, Callback<> onArrived)
{
    setLight();
    marker->tween({.x = stageCenter.x + markerX(percent), .time = markerTime});
    bar->animateTo(static_cast<float>(percent), barTime, [this, percent, onArrived] {
        percentLabel->setText(numlib::percentText(percent));
        tryCall(onArrived);
    });
}

void BuildScreen::showBuiltView()
{
    const auto built = newGroup(scene, stageCenter.x, 1080);
    built->setName("builtView");
    gUI::createPlate({.parent = built, .kind = gUI::PlateKind::panel, .width = 620, .height = 260});
    ui::newText({.parent = built, .text = "Достопримечательность уже построена", .size = 28, .y = -70});
    ui::newText({.parent = built,
                 .text = "Нажмите, чтобы посмотреть запись о строительстве",
                 .size = 22,
                 .color = gColor::grayYellow,
                 .y = -20});
    // The record is opened from the request's callback, not from the tap, because its constructor
    // reads the ranking from the model straight away.
    gUI::createCommonButton(
        {.parent = built, .name = "record", .text = "Запись", .btnType = gUI::Btn::jade, .y = 60, .onRelease = [this] {
             model.reqAllianceRank(row.famousBuildID, whileShown([this] { add<BuildRecord>(model); }));
         }});
}

// Turns the building site into the finished view in place. It works only on a screen opened in
// build mode, since the picker, its backing, the controls and the workers are not created
// otherwise.
void BuildScreen::refreshActivity()
{
    picker->removeSelf();
    pickerBacking->setVisible(false);
    controls->removeSelf();
    workers->removeSelf();
    finishedPicture->setVisible(true);
    // The beat is scheduled on `scene`, which stays, so removing the workers does not stop the
    // sound.
    beat.cancel();
    showBuiltView();
}

// Rebuilds all the figures, since the speed is given when a skeleton is created. The fast version
// lasts 500 ms and then calls this again for the normal pace.
void BuildScreen::refreshWorkerAni(bool isSpeed)
{
    workers->removeChildren();
    // Landmark IDs count from 1 and the sets from 0. ID 0 wraps to a huge unsigned number, so it
    // fails the range check below just like an ID past the last set, and neither workers nor beat
    // start.
    const std::size_t set = static_cast<std::size_t>(row.famousBuildID) - 1;
    if (set >= places.workers.size())
        return;
    const std::vector<Point>& spots = places.workers[set];
    // The shorter list decides: with four spots, only the hammers, the axe and the saw appear, and
    // the smog is left out.
    for (std::size_t index = 0; index < crew.size() && index < spots.size(); ++index) {
        const Worker& worker = crew[index];
        const auto figure = gUI::newSkeletonRole({.parent = workers,
                                                  .skeletonName = std::string(worker.skeleton),
                                                  .x = spots[index].x,
                                                  .y = spots[index].y,
                                                  .isMirrored = worker.isMirrored,
                                                  .timeSpeed = isSpeed ? fastBeat : normalBeat});
        figure->setRotation(worker.rotation);
        figure->setAlpha(worker.alpha);
    }
    musicBeat(isSpeed ? fastBeat : normalBeat);
    if (isSpeed)
        workers->after(fastTime, [this] { refreshWorkerAni(false); });
}

// The old timer is cancelled first; otherwise the normal and the fast beat would sound together
// after a change of pace.
void BuildScreen::musicBeat(Millis interval)
{
    beat.cancel();
    beat = scene->every(interval, [] { gMusic().playEffect("beat"); });
}

void BuildScreen::addControls()
{
    controls = newGroup(scene, 0, controlsY);
    buildButton = gUI::createCommonButton(
        {.parent = controls, .name = "build", .text = "Строить", .x = stageCenter.x, .onRelease = [this] {
             // The chosen place lies past the last servant who can build, for example place 1 when
             // `buildAutoLast` is 0.
             if (model.buildAutoIndex > model.buildAutoLast) {
                 gUI::toast("Выберите советника-строителя");
                 return;
             }
             model.isClickAuto.clear();
             buildStep();
         }});
    // The run's shield lies below the start and stop buttons, and leaves the top strip with the close button free.
    runShield = newGroup(scene, 0, 0);
    // `controls` was created before the shield, so it has to be raised above it, or the stop
    // button could not be pressed during a run.
    controls->toFront();
    startButton = gUI::createCommonButton({.parent = controls,
                                           .name = "start",
                                           .text = "Начать автостроительство",
                                           .btnType = gUI::Btn::jade,
                                           .width = 300,
                                           .x = stageCenter.x,
                                           .onRelease = [this] { start(); }});
    stopButton = gUI::createCommonButton({.parent = controls,
                                          .name = "stop",
                                          .text = "Остановить",
                                          .btnType = gUI::Btn::lacquer,
                                          .width = 300,
                                          .x = stageCenter.x,
                                          .onRelease = [this] { stop(); }});
    automatic = gUI::createSwitch(
        {.parent = controls, .name = "automatic", .isON = false, .x = 640, .listener = [this](bool isOn) {
             setAutomatic(isOn);
         }});
    ui::newStrokeText({.parent = automatic, .text = "Авто", .size = 20, .y = -40});
    automatic->setVisible(userModel().isOpenAutoBuild);
    // Sets the initial visibility of the three buttons. It must come after the buttons and
    // `runShield` exist, because it reaches `endRun`, which empties the shield.
    setAutomatic(false);
}

// The switch chooses between the single build button and the start button. Turning it off also
// ends a run in progress, whereas turning it on only offers the start.
void BuildScreen::setAutomatic(bool isOn)
{
    buildButton->setVisible(!isOn);
    startButton->setVisible(isOn);
    stopButton->setVisible(false);
    if (!isOn)
        endRun();
}

void BuildScreen::start()
{
    // A run can be stopped while a build is still being animated, which brings the start button
    // back. Ignoring it until the animation is over keeps a second chain of builds from starting
    // beside the first.
    if (!isZiDong)
        return;
    if (model.buildAutoIndex > model.buildAutoLast) {
        gUI::toast("Выберите советника-строителя");
        return;
    }
    // Cleared before the first step, since a servant left in the set from an earlier run would be
    // refused by `buildStep`.
    model.isClickAuto.clear();
    model.buildAuto = true;
    startButton->setVisible(false);
    stopButton->setVisible(true);
    ui::newMaskLayer(runShield)->setY(100);
    buildStep();
}

// Does not recall a build already requested: its answer is still handled and animated, and
// `nextStep` then finds the run switched off.
void BuildScreen::stop()
{
    endRun();
    startButton->setVisible(true);
    stopButton->setVisible(false);
}

// Keeps the flag and the shield in step, so that the screen is not left covered once the run is
// off.
void BuildScreen::endRun()
{
    model.isClickAuto.clear();
    model.buildAuto = false;
    runShield->removeChildren();
}

// Called when the bar has arrived, after the picker was redrawn. The index does not advance here:
// the builder's card has moved to the row's end, so the same place now holds the next servant. If
// each build lowers `buildAutoLast` by one, a run begun at place 3 of 5 sees 4, 3 and 2, and stops
// after three builds.
void BuildScreen::nextStep()
{
    if (!model.buildAuto)
        return;
    if (model.buildAutoIndex > model.buildAutoLast) {
        stop();
        gUI::toast("Автоматическое строительство завершено");
        return;
    }
    buildStep();
}

void BuildScreen::buildStep()
{
    // `insert` reports false for a servant already in the set, so one run never requests the same
    // servant twice. Manual builds skip the check, because `buildAuto` is tested first.
    if (model.buildAuto && !model.isClickAuto.insert(model.getSeventID).second)
        return;
    if (!model.isCanBuild(row.famousBuildPrope)) {
        model.buildAuto = false;
        gUI::toast("У вас нет советников, способных вступить в бой");
        return;
    }
    // 0 is what the picker stores when no servant who can build is chosen.
    if (model.getSeventID == 0) {
        gUI::toast("Выберите советника");
        return;
    }
    // The ID and value are fixed before the request, because the model's choice may be different
    // by the time the answer comes.
    const int servantID = model.getSeventID;
    const auto stats = player::servantStats();
    const Amount value =
        landmarkRules::builderValue(stats.getAttrs(userModel().servants.at(servantID)), row.famousBuildPrope);
    model.reqAllianceBuilde(row.famousBuildID, servantID,
                            whileShown([this, servantID, value] { onBuilt(servantID, value); }));
}

void BuildScreen::onBuilt(int servantID, Amount value)
{
    const BuildResult& result = model.allianceBuild;
    // The answer gives what is left, so the progress is the difference: a total of 1000 with 250
    // remaining makes 750 done. A finished landmark counts as full whatever `remaining` holds.
    const Amount done = result.isFinished() ? row.famousBuildBlood : row.famousBuildBlood - result.remaining;
    const double percent = result.isFinished() ? 100 : percentOf(done, row.famousBuildBlood, true);
    if (!result.isFinished()) {
        // The bar moves only after the servant's animation, and the next step waits for the bar,
        // so the builds of a run follow one another.
        animationsServant(servantID, value, [this, percent] { refreshPro(percent, [this] { nextStep(); }); });
        return;
    }
    // The run ends here because the landmark is complete, even if free servants remain. With the
    // flag off, the close button works again.
    model.buildAuto = false;
    runShield->removeChildren();
    automatic->setVisible(false);
    startButton->setVisible(false);
    stopButton->setVisible(false);
    // The empty callback means that no further step follows the final movement of the bar.
    refreshPro(percent, {});
    const bool isOwn = result.finisherID == userModel().userID;
    // The player's own final build is animated before the awards appear. If someone else finished
    // the landmark, the notice comes at once, without an animation.
    if (isOwn)
        animationsServant(servantID, value, [this] { finalBuildPopup(true); });
    else
        finalBuildPopup(false);
}

// Plays one build: the servant's head flies to the centre, the half figure and the gains appear
// there, and the picker is redrawn before `then` runs. A mask layer covers the scene from the
// first line until 300 ms after `then`.
void BuildScreen::animationsServant(int servantID, Amount value, Callback<> then)
{
    const auto layer = ui::newMaskLayer(scene);
    layer->setName("animating");
    isZiDong = false;
    strip->setContentPosition({scrollViewX, 0});
    const std::size_t index = static_cast<std::size_t>(model.buildAutoIndex) - 1;
    const auto card = picker->find(fmt::format("servant{}", servantID));
    const auto flight = newGroup(scene, stageCenter.x, stageCenter.y);
    // Everything is captured by value because this runs from a tween, after the method has
    // returned.
    const auto afterFlight = [this, layer, flight, servantID, value, then] {
        refreshWorkerAni(true);
        const auto figure = figures::servant::createHalfBody(flight, figures::servant::Look::own(servantID));
        figure->setScale(figureScale);
        figure->setAlpha(0.5f);
        animations::upDownAction(figure);
        // The experience is read from the model at this moment, not when the answer came. That
        // holds because a run's next request is sent only after `then`.
        const std::array<Handle<DisplayObject>, 3> risers{
            newImage(flight, gUI::resIconPath(Resource::exp), -60, -140),
            ui::newStrokeText({.parent = flight,
                               .text = fmt::format("+{}", numlib::grouped(model.allianceBuild.exp)),
                               .size = 28,
                               .color = gColor::yellow,
                               .x = 10,
                               .y = -140,
                               .anchor = anchor::left}),
            ui::newStrokeText({.parent = flight,
                               .text = fmt::format("Прогресс строительства +{}", numlib::Y(value)),
                               .size = 28,
                               .color = gColor::green,
                               .y = -90})};
        for (const auto& riser : risers)
            animations::upToDisappera(riser, {.time = riseTime});
        // Completing the fade ends the scene: removing `flight` takes the head, the figure and the
        // gains with it. The picker must be redrawn before `then`, as the next step depends on the
        // servant it chooses.
        figure->tween({.alpha = 1, .time = figureFadeTime, .onComplete = [this, layer, flight, then] {
                           flight->removeSelf();
                           servantSelectCombat();
                           tryCall(then);
                           layer->after(releaseDelay, [this, layer] {
                               layer->removeSelf();
                               isZiDong = true;
                           });
                       }});
    };
    // With no card to fly from, the flight is skipped, but the rest still plays, so `then` runs
    // and the mask is lifted.
    if (!card || index >= order.size()) {
        afterFlight();
        return;
    }
    const Point from = card->contentBounds().center();
    const auto ghost = figures::servant::createHeadIcon(flight, servantID);
    // `flight` sits at the stage's centre, so the card's position is made relative to it, and the
    // tween to 0, 0 ends in the middle of the stage.
    ghost->setPosition(from - stageCenter);
    ghost->tween({.scale = 1.1f, .time = cardTime, .onComplete = [ghost, afterFlight] {
                      ghost->tween({.x = 0, .y = 0, .alpha = 0, .time = cardTime, .onComplete = afterFlight});
                  }});
}

// Both outcomes lead to `refreshActivity`, but only once the popup is closed, so the building site
// stays behind it until then.
void BuildScreen::finalBuildPopup(bool isOwn)
{
    const auto then = whileShown([this] { refreshActivity(); });
    if (isOwn) {
        // The items were credited with the build's answer; the panel only shows them.
        gUI::showAwardsWon({.text = fmt::format("Построено: «{}». Поздравляем!", row.famousBuildName),
                            .awards = row.finallyAward,
                            .onClosed = then});
        return;
    }
    // A popup without content of its own: it waits for a tap while the toast gives the news.
    const auto layer = add<Popup>(PopupOptions{.closesOnTap = true});
    layer->setName("finishedByOther");
    layer->onClosed = then;
    gUI::toast("К сожалению, строительство уже завершено");
}

} // namespace landmarks
