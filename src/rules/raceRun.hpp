// One run of the horse race as a simulation without a display, in fixed steps of a sixtieth of a second. The race's
// layer feeds it the swipes and the item taps and draws what it says; a journey and a test get the same run.
//
// Units are those of the stage (750 wide). The stone is a circle rolling left along y = 1000; the horse is hit by the
// square over its body, which a jump lifts and lowers. A step moves the track and the stone, then tests the overlap,
// then counts the second that falls on it.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace race {

inline constexpr int stepsPerSecond = 60;
inline constexpr double stepMillis = 1000.0 / stepsPerSecond;

inline constexpr double stoneRadius = 45;
inline constexpr double stoneY = 1000;
/// Where a stone waits, right of the stage, until its second comes.
inline constexpr double stoneStartX = 900;
/// A stone whose centre has passed this (its right edge 100 left of the stage) is done.
inline constexpr double stoneGoneX = -100 - 2 * stoneRadius;

inline constexpr double horseX = 160;
inline constexpr double horseHalf = 45;
inline constexpr double horseRestY = 920;
inline constexpr double horseTopY = 750;
inline constexpr double riseMillis = 600;
inline constexpr double fallMillis = 300;
/// From a jump's start until the next one may start.
inline constexpr double jumpLockMillis = 1000;

/// The scroll step, in units a step, before any item.
inline constexpr double baseScroll = 8;
inline constexpr int hitStopSteps = stepsPerSecond;
/// After the last second the swipe still works this long.
inline constexpr int tailSteps = 78;

/// Whether a stone centred at `stoneX` overlaps the horse's square centred at `horseY`.
bool isTouching(double stoneX, double horseY);
/// The height of the horse's square, `elapsed` milliseconds after a jump began.
double jumpHeight(double elapsed);

/// One of the four speed items, as the table `rideProp` lists them.
struct RaceItem {
    int propID = 0;
    /// Metres a second.
    double speed = 0;
    int validSecond = 0;
    int cd = 0;
    /// Units a step that the track scrolls faster while it works.
    double scroll = 0;
    /// How many the player may use in this run.
    int count = 0;
};

/// The scroll steps of the items, by their position in the table.
inline constexpr std::array<double, 4> itemScrolls{1, 1.5, 2, 3};

struct RaceSetup {
    /// Seconds.
    int length = 60;
    /// Metres lost at each hit.
    int penalty = 0;
    double initialSpeed = 0;
    /// The seconds, from the start, at which a stone sets off.
    std::vector<int> barrierShowTime;
    std::vector<RaceItem> items;
    /// A practice run: every item can be used again and again, and none is spent.
    bool isPractice = false;
};

/// What a step brought about, for the layer's sounds and animations.
struct StepEvents {
    bool isTick = false;
    bool isHit = false;
    bool isStoneDone = false;
    bool isHitStopOver = false;
    /// Items whose effect or cool-down ended in this step, by position.
    std::vector<int> effectsEnded;
    std::vector<int> cooldownsEnded;
    bool isEnd = false;
    /// The tail after the last second is over: nothing moves or answers any more.
    bool isTailOver = false;
};

/// Flags of the stones in the result: as in `tCrashRock`.
enum class StoneFate { hit = 1, dodged = 2 };

class RaceRun {
public:
    explicit RaceRun(RaceSetup setup);

    StepEvents step();
    /// A swipe upwards; false when no jump could start.
    bool swipe();
    /// A tap on the item at `position`; false when it did nothing.
    bool useItem(int position);

    int stepsDone() const { return steps; }
    int horseNowTime() const { return setup.length - nowGameTime; }
    double topTitleScore() const { return metres; }
    double presentSpeed() const { return setup.initialSpeed + itemSpeed; }
    double initialSpeed() const { return setup.initialSpeed; }
    double proEmploySpeed() const { return itemSpeed; }
    double changeMoveSpeed() const { return scrollStep; }
    /// How far the track has scrolled, in units.
    double trackScrolled() const { return scrolled; }
    double stoneX() const { return stone; }
    bool isShowStone() const { return isStoneShown; }
    double horseY() const;
    bool isJumping() const
    {
        return jumpStart.has_value() && (steps - *jumpStart) * stepMillis < riseMillis + fallMillis;
    }
    /// Within a second of a jump's start, when no other may start.
    bool isJumpLocked() const { return jumpStart.has_value() && (steps - *jumpStart) * stepMillis < jumpLockMillis; }
    /// Whether the last hit found the horse in the air.
    bool wasHitInAir() const { return isHitInAir; }
    bool isInHitStop() const { return hitStopEnds > steps; }
    bool isOver() const { return nowGameTime >= setup.length; }
    bool isTailOver() const { return isOver() && steps >= endStep + tailSteps; }

    int itemCount(int position) const { return counts[position]; }
    int itemUses(int position) const { return uses[position]; }
    /// Whole seconds left of the item's latest effect and of its cool-down, as its badges show them; 0 when none.
    int effectSecondsLeft(int position) const;
    int cooldownSecondsLeft(int position) const;
    const RaceSetup& options() const { return setup; }
    /// One per stone that has set off, in order.
    const std::vector<StoneFate>& fates() const { return stoneFates; }

private:
    struct Effect {
        int position = 0;
        int endsAt = 0;
    };

    void tick(StepEvents& events);
    void endEffects(StepEvents& events);

    RaceSetup setup;
    int steps = 0;
    int nowGameTime = 0;
    int endStep = 0;
    double metres = 0;
    double itemSpeed = 0;
    double scrollStep = baseScroll;
    double scrolled = 0;

    double stone = stoneStartX;
    bool isStoneShown = false;
    bool isLatched = false;
    int stoneNumber = 0;
    std::vector<StoneFate> stoneFates;
    int hitStopEnds = 0;
    bool isHitInAir = false;

    std::optional<int> jumpStart;

    std::vector<int> counts;
    std::vector<int> uses;
    std::vector<int> cooldownEnds;
    std::vector<Effect> effects;
};

} // namespace race
