/*
 * Acts out a fight whose winner the caller names: two formations of sprites close in and strike
 * until one side is down, the time limit passes or skip() is called. The constructor sets up the
 * armies; showAnimations then starts a chain of ticks, each of which moves one side. Advance
 * passes each fighter that is free to act to step, which ends in a strike or a stride, and finish
 * plays the end poses before the callback runs. Army::fighters owns the figures for the whole
 * battle, while the lanes only point to those still alive and so serve as the lists of movers and
 * targets.
 */
#include "gamelib/battle/soldierBattle.hpp"

#include "engine/mathlib.hpp"
#include "gamelib/figures/effects.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "ui/layout.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace battle {
namespace {

// Where the front figure of lane 0 stands. Lanes are laid out along laneStep and later columns
// stand further back, away from the enemy.
constexpr Point leftStart{-330, 110};
constexpr Point rightStart{70, -150};
constexpr Point laneStep{40, 20};
constexpr Point columnStep{40, -20};
constexpr float reach = 50;
constexpr double immortalShare = 0.05;
constexpr int strikeSounds = 7;
constexpr int walkFrames = 8;

constexpr Millis tickTime = 33;
// Shorter than the 66 ms between two turns of the same side, so a stride can end before the next
// one begins.
constexpr Millis strideTime = 60;
constexpr Millis strikeTime = 500;
constexpr Millis fadeTime = 1000;
constexpr Millis dinDelay = 1000;
constexpr Millis cheerDelay = 500;
constexpr Millis cheerTime = 800;

Side opposite(Side side)
{
    return side == Side::left ? Side::right : Side::left;
}

} // namespace

// The columns of the table follow the order of Action, and the rows are front and back view, so a
// new action needs its place in both rows.
void SoldierBattle::Fighter::pose(Action newAction)
{
    static constexpr std::string_view sequences[2][4] = {{"f_walk", "f_fight", "f_dead", "f_victory"},
                                                         {"b_walk", "b_fight", "b_dead", "b_victory"}};
    action = newAction;
    sprite->setSequence(sequences[showsBack ? 1 : 0][static_cast<std::size_t>(action)]);
}

SoldierBattle::SoldierBattle(SoldierBattleOptions given) : options(std::move(given))
{
    formUp(Side::right, options.figures.rFigure);
    formUp(Side::left, options.figures.lFigure);
    sortByDepth();
}

// Deals the figures out over the lanes in turn, then begins the next column. With eight lanes the
// player's figure 10 gets lane 2, column 1 and stands at (-330, 110) + (80, 40) + (-40, 20) =
// (-290, 170).
void SoldierBattle::formUp(Side side, const std::vector<int>& kinds)
{
    const bool isPlayer = side == Side::left;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::size_t lane = i % laneCount;
        const std::size_t column = i / laneCount;
        const Point at = (isPlayer ? leftStart : rightStart) + laneStep * static_cast<float>(lane) +
                         columnStep * (static_cast<float>(column) * (isPlayer ? -1.f : 1.f));
        const auto sheet = fmt::format("{}{}", isPlayer ? "soldier" : "enemy", kinds[i]);
        // The reference outlives this loop: a deque does not move its elements when it grows at
        // the end. The lanes, the sprite's callback and the timer in strike() all rely on that,
        // which a vector would break.
        Fighter& fighter = army(side).fighters.emplace_back(
            Fighter{.sprite = gUI::createRole(this, sheet, at.x, at.y),
                    .showsBack = isPlayer,
                    .speed = static_cast<float>(gRandom().between(options.style.leastSpeed, options.style.mostSpeed))});
        fighter.sprite->setScale(sheet == "soldier3" ? 1.05f : 0.95f);
        // A finished strike goes back to the fight pose to wait for its next turn, and a fallen
        // figure fades out before its sprite is removed. Walking needs nothing here, since walk()
        // starts the sprite again when it has stopped; a victory pose is left as it ended.
        fighter.sprite->onEnded = [&fighter] {
            if (fighter.action == Action::fight)
                fighter.pose(Action::fight);
            else if (fighter.action == Action::dead)
                fighter.sprite->tween(
                    {.alpha = 0, .time = fadeTime, .onComplete = [&fighter] { fighter.sprite.remove(); }});
        };
        fighter.pose(Action::fight);
        army(side).lanes[lane].push_back(&fighter);
    }
}

void SoldierBattle::showAnimations(bool isWin, Callback<> whenComplete)
{
    // Set before the first tick, because strike() compares against it to tell whose losses count
    // as progress.
    winner = isWin ? Side::left : Side::right;
    onComplete = std::move(whenComplete);
    startedAt = scheduler().now();
    if (options.style.holdsPlayerThroughout)
        hold = ui::touchShield("soldier battle");

    gMusic().playEffect("start");
    dinStart = after(dinDelay, [this] { dinChannel = gMusic().playEffect("fight"); });
    auto& winners = army(winner).fighters;
    // Rounded up, so a winning side that has any figures gets at least one that cannot die and is
    // never wiped out: 24 figures give 1.2, hence 2 draws. The same figure may be drawn twice,
    // which leaves fewer immortals than draws. An empty army gives 0 and no draw is made.
    const auto immortals = static_cast<int>(std::ceil(static_cast<double>(winners.size()) * immortalShare));
    for (int i = 0; i < immortals; ++i)
        winners[gRandom().between(0, std::ssize(winners) - 1)].noDead = true;
    after(tickTime, [this] { tick(); });
}

// Counts by the flag that strike() clears at once, so a figure that has been hit but has not yet
// fallen is already left out.
int SoldierBattle::standing(Side side) const
{
    return static_cast<int>(std::ranges::count(armies[static_cast<std::size_t>(side)].fighters, true, &Fighter::alive));
}

void SoldierBattle::tick()
{
    // The exchange hands over the side whose turn it is and stores the other for the next tick, so
    // each side moves every second tick.
    advance(std::exchange(nextToMove, opposite(nextToMove)));
    sortByDepth();
    // Tested after the move, so a skip still lets one side act. When the battle ends here no
    // further tick is scheduled, and finish() runs once.
    if (isSkipAnimation || standing(Side::left) == 0 || standing(Side::right) == 0 ||
        scheduler().now() - startedAt > options.style.timeLimit)
        finish();
    else
        after(tickTime, [this] { tick(); });
}

// A figure in the middle of a strike is passed over until its sprite stops. The others face the
// enemies of their own lane; when that lane has none they change to the first lane that has, and
// when no enemy is left they stand in the fight pose.
void SoldierBattle::advance(Side side)
{
    auto& own = army(side).lanes;
    auto& theirs = army(opposite(side)).lanes;
    for (std::size_t lane = 0; lane < laneCount; ++lane)
        for (auto i = std::ssize(own[lane]) - 1; i >= 0; --i) {
            Fighter& fighter = *own[lane][i];
            if (fighter.isStriking())
                continue;
            if (!theirs[lane].empty()) {
                step(fighter, theirs[lane], opposite(side));
            } else if (const auto held = std::ranges::find(theirs, false, &Lane::empty); held != theirs.end()) {
                own[lane].erase(own[lane].begin() + i);
                own[held - theirs.begin()].push_back(&fighter);
            } else {
                fighter.pose(Action::fight);
            }
        }
}

// Only one side looks for targets in a tick, so no pair's distance is needed twice.
void SoldierBattle::step(Fighter& fighter, Lane& opponents, Side theirSide)
{
    const Point at = fighter.sprite->position();
    auto target = opponents.begin();
    float distance = std::numeric_limits<float>::max();
    for (auto opponent = opponents.begin(); opponent != opponents.end(); ++opponent)
        if (const float away = mathlib::pGetDistance((*opponent)->sprite->position(), at); away <= distance) {
            target = opponent;
            distance = away;
        }

    const Point way = (*target)->sprite->position() - at;
    // Y grows downwards. For a target 30 to the right and 60 below, the first rule compares 30
    // with 60 and shows the front, while the second takes 0 for the depth and shows the back.
    const bool showsBack = way.x > (options.style.countsDepthBelow ? way.y : std::min(way.y, 0.f));
    // Posed again only when the view changes, as doing it every turn would keep setting the
    // sequence of a figure that is walking.
    if (std::exchange(fighter.showsBack, showsBack) != showsBack)
        fighter.pose(fighter.action);
    if (distance < reach)
        strike(fighter, opponents, target, theirSide);
    else
        walk(fighter, way, distance);
}

// Decides the hit at once and shows it later: the victim leaves its lane now, so nobody else
// targets it and it makes no more moves, but it falls only when the striker's blow has had its
// half second.
void SoldierBattle::strike(Fighter& fighter, Lane& opponents, Lane::iterator target, Side theirSide)
{
    gMusic().playEffect(fmt::format("fight_effect{}", gRandom().between(1, strikeSounds)));
    fighter.pose(Action::fight);
    fighter.sprite->play();
    tryCall(options.onRoleDeadFunc, theirSide);

    // Refers to the fighter itself rather than to the lane's entry, so it stays valid after the
    // erase below and inside the timer.
    Fighter& victim = **target;
    if (victim.noDead)
        return;
    victim.alive = false;
    opponents.erase(target);
    after(strikeTime, [&victim] {
        victim.pose(Action::dead);
        victim.sprite->play();
    });
    // Needs the victim's flag cleared first, so that this fall is counted: with 15 of 20 losers
    // left the share is 1 - 15 / 20 = 0.25.
    if (theirSide != winner)
        tryCall(options.onProgress, 1 - standing(theirSide) / static_cast<double>(army(theirSide).fighters.size()));
}

void SoldierBattle::walk(Fighter& fighter, Point way, float distance)
{
    if (fighter.action != Action::walk) {
        fighter.pose(Action::walk);
        // So that they do not march in step.
        fighter.sprite->showFrame(static_cast<int>(gRandom().between(1, walkFrames)));
    }
    if (!fighter.sprite->isPlaying())
        fighter.sprite->play();
    // The way is as long as the distance, so this moves the figure by its speed: at speed 25 and
    // distance 100 it goes a quarter of the way. The distance is at least `reach` here, so it is
    // never zero, and strides of up to 29 in the two styles cannot pass the target.
    const Point to = fighter.sprite->position() + way * (fighter.speed / distance);
    fighter.stride.cancel();
    fighter.stride = fighter.sprite->tween({.x = to.x, .y = to.y, .time = strideTime});
}

// Figures lower on the screen are drawn over those above them, and at equal height the one further
// right is on top. The early return spares the reordering while nobody has overtaken anybody.
void SoldierBattle::sortByDepth()
{
    const auto depth = [](const auto& figure) { return std::pair(figure->y(), figure->x()); };
    if (std::ranges::is_sorted(children(), {}, depth))
        return;
    auto figures = childHandles();
    std::ranges::sort(figures, {}, depth);
    for (const auto& figure : figures)
        figure->toFront();
}

void SoldierBattle::finish()
{
    // Taken here for either style, and released just before the callback, so that the caller gets
    // a screen that accepts touches again.
    hold = ui::touchShield("end of a soldier battle");
    for (Army& side : armies)
        for (Fighter& fighter : side.fighters)
            if (fighter.action == Action::walk)
                fighter.pose(Action::fight);

    // The delay equals strikeTime, so the last one hit goes down as the survivors begin to cheer.
    after(cheerDelay, [this] {
        for (Fighter& fighter : army(winner).fighters)
            if (fighter.alive) {
                fighter.pose(Action::victory);
                fighter.sprite->timeScale = 0.5f;
                fighter.sprite->play();
            }
    });
    after(cheerDelay + cheerTime, [this] {
        dinStart.cancel();
        gMusic().stopChannel(dinChannel);
        hold.release();
        // The member is emptied before the call, so the callback cannot run a second time from it.
        tryCall(std::exchange(onComplete, nullptr));
    });
}

Handle<SoldierBattle> createSoldierBattle(const SoldierBattleOptions& options)
{
    const auto field = options.parent->add<SoldierBattle>(options);
    field->setName(options.name);
    // The constructor has already placed the figures, so the field has its full extent when it is
    // fitted and centred.
    field->shrinkToFit(options.area.size());
    layout::align(field, options.area, anchor::center);
    return field;
}

} // namespace battle
