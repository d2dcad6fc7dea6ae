/*
 * Plays one blow as a group that holds the player from its construction until the damage number
 * has risen. The attack animation reports the hit, and a check on each frame reports the loss of
 * either figure; both lead to the same landing, which takes effect once. The landing tells the
 * caller, shows the hit and starts the number, whose end closes the blow.
 */
#include "gamelib/figures/fightAnimation.hpp"

#include "gamelib/figures/effects.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "ui/animations.hpp"
#include "ui/gColor.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

// The number climbs from 300 to 100, as y grows downwards.
constexpr float damageFromY = 300;
constexpr float damageToY = 100;
constexpr Millis riseTime = 1000;

class Blow : public Group {
public:
    explicit Blow(FightAnimationOptions given) : options(std::move(given))
    {
        setName("blow");
        animations::fightAminitions({.myObj = options.myObj,
                                     .enemyObj = options.enemyObj,
                                     .iViewID = options.iViewID,
                                     .isJump = options.isJump,
                                     .onHurt = whileShown([this] { land(); })});
        // The attack ends with its figures, so a screen that redraws them must not leave the player held.
        eachFrame([this] {
            if (!options.myObj || !options.enemyObj)
                land();
        });
    }

private:
    void land()
    {
        // The flag is set before `onHurt` is called, so neither the frame check nor a nested call
        // can land the blow twice.
        if (std::exchange(hasLanded, true))
            return;
        tryCall(options.onHurt);
        // `onHurt` is the caller's code and may have removed this group.
        if (!isAlive())
            return;
        gMusic().playEffect("raidHit");
        if (const auto target = options.enemyObj) {
            // The target lives in another group, so its place goes through stage coordinates.
            // Without a target the flash is skipped, but the number still rises and `onEnded`
            // still follows.
            const Point at = stageToLocal(target->localToStage());
            createEffectSprite({.parent = this, .name = "bong1", .x = at.x, .y = at.y})
                ->setScale(target->xScale(), target->yScale());
            target->setTint(gColor::white);
        }
        createNumImg({.parent = this,
                      .name = "damage",
                      .text = (options.hurtValue < 0 ? "" : "-") + numlib::grouped(options.hurtValue),
                      .imgType = digits::damage,
                      .x = stageCenter.x,
                      .y = damageFromY,
                      .anchor = anchor::top})
            ->tween({.y = damageToY, .time = riseTime, .easing = easing::outQuad, .onComplete = [this] {
                         // The shield goes before the callback, so that `onEnded` finds the player
                         // free.
                         shield.release();
                         removeSelf();
                         tryCall(options.onEnded);
                     }});
    }

    FightAnimationOptions options;
    // A member, so it is in place before the constructor's body starts the attack.
    Guard shield = ui::touchShield("a blow");
    bool hasLanded = false;
};

} // namespace

Handle<Group> createFightAnimation(const FightAnimationOptions& options)
{
    return options.parent->add<Blow>(options);
}

} // namespace gUI
