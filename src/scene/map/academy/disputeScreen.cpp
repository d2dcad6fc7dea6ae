/*
 * Stages a decided dispute from start to end without further input from the server. The
 * constructor works out the type and the lines, draws both sides and starts speak, which calls
 * itself after each slide until the lines run out. Then showVerdict opens a celebration on top,
 * and closing that celebration closes this screen too. The type and the lines are set once, before
 * the first line is spoken, and everything later reads them.
 */
#include "scene/map/academy/disputeScreen.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace academy {
namespace {

constexpr float sideX = 185;
constexpr float figureY = 420;
constexpr float figureScale = 0.8f;
constexpr float namesY = 640;
constexpr Rect board{20, 710, 730, 1290};
constexpr Rect transcriptArea{50, 800, 700, 1265};
constexpr float lineGap = 15;
constexpr Millis slideTime = 900;
/// For the last line to be read before the verdict covers it.
constexpr Millis verdictDelay = 800;
constexpr Point verdictAt{375, 660};

} // namespace

DisputeScreen::DisputeScreen(const AcademySeatRow& holder, RobResult result)
    : Popup({.dim = 0.85f, .popsIn = false, .popsOut = false, .closesOnBack = false})
{
    setName("dispute");
    // Puts the panel's origin at zero, so that the children below can be placed by stage
    // coordinates such as `stageCenter.x`.
    panel->setPosition({});
    const auto own = AcademySeatRow::own();
    // The type must be known before the lines, since getDialogue chooses the speeches by it. The
    // player is passed first in both calls; swapping the two would give the words to the wrong
    // side.
    type = getVictorydefeat(result, Disputant::of(own), Disputant::of(holder), currentRule());
    lines = getDialogue(type, Disputant::of(own), Disputant::of(holder));

    celebration::addSky(panel, celebration::theme::red);
    newImage(panel, "assets/image/academy/dispute.png", stageCenter.x, figureY);
    addSide(own, sideX, gColor::blue2);
    addSide(holder, stageSize.width - sideX, gColor::warning);
    animations::seal(newImage(panel, "assets/image/battle/vs.png", stageCenter.x, figureY - 40));

    gUI::createPlate({.parent = panel,
                      .kind = gUI::PlateKind::panel,
                      .width = board.width(),
                      .height = board.height(),
                      .x = stageCenter.x,
                      .y = board.center().y});
    gUI::createHeading({.parent = panel, .text = "Споры чиновников", .x = stageCenter.x, .y = board.top + 48});
    transcript = newScrollView(panel, {.area = transcriptArea});
    transcript->setIsLocked(true);
    speak(0, 0);
}

void DisputeScreen::addSide(const AcademySeatRow& seat, float x, Color nameColor)
{
    constexpr Size plateSize{320, 84};
    const auto body = figures::createBody(panel, seat.look);
    body->setScale(figureScale);
    body->setPosition(x, figureY);
    // The plate's inner width limits both the nickname and the office name, so the two lines are
    // fitted to the same room.
    const auto plate =
        gUI::createPlate({.parent = panel, .width = plateSize.width, .height = plateSize.height, .x = x, .y = namesY});
    const float room = plate->inner().width();
    ui::newText({.parent = plate, .text = seat.nickName, .size = 26, .color = nameColor, .fitWidth = room, .y = -16});
    ui::newText({.parent = plate, .text = player::getOfficeName(seat.look.officeLV), .fitWidth = room, .y = 18});
}

// `top` is where this line begins inside the transcript. Each call adds one line and passes the
// place of the next, so a line never starts before the previous one has finished sliding.
void DisputeScreen::speak(std::size_t index, float top)
{
    if (index == lines.size()) {
        after(verdictDelay, [this] { showVerdict(); });
        return;
    }
    const float width = transcriptArea.width();
    // Lines with an even index enter from the left and odd ones from the right, starting one full
    // width (650) away. For the four speeches this matches the speaker. The closing line has index
    // 4 and comes from the left whoever won, while its colour still follows the winner.
    const auto line = ui::newText({.parent = transcript->content(),
                                   .text = lines[index].text,
                                   .size = 28,
                                   .color = lines[index].isPlayers ? gColor::blue1 : gColor::warning,
                                   .width = width,
                                   .x = index % 2 == 0 ? -width : width,
                                   .y = top,
                                   .anchor = anchor::topLeft});
    const float bottom = top + line->height();
    // The content has to grow before the scroll, or the end scrolled to would be that of the
    // previous line. The scroll takes 300 ms, a third of the slide, so the line's place is in view
    // while it is still moving.
    transcript->setContentSize(Size{width, bottom});
    transcript->scrollToEnd(slideTime / 3);
    line->tween({.x = 0, .time = slideTime, .easing = easing::outQuad, .onComplete = [=, this] {
                     speak(index + 1, bottom + lineGap);
                 }});
}

void DisputeScreen::showVerdict()
{
    using namespace celebration;
    const bool hasWon = isWon(type);
    const Theme& look = hasWon ? theme::gold : theme::blue;
    const auto verdict = add<Celebration>(Options{.name = "verdict", .dim = 0.88f}, look);
    // The rays and the figure share a centre 200 above the banner, here at (375, 460).
    const Point light = verdictAt + Point{0, -200};
    addRays(verdict->panel, look, light, 800);
    const auto own = figures::createBody(newContainer(verdict->panel, {500, 400}, light.x, light.y));
    own->setY(160);
    // The player's own figure is shown in both outcomes, and loses its colour after a defeat.
    own->setGray(!hasWon);
    if (hasWon)
        addParticles(verdict->panel, look.embers, verdictAt);
    addBanner(verdict->panel, look, hasWon ? "Победа" : "Поражение", verdictAt);
    layout::column(
        {ui::newStrokeText({.parent = verdict->panel,
                            .text = hasWon ? "Место за вами!" : "Вытеснить не удалось",
                            .size = 34,
                            .color = hasWon ? gColor::green : gColor::warning}),
         ui::newStrokeText({.parent = verdict->panel, .text = explanationOf(type), .size = 24, .width = 690})},
        {.x = verdictAt.x, .y = verdictAt.y + 120, .anchor = anchor::top});
    // The capture starts the sound as this handler is assigned, not when the verdict closes, and
    // keeps its channel. On closing, that channel is stopped first and then the whole dispute
    // screen is closed, which lets the owner's own `onClosed` run.
    verdict->onClosed = [this, channel = gMusic().playEffect(hasWon ? "up_bgm" : "fight_fail")] {
        gMusic().stopChannel(channel);
        close();
    };
}

} // namespace academy
