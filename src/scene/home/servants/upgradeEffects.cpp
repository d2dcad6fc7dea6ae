/*
 * Plays short effects for a raised level and for a book's success or failure, by adding images,
 * sprites and emitters to the parent that the caller gives. The functions return at once and keep
 * no state; the motion runs on in tweens and timers, whose last step removes the image or emitter.
 */
#include "scene/home/servants/upgradeEffects.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "gamelib/figures/effects.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "ui/gMusic.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

// The rise and both fades are started together. The fade out waits until 500, past the end of the
// fade in at 300, so the two don't pull at alpha at once. Its end removes the image.
void floatBook(Handle<Group> parent, Point place, Attribute specialty)
{
    gMusic().playEffect("bookLvUp");
    const auto image = newImage(parent, fmt::format("assets/image/servant/bookUp/{}.png", static_cast<int>(specialty)),
                                place.x, place.y);
    image->setAlpha(0);
    image->tween({.alpha = 1, .time = 300});
    image->tween({.y = place.y - 200, .time = 1500});
    image->tween({.alpha = 0, .delay = 500, .onComplete = [image] { image.remove(); }});
}

} // namespace

void playLevelSign(Handle<Group> parent, Point place, float rise)
{
    // With y growing downwards, a place at 300 and a rise of 50 take the sign from 350 to 300,
    // then on to 250 as it fades.
    const auto sign = newImage(parent, "assets/image/tip/tip190.png", place.x, place.y + rise);
    sign->setScale(0.7f);
    sign->setAlpha(0.2f);
    sign->tween({.y = place.y, .alpha = 1, .delay = 100, .onComplete = [=] {
                     sign->tween({.y = place.y - rise, .alpha = 0, .onComplete = [sign] { sign.remove(); }});
                     // The sparks have a timer of their own, as the sign may be gone before them.
                     const auto sparks =
                         particleDesigner::newEmitter(parent, "assets/particle/1.json", place.x, place.y);
                     sparks->after(1000, [sparks] { sparks.remove(); });
                 }});
}

Millis playBookSuccess(Handle<Group> parent, Point place, const BookRow& book, std::string_view lit)
{
    const auto light = gUI::createEffectSprite(
        {.parent = parent, .name = "light_down", .x = place.x, .y = place.y, .time = 900, .loop = 2});
    light->setScale(3);
    light->liesOver = std::string(lit);
    gUI::createEffectSprite({.parent = parent, .name = "up", .x = place.x, .y = place.y, .time = 1500})
        ->tween({.y = place.y - 100, .time = 1500});
    // A book of 3 stars sends up images at 0, 300 and 600, and the wait returned is 1900. With no
    // stars none is sent, and the wait is 1300. The specialty is copied because the timers fire
    // after the reference to the book may have ended.
    for (int star = 0; star < book.star; ++star)
        parent->after(300 * star, [=, specialty = book.specialtyID] { floatBook(parent, place, specialty); });
    return 1300 + 200 * book.star;
}

void playBookFailure(Handle<Group> parent, Point place)
{
    gMusic().playEffect("up_fail");
    const auto sign = newImage(parent, "assets/image/servants/failure.png", place.x, place.y);
    sign->setName("failure");
    sign->tween({.y = place.y - 100, .time = 1500});
    sign->tween({.alpha = 0, .delay = 1000, .onComplete = [sign] { sign.remove(); }});
}

} // namespace servants
