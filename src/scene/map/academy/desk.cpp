/*
 * Draws one desk of a room with whoever sits there, and plays the scenes in which a sitter arrives
 * or is thrown out. It keeps two groups around the desk's picture: `figure` behind it for the body
 * and the shield, `labels` in front for texts, offers and the countdown. Emptying those groups
 * clears the seat without touching the desk itself. The offers and the protection are added on top
 * of a desk already drawn, and playSeating removes them from `labels` before it draws the player.
 */
#include "scene/map/academy/desk.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "scene/map/academy/dispute.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace academy {
namespace {

constexpr float figureScale = 0.5f;
constexpr float labelWidth = 232;
// Heights are measured from the desk's origin and grow downwards: the experience bubble hangs over
// the sitter's head, the name plate lies on the desk, and the protection plate comes below it.
constexpr float bubbleY = -196;
constexpr float deskY = 82;
constexpr float bookY = -4;
constexpr float namePlateY = 96;
constexpr float protectionY = 156;
constexpr Point buttonAt{80, -96};

} // namespace

Desk::Desk(int number, std::optional<AcademySeatRow> given) : number(number), sitter(std::move(given))
{
    setName(isCreators() ? "creator" : fmt::format("desk{}", number));
    // The order of these three additions is what puts the sitter behind the desk and the labels
    // before it.
    figure = newGroup(this);
    newImage(this, isCreators() ? "assets/image/academy/largeDesk.png" : "assets/image/academy/desk.png", 0, deskY);
    labels = newGroup(this);
    if (sitter)
        showSitter();
}

// Reads `sitter` without a check. The constructor tests it first, and playSeating fills it just
// before the call.
void Desk::showSitter()
{
    figures::createBody(figure, sitter->look)->setScale(figureScale);
    gUI::createEffectSprite({.parent = labels, .name = "book_effect", .y = bookY, .time = 500, .loop = forever});
    addExperience();
    addNamePlate();
}

void Desk::addExperience()
{
    std::vector<TextRun> runs{{fmt::format("Опыт академии: {}", numlib::grouped(sitter->earned))}};
    // The bonus is the part above one: 0.3 adds the run "×1,3", and 0 adds none. It depends on the
    // sitter's honour and on whether this is the creator's desk.
    const double bonus = getStudyBonus(serverData().tables(), sitter->look.honorID, isCreators());
    if (currentRule() == Rule::offices && bonus != 0)
        // A multiple, as the creation's hint writes the creator's: "×1,3".
        runs.push_back({" ×" + numlib::decimalText(bonus + 1), gColor::green});
    // The creator's bubble is 312 wide and the others 232; the text is fitted into 22 less, so 290
    // and 210.
    const float width = isCreators() ? labelWidth + 80 : labelWidth;
    const auto bubble = gUI::createPlate(
        {.parent = labels, .name = "earned", .kind = gUI::PlateKind::pill, .width = width, .height = 40, .y = bubbleY});
    ui::newText({.parent = bubble, .texts = runs, .size = 19, .fitWidth = width - 22});
    animations::upDownAction(bubble);
}

void Desk::addNamePlate()
{
    // Blue marks the player himself at any desk, and members found in memberData at ordinary desks
    // only. Another player at the creator's desk keeps the white name even if he is a member.
    const bool isFriend = sitter->isPlayer() || (!isCreators() && userModel().memberData.contains(sitter->userID));
    const auto plate = gUI::createPlate({.parent = labels, .width = labelWidth - 8, .height = 66, .y = namePlateY});
    const float room = plate->inner(10).width();
    ui::newText({.parent = plate,
                 .text = player::getOfficeName(sitter->look.officeLV),
                 .size = 17,
                 .color = gColor::muted,
                 .fitWidth = room,
                 .y = -14});
    ui::newText({.parent = plate,
                 .name = "nickName",
                 .text = sitter->nickName,
                 .color = isFriend ? gColor::blue1 : gColor::lightWhite,
                 .fitWidth = room,
                 .y = 12});
}

void Desk::offerSeat(Callback<> onTap)
{
    const auto arrow = newImage(labels, gUI::mark::pointer, 0, -50);
    animations::upDownAction(arrow);
    // The tap is taken by an invisible area much larger than the arrow, so touching the desk
    // itself works too. A pressed scale of 1 keeps it from shrinking under the finger.
    gFunc::setTap(newTouchArea(labels, Rect::around({0, 30}, {labelWidth, 250})), std::move(onTap),
                  {.name = "sit", .pressedScale = 1});
}

// `name` serves both as the button's name and as its picture's file name, so a new offer needs a
// picture called the same. Offers share one position, and two at once would cover each other.
void Desk::offer(const std::string& name, std::string text, Callback<> onTap)
{
    const auto holder = newGroup(labels, buttonAt.x, buttonAt.y);
    gUI::createIconButton({.parent = holder,
                           .name = name,
                           .text = std::move(text),
                           .path = fmt::format("assets/image/academy/{}.png", name),
                           .width = 76,
                           .onRelease = std::move(onTap)});
    // The holder is animated, not the button, so the pulse doesn't interfere with the button's own
    // scale.
    animations::breathingScale(holder, {.hideScale = 0.9f});
}

// Needs a sitter, whose protectedUntil ends the countdown. What to do on expiry is left to the
// caller; nothing here removes the shield.
void Desk::showProtection(Callback<> onExpired)
{
    gUI::newSkeletonRole({.parent = figure, .skeletonName = "baohu", .y = -50, .scale = 1.25f})->setName("shield");
    const auto plate = gUI::createPlate(
        {.parent = labels, .kind = gUI::PlateKind::pill, .width = labelWidth, .height = 36, .y = protectionY});
    const auto time = ui::newText({.parent = plate, .size = 18, .color = gColor::green, .fitWidth = labelWidth - 22});
    gFunc::displayCountdown({.txtObj = time,
                             .endsAt = sitter->protectedUntil,
                             .prefix = "Время защиты: ",
                             .onComplete = std::move(onExpired)});
}

void Desk::playSeating(Callback<> onComplete)
{
    // Takes away the arrow or the buttons offered until now. `figure` isn't emptied here, so a
    // former sitter must be gone already, as he is after kickAnimation.
    labels->removeChildren();
    sitter = AcademySeatRow::own();
    showSitter();
    // Both groups start invisible and fade in together between 300 and 600 ms.
    for (const auto& part : {figure, labels}) {
        part->setAlpha(0);
        part->tween({.alpha = 1, .time = 300, .delay = 300});
    }
    const auto tip = newImage(this, "assets/image/academy/seated.png");
    tip->setAlpha(0);
    // The three tweens run side by side and only their delays put them in order: the tip appears
    // within 100 ms, rises until 1000 and fades until 1900. The last one alone carries onComplete,
    // so the caller goes on when the tip has vanished.
    tip->tween({.alpha = 1, .time = 100});
    tip->tween({.y = -200, .time = 900, .delay = 100});
    tip->tween({.alpha = 0, .time = 900, .delay = 1000, .onComplete = std::move(onComplete)});
}

// The shoe appears after 300 ms and is removed 700 ms later, when the sitter starts his flight of
// 600 ms, so onComplete comes at about 1600 ms. The callback is copied from one step to the next
// because this call returns at once.
void Desk::playThrowingOut(Callback<> onComplete)
{
    after(300, [=, this] {
        const auto shoe = gUI::newSkeletonRole({.parent = this, .skeletonName = "throwShoe", .y = -110});
        gMusic().playEffect("drop");
        after(700, [=, this] {
            shoe.remove();
            kickAnimation(onComplete);
        });
    });
}

void Desk::kickAnimation(Callback<> onComplete)
{
    // An empty desk has nobody to throw, but the callback still has to run or the caller's
    // sequence would stop here.
    if (!sitter)
        return onComplete();
    figure->removeChildren();
    labels->removeChildren();
    // Raises the whole desk among its neighbours so that the flying figure passes over them.
    toFront();
    // A fresh body is put on the desk itself, because `figure` lies behind the desk's picture.
    // `sitter` stays set afterwards; playSeating is what replaces it.
    const auto flier = figures::createBody(this, sitter->look);
    flier->setScale(figureScale);
    // The target is chosen on the stage, 300 beyond its left edge, and converted because tweens
    // move in the desk's own coordinates. Desk 2 throws towards the height 300, desk 3 towards
    // 450.
    const Point away = stageToLocal({-300, 150 * static_cast<float>(number)});
    flier->tween({.x = away.x, .y = away.y, .scale = 0.6f, .rotation = -360, .time = 600, .onComplete = onComplete});
}

} // namespace academy
