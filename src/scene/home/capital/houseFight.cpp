/*
 * Plays the residence confrontation as one timed chain. The constructor lays out both sides and
 * the four spoken lines, and the arrival of the figures starts clash, which leads to lunge and
 * then to showResult through timers and tween callbacks. The outcome is read from the model's
 * isWin when the dialogue is chosen and again in the later steps, so the verdict must be in the
 * model before the layer is built and must not change while it plays. At the end the layer removes
 * itself and calls onComplete.
 */
#include "scene/home/capital/houseFight.hpp"

#include "data/clientData.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/honorNameRow.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "scene/home/capital/verdict.hpp"
#include "ui/gColor.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace capital {
namespace {

constexpr Color playerLine = gColor::blue1, holderLine = gColor::red;
constexpr float dialogueTop = 930, lineGap = 15;
/// The first line of the dispute stands this far below the top of its panel's frame.
constexpr float firstLineDrop = 12;
// Serves both as the length of one line's slide and as the pause between the starts of two lines.
constexpr Millis lineSlide = 300;
constexpr float theirY = 320, ourY = 700, halfWidth = 300;
/// Below a figure's feet.
constexpr float plateY = 150;
constexpr Millis meetTime = 350, collisionTime = 900, forceTime = 800, fadeTime = 1000;
constexpr float drawBack = 90, lungePast = 160;
// secondCrash is less than drawBackTime + lungeTime (500 + 300 = 800), so the second burst flashes
// 50 ms before the rush ends, while the figures are passing each other.
constexpr Millis drawBackTime = 500, lungeTime = 300, secondCrash = 750, returnTime = 400, flyTime = 600;

} // namespace

int isWinState(const BattlefieldViewModel& model, const HolderRecord& holder)
{
    // Titles and offices are compared only after a win; a verdict of another kind counts as a loss
    // here, as it does in showResult.
    if (model.isWin != Verdict::won)
        return 4;
    const int mine = model.titleLevel(userModel().honorID), theirs = model.titleLevel(holder.honorID);
    if (mine > theirs)
        return 2;
    // Office matters only between equal titles. With titles 2 and 2 and offices 6 and 5 the result
    // is 3; with offices 5 and 5, or with a lower title of one's own, it falls through to 1.
    if (mine == theirs && userModel().officeLV > holder.officeLV)
        return 3;
    return 1;
}

// The player speaks first and the speakers alternate. The constructor relies on that order, since
// it lets the lines with an even index come in from the left, the player's side.
std::vector<DialogueLine> getDialogue(const BattlefieldViewModel& model, int kind, const HolderRecord& holder)
{
    const std::string& a = userModel().nickName;
    const std::string& b = holder.nickName;
    // Spoken, the office is said in full; the plates above the figures write it short.
    const std::string office = player::getOfficeSpoken(userModel().officeLV);
    std::string title = office;
    const auto names = clientData().table<HonorNameRow>();
    // The title's name replaces the office only if the title's level is above 0 and the table has
    // a row for it, so at() is not asked for a missing key. Without a title, the loser's dialogue
    // adds words of self-importance to the office.
    if (model.titleLevel(userModel().honorID) > 0 && names.contains(userModel().honorID))
        title = names.at(userModel().honorID).name;
    else if (kind == 4)
        title = office + ", важная персона";
    const std::string honours = numlib::grouped(userModel().exp);
    switch (kind) {
    case 1:
        return {{a + ": «Я — " + office + ". Откройте ворота!»", playerLine},
                {b + ": «Кто шумит у моих ворот? Не знаете, чья это резиденция?»", holderLine},
                {a + ": «Знаю! Мой почёт — " + honours + ". Что, не нравится?»", playerLine},
                {b + ": «Ну и наглость! Мы это запомним!»", holderLine}};
    case 2:
        return {{a + ": «Я — " + title + ", и по воле государя эта резиденция теперь моя!»", playerLine},
                {b + ": «Что за дерзость? Ты меня не боишься?!»", holderLine},
                {a + ": «Хочешь жаловаться? Присмотрись получше! Знаешь, кто перед тобой?»", playerLine},
                {b + ": «Амитабха! Простите великодушно…»", holderLine}};
    case 3:
        return {{a + ": «Я — " + office + ", и это жилище теперь моё. Выходи встречать!»", playerLine},
                {b + ": «Подумаешь, " + office + "! Есть чем похвастаться?»", holderLine},
                {a + ": «Что? Не нравится?»", playerLine},
                {b + ": «Погоди! Государь за это накажет!»", holderLine}};
    // Takes kind 4 and any unexpected value, so the function returns four lines whatever it is
    // given.
    default:
        return {{a + ": «Я — " + title + ". Чьё это жилище? Почему никто не встречает?»", playerLine},
                {b + ": «Кто смеет тревожить мой покой? Мой почёт — " + numlib::grouped(model.enemyHonours) +
                     ". Не страшно? Ты ещё здесь?»",
                 holderLine},
                {a + ": «Простите, обознались, уже уходим…»", playerLine},
                {b + ": «Проваливай отсюда!»", holderLine}};
    }
}

// The parameters are moved into the members, so the body must read this->holder: the plain name
// means the parameter, which is already moved from. The view is kept by reference and has to
// outlive the layer.
HouseFight::HouseFight(BattlefieldView& view, HolderRecord holder, Callback<> onComplete)
    : view(view), holder(std::move(holder)), onComplete(std::move(onComplete))
{
    setName("confrontation");
    ui::newMaskLayer(this, 0.85f);
    newImageRect(this, art::path("confrontBg"), stageSize, stageCenter.x, stageCenter.y);
    // The halves start 300 beyond the right and left edges, and both later slide to the middle.
    theirs = newGroup(this, stageSize.width + halfWidth, theirY);
    ours = newGroup(this, -halfWidth, ourY);
    for (const auto& [half, look, caption, side] :
         {std::tuple{theirs, figures::PlayerLook{this->holder.figureID, this->holder.officeLV, this->holder.honorID},
                     this->holder.nickName + ", " + player::getOfficeName(this->holder.officeLV), 0},
          std::tuple{ours, figures::ownLook(), userModel().nickName + ", " + player::getOfficeName(), 1}}) {
        const auto backdrop = newImage(half, art::path(fmt::format("half{}", side)), 0, 0);
        // clash finds this child by name to fade it, and showing the loser's flight finds "figure"
        // the same way, so the names must stay in step with those lookups.
        backdrop->setName("backdrop");
        const auto figure = newGroup(half, 0, 0);
        figure->setName("figure");
        figure->setScale(0.45f);
        figures::createBody(figure, look);
        newImageRect(half, art::path("plate"), {300, 44}, 0, plateY);
        ui::newText({.parent = half, .text = caption, .size = 22, .fitWidth = 280, .y = plateY});
    }
    newImageRect(this, art::path("dialoguePanel"), {700, 380}, stageCenter.x, 1120);
    ui::newStrokeText({.parent = this,
                       .text = "Спор у ворот",
                       .size = 26,
                       .color = gColor::deepYellow,
                       .x = stageCenter.x,
                       .y = dialogueTop - 30});
    const auto lines = getDialogue(view.model(), isWinState(view.model(), this->holder), this->holder);
    float y = dialogueTop + firstLineDrop;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool fromLeft = i % 2 == 0;
        const auto text = ui::newText({.parent = this,
                                       .text = lines[i].content,
                                       .size = 22,
                                       .color = lines[i].color,
                                       .width = 640,
                                       .x = fromLeft ? -400.f : stageSize.width + 400,
                                       .y = y,
                                       .anchor = anchor::top});
        // The four lines start at 0, 300, 600 and 900 ms, so the last one settles at 1200 ms,
        // after the figures have already met at 650 ms.
        text->tween({.x = stageCenter.x, .time = lineSlide, .delay = static_cast<Millis>(i) * lineSlide});
        // Advances by the measured height, so a line that wraps within the width of 640 pushes the
        // following ones down instead of running into them.
        y += text->localBounds().height() + lineGap;
    }
    theirs->tween({.x = stageCenter.x, .time = meetTime, .delay = lineSlide, .easing = easing::outBack});
    // Both halves share the same delay and duration, so one callback is enough; a second one would
    // start the clash twice.
    ours->tween(
        {.x = stageCenter.x, .time = meetTime, .delay = lineSlide, .easing = easing::outBack, .onComplete = [this] {
             clash();
         }});
}

void HouseFight::clash()
{
    const float middle = (theirY + ourY) / 2;
    gMusic().playEffect("crash");
    // The burst flashes over both sides, their names too, for as long as it lasts.
    gUI::createEffectSprite(
        {.parent = this, .name = "manCollision", .x = stageCenter.x, .y = middle, .time = collisionTime})
        ->liesOver = name();
    // The force effect and the fading of the backdrops wait for the burst to end. The lunge then
    // waits fadeTime, which is longer than forceTime, so both are over before the halves move
    // again.
    after(collisionTime, [this] {
        gMusic().playEffect("jixu");
        for (const auto& half : {theirs, ours}) {
            gUI::createEffectSprite({.parent = half, .name = "force", .time = forceTime})->liesOver = name();
            half->find("backdrop")->tween({.alpha = 0, .time = fadeTime});
        }
        after(fadeTime, [this] { lunge(); });
    });
}

void HouseFight::lunge()
{
    // Both draw back and grow a little, then rush past each other and shrink a little.
    for (const auto& [half, away] : {std::pair{theirs, 1.f}, std::pair{ours, -1.f}}) {
        // The sign mirrors the motion: theirs goes 90 to the right and then to 160 left of the
        // middle, ours the other way round. The second tween is delayed by the length of the
        // first, so the two do not drive x and scale at the same time.
        half->tween({.x = stageCenter.x + away * drawBack, .scale = 1.1f, .time = drawBackTime});
        half->tween({.x = stageCenter.x - away * lungePast, .scale = 0.95f, .time = lungeTime, .delay = drawBackTime});
    }
    after(secondCrash, [this] {
        gMusic().playEffect("crashFly");
        gUI::createEffectSprite({.parent = this,
                                 .name = "vsCollision",
                                 .x = stageCenter.x,
                                 .y = (theirY + ourY) / 2,
                                 .time = collisionTime})
            ->liesOver = name();
    });
    // Fires when the rush ends, at 800 ms. The winner's return takes 400 ms and the loser's flight
    // 600 ms, so the winner stands in the middle again before the result appears.
    after(drawBackTime + lungeTime, [this] {
        const bool isWon = view.model().isWin == Verdict::won;
        const auto winner = isWon ? ours : theirs, loser = isWon ? theirs : ours;
        winner->tween({.x = stageCenter.x, .scale = 1, .time = returnTime});
        // Only the inner figure flies off; the plate and the caption belong to the half and stay.
        // The target scale is half the figure's own, from 0.45 to 0.225.
        loser->find("figure")->tween({.scale = loser->find("figure")->xScale() / 2,
                                      .rotation = 1080,
                                      .alpha = 0,
                                      .time = flyTime,
                                      .onComplete = [this] { showResult(); }});
    });
}

void HouseFight::showResult()
{
    const bool isWon = view.model().isWin == Verdict::won;
    std::vector<std::vector<TextRun>> lines;
    if (isWon) {
        lines = {{{"Ограблено", gColor::green}},
                 {{"Захвачено: " + view.model().getName(Kind::residence, view.model().ownHouseLevel)}}};
    } else {
        // Whatever the verdict says besides a win is shown as the defeat, so that the layer always has a way out.
        lines = {{{"Не удалось ограбить", gColor::red}},
                 {{"При равных званиях побеждает тот, у кого выше ранг или больше почёта"}}};
    }
    showVerdict(this, isWon, std::move(lines), [this] {
        // The callback is copied to a local first, because removeSelf may destroy this object and
        // its members with it. It runs last, when the layer has already been taken off.
        const auto done = onComplete;
        removeSelf();
        done();
    });
}

} // namespace capital
