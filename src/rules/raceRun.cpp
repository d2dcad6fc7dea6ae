/*
 * Advances a race one fixed step at a time and reports what each step caused. The step counter is
 * the only clock: jumps, hit stops, effects and cool-downs are stored as step numbers and compared
 * with it. Swipes and item taps arrive between steps and change state that the next step reads.
 * After the last second only jumps, effects and cool-downs run on, until the tail ends.
 */
#include "rules/raceRun.hpp"

#include <algorithm>
#include <cmath>

namespace race {

bool isTouching(double stoneX, double horseY)
{
    // The point of the square nearest to the stone's centre decides. At rest the square's bottom
    // is at 965, 35 above the centre, so the two can touch; with horseY at 910 the gap is exactly
    // 45 and the stone passes.
    const double nearestX = std::clamp(stoneX, horseX - horseHalf, horseX + horseHalf);
    const double nearestY = std::clamp(stoneY, horseY - horseHalf, horseY + horseHalf);
    const double dx = stoneX - nearestX, dy = stoneY - nearestY;
    return dx * dx + dy * dy < stoneRadius * stoneRadius;
}

double jumpHeight(double elapsed)
{
    // Y grows downwards, so rising subtracts. The square passes 835, half the lift, at 300 ms
    // going up and at 750 ms coming down.
    const double lift = horseRestY - horseTopY;
    if (elapsed < riseMillis)
        return horseRestY - lift * elapsed / riseMillis;
    if (elapsed < riseMillis + fallMillis)
        return horseTopY + lift * (elapsed - riseMillis) / fallMillis;
    return horseRestY;
}

RaceRun::RaceRun(RaceSetup setup) : setup(std::move(setup))
{
    // The parameter has been moved from and hides the member, hence this->setup.
    for (const RaceItem& item : this->setup.items)
        counts.push_back(this->setup.isPractice ? 99 : item.count);
    uses.assign(counts.size(), 0);
    cooldownEnds.assign(counts.size(), 0);
}

StepEvents RaceRun::step()
{
    StepEvents events;
    if (isTailOver())
        return events;
    ++steps;
    // A hit stop freezes the track and the stone but not the clock, so seconds still tick below.
    if (!isOver() && !isInHitStop()) {
        scrolled += scrollStep;
        if (isStoneShown)
            stone -= scrollStep;
        // At 8 units a step, a stone starting at 900 needs 137 steps to pass -190.
        if (stone < stoneGoneX) {
            isStoneShown = false;
            isLatched = false;
            stone = stoneStartX;
            events.isStoneDone = true;
        }
        if (isStoneShown && !isLatched && isTouching(stone, horseY())) {
            // The latch lets one stone cost one penalty although it overlaps the horse for many
            // steps; it opens when the stone is gone.
            isLatched = true;
            isHitInAir = isJumping();
            hitStopEnds = steps + hitStopSteps;
            metres -= setup.penalty;
            stoneFates[stoneNumber - 1] = StoneFate::hit;
            events.isHit = true;
        }
    }
    if (steps == hitStopEnds)
        events.isHitStopOver = true;
    // An effect's last second still counts.
    if (!isOver() && steps % stepsPerSecond == 0)
        tick(events);
    endEffects(events);
    if (isTailOver())
        events.isTailOver = true;
    return events;
}

void RaceRun::tick(StepEvents& events)
{
    events.isTick = true;
    ++nowGameTime;
    // Rounded up every second, so at speed 10.5 the run stands at 11 and then at 22.
    metres = std::ceil(metres + presentSpeed());
    if (std::ranges::count(setup.barrierShowTime, nowGameTime) > 0) {
        // A second that comes while the stone still rolls only numbers it anew.
        isStoneShown = true;
        ++stoneNumber;
        stoneFates.push_back(StoneFate::dodged);
    }
    if (isOver()) {
        // Set in the very step that makes isOver true; with the old 0, isTailOver would be true at
        // once.
        endStep = steps;
        events.isEnd = true;
    }
}

void RaceRun::endEffects(StepEvents& events)
{
    for (auto effect = effects.begin(); effect != effects.end();) {
        // An exact match works because this runs once for each step counted.
        if (effect->endsAt != steps) {
            ++effect;
            continue;
        }
        const RaceItem& item = setup.items[effect->position];
        scrollStep -= item.scroll;
        itemSpeed = std::max(itemSpeed - item.speed, 0.0);
        events.effectsEnded.push_back(effect->position);
        effect = effects.erase(effect);
    }
    for (int position = 0; position < std::ssize(cooldownEnds); ++position)
        if (cooldownEnds[position] == steps)
            events.cooldownsEnded.push_back(position);
}

bool RaceRun::swipe()
{
    if (isTailOver() || isJumpLocked())
        return false;
    jumpStart = steps;
    return true;
}

bool RaceRun::useItem(int position)
{
    if (position < 0 || position >= std::ssize(counts) || counts[position] <= 0 || cooldownEnds[position] > steps ||
        isTailOver())
        return false;
    const RaceItem& item = setup.items[position];
    itemSpeed += item.speed;
    scrollStep += item.scroll;
    // Three valid seconds from step 120 end at step 300 and cover the ticks at 180, 240 and 300;
    // the last one counts because tick runs before endEffects.
    effects.push_back({position, steps + item.validSecond * stepsPerSecond});
    cooldownEnds[position] = steps + item.cd * stepsPerSecond;
    ++uses[position];
    if (!setup.isPractice)
        --counts[position];
    return true;
}

double RaceRun::horseY() const
{
    return jumpStart ? jumpHeight((steps - *jumpStart) * stepMillis) : horseRestY;
}

int RaceRun::effectSecondsLeft(int position) const
{
    int latest = 0;
    for (const Effect& effect : effects)
        if (effect.position == position)
            latest = std::max(latest, effect.endsAt - steps);
    // Rounds up to whole seconds: 61 steps show 2, 60 show 1 and 0 show 0.
    return (latest + stepsPerSecond - 1) / stepsPerSecond;
}

int RaceRun::cooldownSecondsLeft(int position) const
{
    // A cool-down already past is negative, so it is raised to 0 before rounding. The position
    // must be that of an item in the setup.
    return (std::max(cooldownEnds[position] - steps, 0) + stepsPerSecond - 1) / stepsPerSecond;
}

} // namespace race
