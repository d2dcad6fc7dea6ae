/*
 * Plays the use of an event item over its parent view and shows what the use has won.
 * playUseAnimation() starts two things at once: the flight of the slot, whose arrival makes the
 * target flinch, releases the damage number and calls onArrival, and the item's effect, chosen by
 * kind. The effect's last step or a tap on the blocker calls one shared end, which removes the
 * effects and runs onEnd once. The result popup is separate: the caller opens it, usually from
 * onEnd.
 */
#include "scene/active/multiActive/useAnimation.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/effects/emitter.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace multiActive {
namespace {

constexpr int resultLevel = 11;
constexpr float slotRise = 300;
constexpr float jump = 50;
constexpr float damageRise = 300;
constexpr float rainFall = 1000;
constexpr int rainLeft = 1, rainRight = 700;
constexpr float rainTop = -60;
constexpr Millis rainFadeStep = 20, rainFallTime = 500, rainFadeOut = 200, rainFadeOutDelay = 300;
/// One copy in so many sounds as it appears.
constexpr int rainSoundEvery = 5;
// This equals the longest slotFlight, that of the rain. A longer flight with the same value here
// would let a tap end the run while the slot is still on its way to the target.
constexpr Millis tapFrom = 200;
constexpr Millis afterLast = 200;
constexpr Millis popHold = 200, flyTime = 500, flyFadeDelay = 200;
constexpr std::string_view resultTitle = "assets/image/multiActive/result.png";

/// What differs between the kinds before their effects.
struct Pace {
    Millis slotFlight;
    Millis jumpUp;
    Millis jumpBack;
    Millis damage;
};

// For the rain the slot arrives after 200 ms, the flinch ends at 400 and the number has faded at
// 1200. For the other kinds these moments are 50, 200 and 150 ms.
Pace paceOf(Animation kind)
{
    return kind == Animation::rain ? Pace{200, 100, 100, 1000} : Pace{50, 50, 100, 100};
}

// Starts its sound on opening and keeps the channel, so that closing can stop that very sound.
class UseResult : public Popup {
public:
    UseResult(Amount points, const Awards& rewards, Callback<> onClosed)
        : Popup({.level = resultLevel, .dim = 0.7f, .closesOnTap = true}), channel(gMusic().playEffect("up_bgm"))
    {
        setName("useResult");
        // The parameter hides the popup's member of the same name, hence the explicit this.
        this->onClosed = std::move(onClosed);
        const auto plate =
            gUI::createPlate({.parent = panel, .kind = gUI::PlateKind::panel, .width = 620, .height = 440});
        particleDesigner::newEmitter(panel, "assets/particle/3.json", 0, -210);
        newImage(panel, resultTitle, 0, -210);
        // A use that brought no points gets no points line; the rewards are drawn either way.
        // Rating points and shop coins show the same amount.
        if (points > 0)
            ui::newStrokeText({.parent = plate,
                               .name = "points",
                               .text = fmt::format("Баллы рейтинга +{}\nМонеты лавки +{}", numlib::grouped(points),
                                                   numlib::grouped(points)),
                               .size = 26,
                               .color = gColor::golden,
                               .y = -110});
        gUI::createAwardGrid(
            {.parent = plate, .awards = rewards, .columns = 4, .opensDetail = false, .size = 100, .gap = 20, .y = 60});
    }

    void dismiss() override
    {
        // The exchange forgets the channel as it stops it, so a repeated dismissal does not stop
        // the same number again after another sound may have taken it.
        gMusic().stopChannel(std::exchange(channel, 0));
        close();
    }

private:
    int channel = 0;
};

} // namespace

// Creates the copies at once and staggers them by time. Copy 1 fades in over 20 ms, falls from y
// -60 to 940 between 20 and 520 ms and fades out from 320 to 520; copy 100 begins its fall at 2000
// ms. onFirstLanded therefore comes while most copies have yet to fall.
void rainEffect(Handle<Group> parent, const std::string& effectPath, Callback<> onFirstLanded)
{
    for (int copy = 1; copy <= rainCopies; ++copy) {
        const auto x = static_cast<float>(gRandom().between(rainLeft, rainRight));
        const auto drop = newImage(parent, effectPath, x, rainTop);
        drop->setAlpha(0);
        const Millis shown = rainFadeStep * copy;
        // Copies 1, 6, 11 and so on up to 96 sound, which makes 20 sounds for 100 copies.
        const bool sounds = copy % rainSoundEvery == 1;
        drop->tween({.alpha = 1, .time = shown, .onComplete = [sounds] {
                         if (sounds)
                             gMusic().playEffect("rain");
                     }});
        drop->tween({.y = rainTop + rainFall,
                     .time = rainFallTime,
                     .delay = shown,
                     .onComplete = copy == 1 ? onFirstLanded : Callback<>()});
        drop->tween({.alpha = 0, .time = rainFadeOut, .delay = shown + rainFadeOutDelay});
    }
}

void playUseAnimation(UseAnimationOptions options)
{
    const Pace pace = paceOf(options.kind);
    const auto effects = newGroup(options.parent);
    effects->setName("useEffect");
    // Puts the group's origin at the corner of the stage wherever the parent lies, so the blocker
    // covers the whole stage and the effects can use stage coordinates.
    effects->setPosition(options.parent->stageToLocal({}));
    gUI::holdBack(effects);
    const auto blocker = newRect(effects, {0, 0, stageSize.width, stageSize.height}, Color::rgb(0).withAlpha(0.01f));
    blocker->setName("blocker");

    // end is copied into the tap handler and into the effect's callbacks. The flag is shared by
    // these copies, so whichever comes second, tap or timer, does nothing.
    auto hasEnded = std::make_shared<bool>(false);
    const auto end = [effects, hasEnded, onEnd = options.onEnd] {
        if (std::exchange(*hasEnded, true))
            return;
        // The effects go first, so that onEnd, which may open a popup, finds neither them nor the
        // blocker in the way.
        effects.remove();
        tryCall(onEnd);
    };
    const auto startedAt = std::make_shared<bool>(false);
    effects->after(tapFrom, [startedAt] { *startedAt = true; });
    // Taps in the first 200 ms are taken but ignored, so a hurried second tap on the button does
    // not skip the animation.
    blocker->onTap([end, startedAt](Point) {
        if (*startedAt)
            end();
        return true;
    });

    gMusic().playEffect("drop");
    const Handle<Group> slot = options.slot;
    const Handle<Group> target = options.target;
    // Measured before the flinch, so the number rises from where the target stood. Without a
    // target it starts at the middle of the stage's width, at y 480.
    const Point damageAt = target ? effects->stageToLocal(target->localToStage()) : Point{stageCenter.x, 480};
    slot->tween({.y = slot->y() - slotRise, .time = pace.slotFlight, .onComplete = [=] {
                     slot->setVisible(false);
                     if (target) {
                         target->tween({.y = target->y() - jump, .time = pace.jumpUp});
                         // Both goals are computed on arrival, before the jump has moved the
                         // target. From y 0 it goes to -50 and then returns to 0, the second tween
                         // waiting for the first.
                         target->tween({.y = target->y(), .time = pace.jumpBack, .delay = pace.jumpUp});
                     }
                     const auto damage =
                         gUI::createNumImg({.parent = effects,
                                            .name = "damage",
                                            .text = std::string(numlib::minusSign) + numlib::grouped(options.points),
                                            .imgType = gUI::digits::damage,
                                            .x = damageAt.x,
                                            .y = damageAt.y});
                     damage->tween({.y = damageAt.y - damageRise, .alpha = 0, .time = pace.damage});
                     // Called after the slot is hidden, so the caller can change its contents
                     // unseen.
                     tryCall(options.onArrival);
                 }});

    const Point middle{stageCenter.x, stageCenter.y};
    // Runs alongside the slot's flight, not after it. Counted from the start, the end comes after
    // about 720 ms for the rain (520 + 200), 400 for the pop and 700 for the fly.
    switch (options.kind) {
    case Animation::rain:
        rainEffect(effects, options.effectPath, [effects, end] { effects->after(afterLast, end); });
        break;
    case Animation::pop: {
        const auto copy = newImage(effects, options.effectPath, middle.x, middle.y);
        gMusic().playEffect("findBeauty");
        animations::popIn(copy);
        effects->after(popHold, [copy, effects, end] {
            animations::popOut(copy);
            effects->after(afterLast, end);
        });
        break;
    }
    case Animation::fly: {
        const auto copy = newImage(effects, options.effectPath, middle.x, middle.y);
        animations::popIn(copy);
        effects->after(popHold, [copy, end] {
            gMusic().playEffect("flyup");
            copy->tween({.y = -copy->height(), .time = flyTime});
            // The fade lasts 500 - 200 = 300 ms after a wait of 200, so it finishes together with
            // the move and can carry the end for both.
            copy->tween({.alpha = 0, .time = flyTime - flyFadeDelay, .delay = flyFadeDelay, .onComplete = end});
        });
        break;
    }
    }
}

void openUseResult(Amount points, const Awards& rewards, Callback<> onClosed)
{
    openPopup<UseResult>(points, rewards, std::move(onClosed));
}

} // namespace multiActive
