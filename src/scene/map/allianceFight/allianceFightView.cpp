/*
 * Draws the alliance battle's popup: create() picks the preparation or the war-day page once, by
 * the clock, and puts a common frame over it. A tap on the speaker leads from the preparation page
 * to the dispatch panel, and from the war-day page through enterBattle() to a waiting page or a
 * replay. Requests go through the view model, and their callbacks draw from what it has stored by
 * then. One page never turns into the other: when its time runs out, a dialog leaves the popup.
 * The page helpers add to `page`, so it must be set before they run.
 */
#include "scene/map/allianceFight/allianceFightView.hpp"

#include "gamelib/navigation/backLevels.hpp"

#include "engine/display/image.hpp"
#include "gamelib/allianceBattle/battleScreens.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace allianceFight {
namespace {

constexpr std::string_view art = "assets/image/allianceFight/";
// Shared by both pages, so the plate and the speaker keep their places. The speaker's bubble hangs
// 120 above its figure, at 720 - 120 = 600.
constexpr float plateY = 200, speakerY = 720, frameLineY = 1000;

// Genitive forms, because the count follows "не меньше": one takes the first form, while two and
// five both take the plural, so the last two are equal.
constexpr russian::Noun advisers{"советника", "советников", "советников"};

std::string artPath(std::string_view file)
{
    return std::string(art) + std::string(file);
}

// Reads exactly three days, so a change in the number of battle days needs this format and the one
// in rulesOf() changed together.
std::string weekDays(const AllianceFightViewModel& model)
{
    const auto& days = model.openFightWeekNum();
    return fmt::format("{}, {}, {}", numlib::numToWeek(days[0]), numlib::numToWeek(days[1]),
                       numlib::numToWeek(days[2]));
}

// An entry with an empty title continues the numbered points of the titled entry above it, so the
// order of the entries matters. The weekdays and the minimum come from the model, but the 12:05 is
// plain text and does not follow openFightTime().
gUI::Rules rulesOf(const AllianceFightViewModel& model)
{
    const auto& days = model.openFightWeekNum();
    return {
        {"Когда: ", fmt::format("Каждую неделю {}, {} и {} — дни битвы, остальные — дни подготовки.",
                                numlib::numToWeek(days[0]), numlib::numToWeek(days[1]), numlib::numToWeek(days[2]))},
        {"Условие: ", fmt::format("Отправлено не меньше {}.", russian::counted(model.minJoinPerNum(), advisers))},
        {"Отправка: ",
         "Каждый советник может участвовать столько раз в месяц, сколько в нём дней битвы; счёт обнуляется "
         "первого числа в 0:00."},
        {"День подготовки: ", "1. Советников можно отправлять, заменять и отзывать."},
        {"", "2. Можно использовать мешочек с ценностями."},
        {"", "3. Советника, на которого использован мешочек с ценностями, можно только заменить, но не отозвать."},
        {"День битвы: ", "1. Ночью составы советников и мешочки закрепляются."},
        {"", "2. В 12:05 битва союзов заканчивается."},
        {"", "3. Когда битвы закончатся, можно получить награду."},
        {"Бой: ", "1. Советники отнимают друг у друга боевые силы; побеждает тот, кто устоит."},
        {"", "2. Порядок выхода: глава союза → заместители → элита → участники."},
        {"", "3. Союз, который победил всех советников противника, выигрывает битву."},
    };
}

} // namespace

void AllianceFightView::create()
{
    setName("allianceFight");
    ui::newMaskLayer(this, 0.6f);
    popup = newGroup(this);
    popup->setName("popup");
    newImageRect(popup, "assets/image/alliance/hall.jpg", stageSize, stageCenter.x, stageCenter.y);
    // Kept for the popup's whole life: the speaker's taps on both pages test this copy, not the
    // model's current rank. It is tested for presence alone, so any number passes, however low the
    // rank.
    rankAtBuild = model().fightRank();
    if (model().isPreparing())
        createPreparePage();
    else
        createWarPage();
    // Comes after the page, so that the title, the buttons and the records are added over it.
    createFrame();
}

void AllianceFightView::createFrame()
{
    newImage(popup, artPath("title.png"), stageCenter.x, 70);
    gUI::createRuleBtn({.parent = popup, .rules = rulesOf(model()), .style = 10, .x = 60, .y = 70});
    ui::newButton({.parent = popup,
                   .name = "close",
                   .path = "assets/image/button/btn133.png",
                   .x = 700,
                   .y = 70,
                   .onRelease = [this] { closeByButton(); }});
    const auto panel = gUI::createPlate({.parent = popup,
                                         .kind = gUI::PlateKind::shade,
                                         .width = 710,
                                         .height = 130,
                                         .x = stageCenter.x,
                                         .y = frameLineY});
    // The three lines start without text, and refreshMySend() fills them. Positions count from the
    // plate's centre: with a width of 710 its left edge is at -355, so the adviser's line at -330
    // keeps a margin of 25.
    totalLine = ui::newText({.parent = panel, .name = "total", .size = 22, .color = gColor::yellow, .y = -36});
    servantLine =
        ui::newText({.parent = panel, .name = "servant", .size = 22, .x = -330, .y = 6, .anchor = anchor::left});
    servantPower = ui::newText({.parent = panel, .name = "power", .size = 22, .x = 40, .y = 6, .anchor = anchor::left});
    // Needs the three lines above to exist. `records` is still empty here, which is why
    // refreshMySend() checks it before use.
    refreshMySend();
    gUI::createCommonButton({.parent = popup,
                             .name = "ranking",
                             .text = "Рейтинг",
                             .btnType = gUI::Btn::lacquer,
                             .width = 180,
                             .height = 60,
                             .x = 110,
                             .y = 1110,
                             .onRelease = [this] {
                                 // The rankings are opened by a callback from whoever opened this
                                 // popup; without one the button does nothing.
                                 if (const auto open = model().fightParams().allianceRank)
                                     open({.gParent = popup, .rankType = alliance::RankType::battle});
                             }});
    // Decided once, when the frame is built. If the button is not made, `awardButton` stays empty
    // and refreshRed() does nothing.
    if (model().isShowAward()) {
        awardButton = newGroup(popup, 640, 1110);
        awardButton->setName("award");
        gUI::createCommonButton({.parent = awardButton,
                                 .name = "open",
                                 .text = "Награды",
                                 .btnType = gUI::Btn::gold,
                                 .width = 180,
                                 .height = 60,
                                 .onRelease = [this] {
                                     // The popup is built in the answer's callback, because
                                     // reqPersonAward() fills the award lists that it shows.
                                     // Closing it refreshes the dot, since a claim changes the
                                     // status that the dot depends on.
                                     model().reqPersonAward(whileShown([this] {
                                         createBattleAwardPopup(model(), whileShown([this] { refreshRed(); }));
                                     }));
                                 }});
        refreshRed();
        const Seconds now = timelib::getCurTime();
        // The button can also be there outside the claim period, and then it has no countdown.
        // Both ends of the period count as inside.
        if (model().awards().claimFrom <= now && now <= model().claimEnd()) {
            const auto left =
                ui::newText({.parent = awardButton, .name = "claimLeft", .size = 20, .color = gColor::green, .y = 48});
            gFunc::displayCountdown({.txtObj = left, .endsAt = model().claimEnd()});
        }
    }
    // The strip starts with the notices that came with the entry. Asking for more replaces the
    // model's list first, so describeNotices() in the callback already reads the new rows.
    records = gUI::createRecord(
        {.parent = popup, .initData = describeNotices(), .checkMoreFunc = [this](Callback<gUI::Records> done) {
             model().reqGetNotice(whileShown([this, done] {
                 records->toFront();
                 done(describeNotices());
             }));
         }});
}

void AllianceFightView::refreshRed()
{
    if (awardButton)
        gUI::setRedDot(awardButton, model().isShowRed(), Point{80, -26});
}

// Runs while the frame is built and again after a dispatch. An adviser's id of zero or less means
// that the player has sent nobody.
void AllianceFightView::refreshMySend()
{
    totalLine->setText("Общая боеспособность: " + numlib::Y(model().totalFightValue()));
    if (model().myJoinServantID() > 0) {
        servantLine->setText("Советник: " + AllianceFightViewModel::servantName(model().myJoinServantID()));
        servantPower->setText("Боеспособность: " + numlib::Y(model().myJoinServantFightValue()));
    } else {
        servantLine->setText("Советники: нет");
        servantPower->setText("Боеспособность: 0");
    }
    // With no notices the strip keeps what it shows.
    if (records && !model().notices().empty())
        records->refreshAllMsg(describeNotices());
}

// Builds one record per notice. The three texts read as a single sentence: the winner on its own
// line, the total with the outcome, then the loser's name, which completes the outcome's phrase. A
// winner with 900 against a loser with 1000 gets the "Ответный удар!" wording; equal totals get
// the plain one.
gUI::Records AllianceFightView::describeNotices()
{
    gUI::Records list;
    for (const NoticeRow& row : model().notices()) {
        // A weaker winner strikes back.
        const std::string_view outcome = row.winner.total < row.loser.total
                                             ? "Ответный удар! Разбиты все советники союза: "
                                             : "Разбиты все советники союза: ";
        list.push_back(
            {.texts = {{.text = allianceBattle::serverLabel(row.winner.areaType) + " " + row.winner.name + "\n",
                        .color = gColor::yellow},
                       {.text = fmt::format("Общая боеспособность: {}\n{}", numlib::Y(row.winner.total), outcome)},
                       {.text = allianceBattle::serverLabel(row.loser.areaType) + " " + row.loser.name,
                        .color = gColor::orange}},
             .time = row.time,
             .createButton = [this, row](Handle<Group> slot) {
                 // The row is captured by copy, because a later answer replaces the notice list
                 // while the button may still be on screen.
                 gUI::createCommonButton({.parent = slot,
                                          .name = "playback",
                                          .text = "Повтор битвы",
                                          .size = 20,
                                          .width = 150,
                                          .height = 56,
                                          .onRelease = [this, row] {
                                              // A playback goes to openReplay() with skip set and
                                              // play type 0; enterBattle() passes 1.
                                              model().reqFightPlayback(row,
                                                                       whileShown([this] { openReplay(true, 0); }));
                                          }});
             }});
    }
    return list;
}

// The figure and its bubble share one tap handler. The bubble has a name so that
// showPrepareSpeaker() can find it and animate it on a tap.
Handle<Group> AllianceFightView::createSpeaker(std::vector<TextRun> texts, Callback<> onTap)
{
    const auto group = newGroup(page, 0, 0);
    group->setName("speaker");
    const auto figure = newImage(group, "assets/image/alliance/steward.png", 180, speakerY);
    gFunc::setTap(figure, onTap);
    const auto bubble = gUI::createBubble(
        {.parent = group, .name = "bubble", .tail = gUI::Tail::left, .width = 360, .x = 320, .y = speakerY - 120});
    bubble->setRuns(std::move(texts));
    animations::breathingScale(bubble, {.showScale = 1, .hideScale = 0.96f});
    gFunc::setTap(bubble, onTap);
    return group;
}

// The returned text is still empty: each page starts its own countdown on it, with its own prefix
// and end.
Handle<Text> AllianceFightView::addSchedulePlate()
{
    const auto plate = gUI::createPlate(
        {.parent = page, .kind = gUI::PlateKind::panel, .width = 690, .height = 140, .x = stageCenter.x, .y = plateY});
    ui::newText({.parent = plate,
                 .text = "Дни битвы каждую неделю: " + weekDays(model()),
                 .size = 22,
                 .color = gColor::yellow,
                 .width = 640,
                 .y = -26});
    const auto countdown =
        ui::newText({.parent = plate, .name = "countdown", .size = 24, .color = gColor::green, .y = 30});
    return countdown;
}

void AllianceFightView::createPreparePage()
{
    page = newGroup(popup);
    page->setName("prepare");
    const auto countdown = addSchedulePlate();
    gFunc::displayCountdown({.txtObj = countdown,
                             .endsAt = model().getPreOverTime(),
                             .prefix = "До отправки в бой: ",
                             .isCallback = true,
                             .onComplete = whileShown([this] {
                                 // The page is chosen in create() alone, so the dialog's button
                                 // leaves the popup instead of switching pages; the war-day page
                                 // appears when the popup is opened again.
                                 gUI::showTextOption({.text = "Настал день битвы союзов…",
                                                      .showType = gUI::ShowType::okAlone,
                                                      .okListener = [this] {
                                                          gMusic().playEffect("button");
                                                          colseFun();
                                                      }});
                             })});
    showPrepareSpeaker();
}

// Replaces the speaker as a whole, because its text depends on the number of advisers sent. It
// runs when the page is built and again after each change that the dispatch panel reports.
void AllianceFightView::showPrepareSpeaker()
{
    speaker.remove();
    speaker = createSpeaker(model().getPrepareText(), [this] {
        gMusic().playEffect("button");
        if (!rankAtBuild) {
            gUI::toast("Союз пока не отвечает условиям участия в битве союзов");
            return;
        }
        // Looked up through the member at the time of the tap, so it finds the bubble of the
        // current speaker.
        if (const auto bubble = speaker->find("bubble"))
            animations::zoomObject(bubble, {.time = 120, .bigScale = 1.08f});
        // The join list and the advisers who have already fought are fetched before the panel
        // opens, so it starts from the server's current state.
        model().reqCheckJoin(whileShown([this] {
            allianceBattle::openDispatchPanel(popup, model(), {.onMySend = whileShown([this] {
                                                                   refreshMySend();
                                                                   showPrepareSpeaker();
                                                               })});
        }));
    });
}

void AllianceFightView::createWarPage()
{
    page = newGroup(popup);
    page->setName("warDay");
    const auto countdown = addSchedulePlate();
    // Must be read before the countdown starts: inside its completion the battle's time has passed
    // in either case, and the two could no longer be told apart.
    const bool wasRunning = timelib::getCurTime() < model().openFightTime();
    // Fixed when the page is built, so the watcher compares with the end of that day even when it
    // runs past it.
    const Seconds dayEnd = timelib::get24Sec();
    gFunc::displayCountdown({.txtObj = countdown,
                             .endsAt = model().openFightTime(),
                             .prefix = "До начала битвы: ",
                             .isCallback = true,
                             .onComplete = whileShown([this, countdown, wasRunning, dayEnd] {
                                 countdown->setText("Битва союзов уже завершена");
                                 const auto ended = [this](std::string text) {
                                     gUI::showTextOption({.text = std::move(text),
                                                          .showType = gUI::ShowType::okAlone,
                                                          .okListener = [this] {
                                                              gMusic().playEffect("button");
                                                              colseFun();
                                                          }});
                                 };
                                 if (wasRunning) {
                                     ended("Битва союзов уже завершена");
                                     return;
                                 }
                                 // The callback has to cancel its own timer, but the timer exists
                                 // only once every() has returned. The shared holder is captured
                                 // first and filled afterwards.
                                 auto watcher = std::make_shared<Timer>();
                                 *watcher = countdown->every(1000, [countdown, dayEnd, ended, watcher] {
                                     if (timelib::getCurTime() < dayEnd)
                                         return;
                                     // Stops the checks before the dialog opens, so that the next
                                     // tick does not open a second one.
                                     watcher->cancel();
                                     ended("День битвы уже прошёл");
                                 });
                             })});
    speaker = createSpeaker(model().getOpenFightText(), [this] { enterBattle(); });
}

// The conditions go from the lasting to the passing: no rank, too few advisers, no opponent yet. A
// join count equal to the minimum is enough. Each failed check ends in a toast, before the music
// changes or a request is sent.
void AllianceFightView::enterBattle()
{
    gMusic().playEffect("button");
    if (!rankAtBuild) {
        gUI::toast("Союз пока не отвечает условиям участия в битве союзов");
        return;
    }
    if (model().joinCount() < model().minJoinPerNum()) {
        gUI::toast("Не хватает участников: союз не смог принять участие в битве союзов");
        return;
    }
    if (!model().opponent()) {
        gUI::toast("Идёт подбор соперника…");
        return;
    }
    // The battle music starts before the answer comes; closing the waiting page brings back
    // "raid".
    gMusic().rePlayBGM("raidFight");
    model().reqEnterFight(whileShown([this] {
        // Tested in the callback, because reqEnterFight() stores the battle's state and line-up
        // from the answer.
        if (!model().isFought()) {
            openWaitingPage();
            return;
        }
        openReplay(model().isSeen(), 1);
    }));
}

void AllianceFightView::openWaitingPage()
{
    // Added to the view itself and not to `popup`, so it covers the popup, which is there again
    // once this group is removed.
    const auto waiting = newGroup(this);
    waiting->setName("waiting");
    ui::newMaskLayer(waiting, 0.8f);
    newImageRect(waiting, "assets/image/battle/field/4.jpg", stageSize, stageCenter.x, stageCenter.y);
    newImage(waiting, artPath("title.png"), stageCenter.x, 70);
    const auto line = ui::newText(
        {.parent = waiting, .name = "countdown", .size = 26, .color = gColor::yellow, .x = stageCenter.x, .y = 150});
    // At zero only the text changes. To see the battle, the player closes this page and taps the
    // speaker again, which sends a new request.
    gFunc::displayCountdown({.txtObj = line,
                             .endsAt = model().openFightTime(),
                             .prefix = "До начала битвы: ",
                             .isCallback = true,
                             .onComplete = [line] { line->setText("Идёт битва союзов…"); }});
    allianceBattle::createParticipantsView(waiting, model(), allianceBattle::battleWording.participants);
    // Shared by the close button and the back level, so both ways out restore the music and remove
    // the page.
    const auto close = [waiting] {
        gMusic().playEffect("button");
        gMusic().rePlayBGM("raid");
        waiting.remove();
    };
    ui::newButton({.parent = waiting,
                   .name = "close",
                   .path = "assets/image/button/btn133.png",
                   .x = 700,
                   .y = 70,
                   .onRelease = close});
    gUI::sceneJump(waiting, backLevel::popup, close);
}

// Hides the building of the replay behind a black layer: 300 to fade in, the replay is created,
// then 300 to fade out.
void AllianceFightView::openReplay(bool isSkip, int playType)
{
    const auto black = ui::newMaskLayer(this, 1);
    black->setAlpha(0);
    black->tween({.alpha = 1, .time = 300, .onComplete = [this, black, isSkip, playType] {
                      const auto replay =
                          allianceBattle::createBattleReplay(this, {.model = &model(), .isSkip = isSkip});
                      // The replay was added after the black layer and would cover it, so the
                      // layer is raised again before it fades.
                      black->toFront();
                      // A skipped replay is played while the screen is still black. One that is to
                      // be watched starts after the layer is gone, so its beginning is not lost in
                      // the fade.
                      if (isSkip)
                          allianceBattle::doPlay(replay, playType);
                      black->tween({.alpha = 0, .time = 300, .onComplete = [black, replay, isSkip, playType] {
                                        black.remove();
                                        // The replay may have been closed during the fade, so its
                                        // handle is checked before playing.
                                        if (!isSkip && replay)
                                            allianceBattle::doPlay(replay, playType);
                                    }});
                  }});
}

void AllianceFightView::colseFun()
{
    leave();
}

void AllianceFightView::closeByButton()
{
    gMusic().playEffect("button");
    // Copied before leaving, so that the call below does not have to reach into the view's
    // parameters afterwards. The refresh comes last, when the popup has been told to leave.
    const Callback<> refreshExp = model().fightParams().refreshExp;
    colseFun();
    if (refreshExp)
        refreshExp();
}

} // namespace allianceFight
