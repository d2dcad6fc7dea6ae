/*
 * Plays a queue of story lines, one at a time, inside a popup. Each line is taken off the queue,
 * its figure, name plate and text are put up, and the text is revealed in one of three ways that
 * all end in `finishReveal`, the one place that lets a tap go on. A tap on the stage-wide sensor
 * cuts typing short or brings the next line, and with the queue empty it runs the callback given
 * to `play`. One timer handle serves typing and fading alike, so a new line can stop whichever is
 * running.
 */
#include "gamelib/story/storyPlayer.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

namespace story {
namespace {

constexpr int storyLevel = 10;
constexpr Rect panelRect{10, 1010, 740, 1322};
constexpr float textWidth = 650;
constexpr float textHeight = 196;
/// A figure is fitted into this, and its feet stand behind the panel.
constexpr Size figureRoom{640, 900};
// Below the panel's top edge at 1010, so the panel covers the lowest 180 of a figure.
constexpr float figureFoot = 1190;
constexpr float figureFromSide = 235;
constexpr Millis fadeTime = 300;
constexpr Millis letterTime = 50;

/// 1 at the right, -1 at the left.
float direction(Side side)
{
    return side == Side::right ? 1 : -1;
}

} // namespace

std::string scenePath(int sceneID)
{
    return fmt::format("assets/image/story/scene/{}.jpg", sceneID);
}

Player::Player(const Options& options)
    : Popup({.level = storyLevel,
             .dim = options.dim,
             .popsIn = false,
             .popsOut = false,
             .closesOnBack = static_cast<bool>(options.onCancel)}),
      reveal(options.reveal),
      onCancel(options.onCancel),
      scenery(newGroup(this))
{
    setName("story");
    setBackdrop(options.backdrop);
    newImage(this, "assets/image/story/bandTop.png", stageCenter.x, 0)->setAnchor(anchor::top);
    // Added before the foot band and the text panel, which therefore lie over the figures' feet.
    cast = newGroup(this);
    newImage(this, "assets/image/story/bandFoot.png", stageCenter.x, stageSize.height)->setAnchor(anchor::bottom);

    textPanel = newGroup(this);
    newImage(textPanel, "assets/image/story/panel.png", panelRect.center().x, panelRect.center().y);
    nameTag = newGroup(textPanel, panelRect.left + 56, panelRect.top + 4);
    speech = ui::newText({.parent = textPanel,
                          .name = "speech",
                          .lineGap = 6,
                          .width = textWidth,
                          .x = stageCenter.x - textWidth / 2,
                          .y = panelRect.top + 52,
                          .anchor = anchor::topLeft});
    prompt = ui::newText({.parent = textPanel,
                          .text = "[Нажмите, чтобы продолжить]",
                          .size = 19,
                          .color = gColor::muted,
                          .x = stageCenter.x,
                          .y = panelRect.bottom - 40});
    animations::breathingAlpha(prompt, {.showAlpha = 1, .hideAlpha = 0.4f});
    clear();

    // Added last, to lie over everything else and take taps from the whole stage.
    const auto sensor = newTouchArea(this, stageRect);
    sensor->setName("next");
    gFunc::touchRelease(sensor, [this] { onTapped(); });
}

void Player::play(std::vector<Line> lines, Callback<> whenDone)
{
    // Lines still waiting from an earlier run are dropped, and that run's callback is replaced
    // without being called.
    pending.assign(std::move_iterator(lines.begin()), std::move_iterator(lines.end()));
    onDone = std::move(whenDone);
    showNext();
}

void Player::setBackdrop(std::string_view path)
{
    // Pictures laid over the backdrop live in the same group and go with it.
    scenery->removeChildren();
    if (path.empty())
        return;
    const auto picture = newImage(scenery, path, stageCenter.x, stageCenter.y);
    // The larger ratio covers the whole stage: if the stage is 1.2 times as wide as the picture
    // and 1.5 times as high, the scale is 1.5 and the sides hang over. A picture without width
    // would mean a division by zero.
    if (picture->width() > 0)
        picture->setScale(std::max(stageSize.width / picture->width(), stageSize.height / picture->height()));
}

void Player::layOverBackdrop(std::string_view path)
{
    const auto picture = newImage(scenery, path, stageCenter.x, stageCenter.y);
    picture->setAlpha(0);
    picture->tween({.alpha = 1, .time = fadeTime});
}

void Player::clear()
{
    // The empty figure also resets the key, so the same speaker comes in anew on the next line.
    showFigure({});
    textPanel->setVisible(false);
}

void Player::dismiss()
{
    close(onCancel);
}

void Player::showNext()
{
    revealing.cancel();
    awaitsTap = false;
    // The callback is taken out before it runs, because it may call `play` again and set a new
    // one.
    if (pending.empty())
        return tryCall(std::exchange(onDone, nullptr));
    // Moved out of the queue first: `onShown` may start another run, which would replace the queue
    // under a reference.
    const Line line = std::move(pending.front());
    pending.pop_front();
    if (!line.backdrop.empty())
        setBackdrop(line.backdrop);
    if (!line.voice.empty())
        gMusic().playDub(line.voice);
    showFigure(line.figure);
    showNamePlate(line);
    showText(line);
    tryCall(line.onShown);
}

void Player::showFigure(const Figure& figure)
{
    // The new key is stored in either case. An empty key never counts as the same figure, so a
    // narration line clears the stage.
    if (std::exchange(figureKey, figure.key) == figure.key && !figure.key.empty())
        return;
    cast->removeChildren();
    if (!figure.build)
        return;
    // Two groups, so that fitting and aligning the inner one does not disturb the slide and fade
    // of the outer one.
    const auto stand = newGroup(cast);
    const auto drawn = newGroup(stand);
    figure.build(drawn);
    // Nothing was drawn, and the fitting below would divide by zero.
    if (drawn->localBounds().isEmpty())
        return;
    // A figure of 320 by 600 could grow 2 times in width but 1.5 in height, so it gets 1.5, times
    // its own scale.
    drawn->setScale(figure.scale * std::min(figureRoom.width / drawn->width(), figureRoom.height / drawn->height()));
    layout::align(drawn, {}, anchor::bottom);

    const Point at = figure.pos.value_or(
        Point{stageCenter.x + direction(figure.side) * (stageCenter.x - figureFromSide), figureFoot});
    // It starts 90 further out on its own side and slides in.
    stand->setPosition(at.x + direction(figure.side) * 90, at.y);
    stand->setAlpha(0);
    stand->tween({.x = at.x, .alpha = 1, .time = 200, .easing = easing::outQuad});
}

void Player::showNamePlate(const Line& line)
{
    if (line.namePlate.empty())
        return;
    // On the other side of the centre from the figure. The plate grows for 500 ms, begins to fade
    // at 1500 and is removed at 2000.
    const Point at = line.posName.value_or(Point{stageCenter.x - direction(line.figure.side) * 170, 520});
    const auto plate = newImage(cast, line.namePlate, at.x, at.y);
    plate->setScale(0);
    plate->tween({.scale = 1, .time = 500, .easing = easing::outBack});
    plate->tween({.alpha = 0, .time = 500, .delay = 1500, .onComplete = [plate] { plate.remove(); }});
    gUI::createEffectSprite({.parent = cast, .name = "stroy_name", .x = at.x, .y = at.y});
}

void Player::showText(const Line& line)
{
    textPanel->setVisible(true);
    nameTag->removeChildren();
    if (!line.name.empty())
        gUI::createPlate({.parent = nameTag,
                          .name = "speaker",
                          .text = line.name,
                          .kind = gUI::PlateKind::ribbon,
                          .size = 28,
                          .height = 56,
                          .anchor = anchor::left})
            ->label->setColor(gColor::yellow);

    // The size is settled for the whole text first, so that it does not change as the letters come.
    fullText = line.text;
    TextStyle style = speech->style();
    // Set back for each line, since the style read from the text still has the size of the line
    // before. It shrinks no further than 16, even if the text is still too high.
    style.size = 26;
    while (style.size > 16 && measureText(fullText, style).height > textHeight)
        --style.size;
    speech->setStyle(style);
    speech->setText(reveal == Reveal::typewriter ? "" : fullText);
    prompt->setVisible(false);

    switch (reveal) {
    case Reveal::atOnce: return finishReveal();
    case Reveal::fade:
        speech->setAlpha(0);
        revealing = speech->tween({.alpha = 1, .time = fadeTime, .onComplete = [this] { finishReveal(); }});
        return;
    case Reveal::typewriter: return typeNext();
    }
}

void Player::typeNext()
{
    // The letters shown so far are the only counter. `utf8::next` steps over whole characters:
    // "Да" is four bytes long, so the first step shows two bytes and the second finishes.
    revealing = after(letterTime, [this] {
        const std::size_t typed = utf8::next(fullText, speech->text().size());
        if (typed >= fullText.size())
            return finishReveal();
        speech->setText(fullText.substr(0, typed));
        typeNext();
    });
}

void Player::finishReveal()
{
    revealing.cancel();
    speech->setText(fullText);
    prompt->setVisible(true);
    awaitsTap = true;
}

void Player::onTapped()
{
    // During a fade neither condition holds, so the tap is ignored, without a sound.
    const bool isTyping = reveal == Reveal::typewriter && revealing.isActive();
    if (!awaitsTap && !isTyping)
        return;
    gMusic().playEffect("button");
    if (isTyping)
        finishReveal();
    else
        showNext();
}

Handle<Player> createPlayer(const Options& options)
{
    return (options.parent ? options.parent : ui::layers().popups)->add<Player>(options);
}

Handle<Player> play(const Options& options, std::vector<Line> lines, Callback<> onComplete)
{
    const auto player = createPlayer(options);
    player->play(std::move(lines), [player, onComplete = std::move(onComplete)] { player->close(onComplete); });
    return player;
}

} // namespace story
