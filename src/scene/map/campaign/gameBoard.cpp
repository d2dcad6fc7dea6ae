/*
 * Supplies the pieces from which a story's game is put together: the question, an instruction, a
 * way to decline, glows, pictures to tap and speech bubbles. The pieces are children of the board,
 * and most methods return a handle so that the caller can go on arranging them. The player's
 * decision leaves through the `choose` callback as a number. The board itself sends only the
 * number for declining; what a tapped picture does is up to the callback given with it.
 */
#include "scene/map/campaign/gameBoard.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace campaign {
namespace {

constexpr float questionY = 110;
constexpr float instructionY = 226;
constexpr float buttonY = 1230;

} // namespace

// The parameter hides the member of the same name and is empty once moved from, so code in this
// body must not call plain `choose`.
GameBoard::GameBoard(const std::string& question, Callback<int> choose) : choose(std::move(choose))
{
    setName("game");
    const auto plate = gUI::createPlate({.parent = this,
                                         .kind = gUI::PlateKind::panel,
                                         .width = 730,
                                         .height = 150,
                                         .x = stageCenter.x,
                                         .y = questionY});
    // The limits of 640 by 110 keep a long question off the edges of the 730 by 150 plate.
    ui::newText({.parent = plate, .text = question, .size = 26, .lineGap = 5, .fitHeight = 110, .width = 640});
}

void GameBoard::instruct(const std::string& text)
{
    // At most one instruction is on the board: a new one takes the place of the last.
    instruction.remove();
    instruction = gUI::createPlate({.parent = this,
                                    .name = "instruction",
                                    .text = text,
                                    .kind = gUI::PlateKind::ribbon,
                                    .width = 710,
                                    .height = 56,
                                    .x = stageCenter.x,
                                    .y = instructionY});
}

// Declining is choice 2; a picture that stands for another choice must send a different number.
Handle<Group> GameBoard::addDeclineButton(std::string text)
{
    return gUI::createCommonButton({.parent = this,
                                    .name = "decline",
                                    .text = std::move(text),
                                    .btnType = gUI::Btn::jade,
                                    .size = 26,
                                    .color = Color::rgb(0xf9f6cb),
                                    .width = 400,
                                    .height = 76,
                                    .x = stageCenter.x,
                                    .y = buttonY,
                                    .onRelease = [this] { choose(2); }});
}

Handle<DisplayObject> GameBoard::addGlow(Point at)
{
    const auto glow = newImage(this, "assets/image/battle/glow.png", at.x, at.y);
    // The glow breathes between 1.7 and 2.2 times its size, so it stays visible around the object
    // at its smallest.
    animations::breathingScale(glow, {.showScale = 2.2f, .hideScale = 1.7f});
    return glow;
}

Handle<DisplayObject> GameBoard::addGlow(Point at, std::string sheet, Millis pass)
{
    // The animated kind of glow: it plays the named sheet again and again, and `pass` is the time
    // of one round.
    return gUI::createEffectSprite(
        {.parent = this, .name = std::move(sheet), .x = at.x, .y = at.y, .time = pass, .loop = forever});
}

Handle<Image> GameBoard::addObject(std::string name, const std::string& path, Point at, float scale, Callback<> onTap)
{
    const auto object = newImage(this, path, at.x, at.y);
    object->setScale(scale);
    // `pressedScale` is a full scale and not a factor on the present one, so it has to be derived
    // from `scale`. A picture at 0.5 shrinks to 0.48 when pressed; a plain 0.96 would make it
    // grow.
    gFunc::setTap(object, std::move(onTap), {.name = std::move(name), .pressedScale = scale * 0.96f});
    return object;
}

Handle<gUI::Bubble> GameBoard::addBubble(Point at, gUI::Tail tail)
{
    // Comes without text; `say` fills it.
    return gUI::createBubble({.parent = this, .tail = tail, .width = 250, .x = at.x, .y = at.y});
}

void GameBoard::addSpeech(Point at, gUI::Tail tail, std::vector<std::string> lines)
{
    const auto bubble = addBubble(at, tail);
    Millis delay = 0;
    // `exchange` hands out the present delay and stores the next, so the lines come at 0, one and
    // two times `lineTime`. They share one bubble: each replaces the one before, and the last
    // stays. The timers are set on the bubble, which they need for speaking.
    for (std::string& line : lines)
        bubble->after(std::exchange(delay, delay + lineTime), [bubble, line = std::move(line)] { say(bubble, line); });
}

void GameBoard::say(Handle<gUI::Bubble> bubble, std::string line)
{
    // The text is set before the pop starts, so that the bubble never pops in with the previous
    // line.
    bubble->setText(std::move(line));
    animations::popIn(bubble, {.noMask = true});
}

} // namespace campaign
