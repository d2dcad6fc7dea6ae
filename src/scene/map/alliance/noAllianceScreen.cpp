/*
 * Builds the screen for a player without an alliance: a steward with a speech bubble, a notice
 * that runs across the top, and a menu for creating, joining, searching and ranking alliances. The
 * constructor puts the parts together once; after that, timers and taps drive them. While the wait
 * after leaving an alliance lasts, a timer rewrites the bubble every second. The menu hands over
 * to other forms or asks the view to switch screens.
 */
#include "scene/map/alliance/noAllianceScreen.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/loginMemos.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/alliance/allianceView.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace alliance {
namespace {

constexpr std::string_view welcome = "Здесь древние руины. Основать на них союз?";
constexpr Point stewardAt{250, 760};
constexpr Point bubbleAt{300, 470};
constexpr float menuX = 600;
constexpr float menuTop = 520;
constexpr float menuGap = 170;
constexpr float bannerY = 180;
constexpr float bannerWindow = 500;
// One step per 20 ms tick moves the notice about 400 units a second.
constexpr float bannerStep = 8;
constexpr Millis bannerTick = 20;

struct SideEntry {
    std::string_view name;
    std::string_view text;
};
// The order matters: addMenu() uses the index both to pick the picture and to choose the action,
// so moving an entry means changing the pictures and the switch too.
constexpr SideEntry sideEntries[] = {
    {"create", "Создать союз"}, {"random", "Случайный союз"}, {"search", "Поиск союза"}, {"ranks", "Рейтинг союзов"}};

} // namespace

NoAllianceScreen::NoAllianceScreen(AllianceView& view) : view(view)
{
    setName("noAlliance");
    newImageRect(this, "assets/image/alliance/ruins.jpg", stageSize)->setAnchor(anchor::topLeft);
    newImage(this, "assets/image/alliance/title.png", stageCenter.x, 60);
    gUI::createRoundButton(
        {.parent = this, .name = "back", .glyph = gUI::Glyph::back, .x = 56, .y = 60, .onRelease = gUI::homeORmap});
    newImage(this, "assets/image/alliance/steward.png", stewardAt.x, stewardAt.y);
    addBubble();
    addNoticeBanner();
    addMenu();
}

// The bubble shows either the welcome or, during the wait, an explanation with the time left
// beneath it.
void NoAllianceScreen::addBubble()
{
    const auto bubble = gUI::createPlate({.parent = this,
                                          .name = "bubble",
                                          .kind = gUI::PlateKind::paper,
                                          .width = 420,
                                          .height = 200,
                                          .x = bubbleAt.x,
                                          .y = bubbleAt.y});
    gFunc::setTap(bubble, [bubble] { animations::zoomObject(bubble); });
    bubbleText = ui::newText(
        {.parent = bubble, .text = std::string(welcome), .size = 22, .color = gColor::ink, .width = 380, .y = -20});
    exitWait = ui::newText({.parent = bubble, .name = "exitWait", .size = 26, .color = gColor::inkRed, .y = 60});
    exitWait->setVisible(false);
    // The timer is started only if the wait is still running. The direct call fills in the texts
    // at once, without relying on when the timer first fires.
    if (timelib::getCurTime() < view.data().getExitCanEnterTime()) {
        followExitWait();
        exitTimer = gFunc::everySecond(exitWait, [this] { followExitWait(); });
    }
}

// Works out the time left afresh on each call, so a late tick causes no drift. With 90 seconds
// left it shows the countdown, at 0 it still does, and below 0 it brings back the welcome and
// stops the timer.
void NoAllianceScreen::followExitWait()
{
    const Seconds left = view.data().getExitCanEnterTime() - timelib::getCurTime();
    if (left < 0) {
        exitWait->setVisible(false);
        bubbleText->setText(std::string(welcome));
        exitTimer.cancel();
        return;
    }
    bubbleText->setText("Вы только что вышли из союза: чтобы вступить в союз, нужно подождать");
    exitWait->setVisible(true);
    exitWait->setText(timelib::format(left));
}

// Shows the notice once, and only if the user's setting and the channel allow it, the message
// isn't empty and the time now lies strictly between start and end.
void NoAllianceScreen::addNoticeBanner()
{
    const AllianceNoticeMemo& notice = sceneData<AllianceNoticeMemo>();
    const auto start = timelib::stringToNum(notice.startTime);
    const auto end = timelib::stringToNum(notice.endTime);
    const Seconds now = timelib::getCurTime();
    // The tests for !start and !end must stay ahead of the comparisons, which dereference both
    // values; a time that couldn't be read means no banner.
    if (!userModel().isOpenAllianceNotice || notice.message.empty() || !runtimeData().getChannelAllianceOpen() ||
        !start || !end || now <= *start || now >= *end)
        return;
    const auto banner = newGroup(this, stageCenter.x, bannerY);
    banner->setName("noticeBanner");
    const auto icon = newImage(banner, "assets/image/alliance/horn.png", -310, 0);
    icon->setAlpha(0);
    const auto plate =
        gUI::createPlate({.parent = banner, .kind = gUI::PlateKind::shade, .width = 560, .height = 50, .x = 20});
    // At a horizontal scale of 0 the plate can't be seen, and it unfolds sideways from there.
    plate->setScale(0, 1);
    const auto window = newContainer(plate, {bannerWindow, 50});
    // The line runs through the window, which cuts it where it comes in and where it goes out.
    window->mayOverlap = true;
    // The line starts with its left end at 250, the window's right edge, so none of it shows until
    // it moves.
    const auto line = ui::newText({.parent = window,
                                   .name = "message",
                                   .text = notice.message,
                                   .size = 22,
                                   .x = bannerWindow / 2,
                                   .anchor = anchor::left});
    // The steps follow one another: the horn fades in for 1.2 seconds, the plate unfolds for as
    // long, and only then does the line start to run. The callbacks copy the handles, because they
    // run after this method has returned.
    icon->tween({.alpha = 1, .time = 1200, .onComplete = [=] {
                     plate->tween({.xScale = 1, .time = 1200, .onComplete = [=] {
                                       line->every(bannerTick, [=] {
                                           line->setX(line->x() - bannerStep);
                                           if (line->x() + line->width() < -bannerWindow / 2) {
                                               line->removeSelf();
                                               plate->tween({.xScale = 0, .alpha = 0, .time = 300});
                                               icon->tween({.alpha = 0, .time = 1000});
                                           }
                                       });
                                   }});
                 }});
}

void NoAllianceScreen::addMenu()
{
    // The entries stand 170 apart, at 520, 690, 860 and 1030. Pictures are numbered from 1, so
    // index 0 uses side1.png.
    for (int index = 0; const SideEntry& entry : sideEntries) {
        gUI::createIconButton({.parent = this,
                               .name = std::string(entry.name),
                               .text = std::string(entry.text),
                               .path = fmt::format("assets/image/alliance/side{}.png", index + 1),
                               .width = 130,
                               .x = menuX,
                               .y = menuTop + menuGap * static_cast<float>(index),
                               .onRelease = [this, index] {
                                   // The handler holds its own copy of the index, as the loop's
                                   // counter moves on. The last entry, the ranking, falls under
                                   // default, and so would an entry added without a case of its
                                   // own.
                                   switch (index) {
                                   case 0: openCreateForm(view); break;
                                   case 1: joinAtRandom(); break;
                                   case 2: openSearch(view); break;
                                   default: view.allianceRank({.gParent = view.content}); break;
                                   }
                               }});
        ++index;
    }
}

// Sends the application only after confirmation and names no alliance in it. In the callback the
// view changes to the alliance first, and the popup about joining is opened after that.
void NoAllianceScreen::joinAtRandom()
{
    gUI::showTextOption({.text = "Вы хотите вступить в случайный союз?", .okListener = [this] {
                             view.data().reqAllianceApply(whileShown([this] {
                                 view.allianceView();
                                 view.allianceJoinPopup();
                             }));
                         }});
}

} // namespace alliance
