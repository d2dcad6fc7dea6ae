/*
 * Gives an occupied seat its behaviour: a countdown, a speech bubble with random complaints, and a
 * tap that complains and asks for the recall. A derived tile calls enliven with the figure it has
 * drawn.
 */
#include "gamelib/seats/exileSeatTile.hpp"

#include "model/timelib.hpp"
#include "ui/press.hpp"
#include "util/random.hpp"

namespace seats {
namespace {

constexpr float statusY = 158;
constexpr float bubbleY = -156;
constexpr Millis longestSilence = 12000;

std::string timeLeftText(Seconds left)
{
    // Exactly one day left already takes the clock format; only more than a day is given in days.
    return left > timelib::day ? timelib::parseToDay(left) : timelib::format(left);
}

} // namespace

ExileSeatTile::ExileSeatTile(const SeatsViewModel& model, const ExileLook& look, int seatID)
    : SeatTile(model, seatID), look(look)
{
}

void ExileSeatTile::enliven(const TimedSeatRow& seat, Handle<DisplayObject> figure, float pressedScale)
{
    gFunc::setTap(figure,
                  [this] {
                      complain();
                      onRecall();
                  },
                  {.name = "occupant", .pressedScale = pressedScale});
    addStatus(seat, {.prefix = std::string(look.countdownPrefix), .format = timeLeftText, .y = statusY});

    bubble = gUI::createBubble({.parent = body, .size = 20, .width = 270, .y = bubbleY});
    bubble->mayOverlap = true;
    gFunc::touchRelease(bubble, [this] { complain(); });
    // The first complaint comes after a random wait of up to 12 seconds, so that neighbouring
    // seats do not all speak at once.
    figure->after(static_cast<Millis>(gRandom().between(0, longestSilence)), [this] { complain(); });
}

void ExileSeatTile::complain()
{
    // Tweens of an earlier complaint must go first, or its delayed fade would hide the new text
    // too early. The new one starts to fade after 3 seconds and is gone after 3.7.
    bubble->cancelTweens();
    bubble->setText(std::string(gRandom().pick(look.complaints)));
    bubble->setAlpha(1);
    bubble->setScale(0.3f);
    bubble->tween({.scale = 1, .time = 200, .easing = easing::outBack});
    bubble->tween({.alpha = 0, .time = 700, .delay = 3000});
}

} // namespace seats
