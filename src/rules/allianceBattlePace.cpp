/*
 * Runs each row of the stream as one duel, moving both fighters through their statuses. A side
 * that reaches `preFight`, `preOver` or `afterOver` waits there, and the second to arrive carries
 * the duel on. Stage steps go on through callbacks that may fire at once or later, so values
 * needed afterwards are computed or copied before a step is started. A fighter who stays is put
 * back to `preFight` before the next row is fed, where he meets the newcomer.
 */
#include "rules/allianceBattlePace.hpp"

#include <algorithm>
#include <memory>

namespace allianceBattle {

// `plans` and `stage` are kept by reference and must outlive the pace.
BattlePace::BattlePace(std::vector<DuelRecord> stream, const PlanConfig& plans, FighterStage& stage, Listener listener,
                       Done onEnd)
    : rows(std::move(stream)), plans(plans), stage(stage), listener(std::move(listener)), onEnd(std::move(onEnd))
{
    fighters[0].side = Side::left;
    fighters[1].side = Side::right;
}

void BattlePace::start()
{
    next();
}

void BattlePace::next()
{
    // A skipped replay finishes a row inside its own feeding; the loop takes the next one instead of nesting.
    if (isFeeding) {
        isPending = true;
        return;
    }
    isFeeding = true;
    do {
        // Cleared before the row is taken, so that a request made while it plays is still seen by
        // the loop condition.
        isPending = false;
        if (cursor >= rows.size()) {
            isFeeding = false;
            isEnded = true;
            if (onEnd)
                onEnd();
            return;
        }
        // Advanced before the row plays, because `currentRow` and `rowDone` take the running row
        // to be `cursor - 1`.
        const std::size_t row = cursor++;
        if (rowHook)
            rowHook(row, [this, row] { takeRow(row); });
        else
            takeRow(row);
    } while (isPending);
    isFeeding = false;
}

void BattlePace::takeRow(std::size_t row)
{
    // Both snapshots are loaded before either side moves: with an instant stage, a newcomer facing
    // a fighter who stayed plays the whole duel inside his `setStatus`.
    const bool leftEnters = init(Side::left, rows[row][0]);
    const bool rightEnters = init(Side::right, rows[row][1]);
    if (leftEnters)
        setStatus(Side::left, FighterStatus::preEnter);
    if (rightEnters)
        setStatus(Side::right, FighterStatus::preEnter);
}

bool BattlePace::init(Side side, const Snapshot& snapshot)
{
    FighterState& fighter = of(side);
    bool enters = true;
    bool isAmbush = false;
    if (snapshot.userID == fighter.userID) {
        // The same user with another servant is an ambush; with the same servant he is the fighter
        // who stayed.
        isAmbush = snapshot.servantID != fighter.servantID;
        enters = isAmbush;
    }
    // The status outweighs the snapshot: only a side that has not yet entered or has finished
    // leaving may walk in, otherwise the two sides would never meet in `preFight`.
    const bool hasLeft = fighter.status == FighterStatus::preEnter || fighter.status == FighterStatus::afterOver;
    if (enters != hasLeft) {
        ++mismatches;
        enters = hasLeft;
    }
    // A fighter who stays keeps both values, so an ambush servant is still one in his second duel
    // and a streak counts on.
    if (enters) {
        fighter.isAmbush = isAmbush;
        fighter.comboNum = 0;
    }
    fighter.servantID = snapshot.servantID;
    fighter.plan = snapshot.plan;
    // The ambush servant's snapshots carry an empty bag; his figure goes on naming the ambush.
    if (fighter.isAmbush)
        fighter.plan.kind = static_cast<int>(BagKind::ambush);
    fighter.baseHealth = snapshot.baseHealth;
    fighter.health = fighter.healthAtStart = snapshot.health;
    fighter.fullHealth = snapshot.fullHealth;
    fighter.maxComboNum = fighter.bagKind() == BagKind::combo ? plans.of(fighter.plan.kind).winNum : defaultStreakCap;
    fighter.userID = snapshot.userID;
    fighter.nickName = snapshot.nickName;
    fighter.allianceLV = snapshot.allianceLV;
    fighter.positionID = snapshot.positionID;
    fighter.skinID = snapshot.skinID;
    return enters;
}

void BattlePace::setStatus(Side side, FighterStatus status)
{
    FighterState& fighter = of(side);
    const FighterState& opponent = of(other(side));
    fighter.status = status;
    switch (status) {
    case FighterStatus::preEnter: setStatus(side, FighterStatus::enter); return;
    case FighterStatus::enter:
        if (!fighter.isAmbush)
            listener(Phase::enter, side);
        stage.enter(side, [this, side] { setStatus(side, FighterStatus::preFight); });
        return;
    case FighterStatus::preFight:
        if (opponent.status == FighterStatus::preFight)
            decide(side);
        return;
    case FighterStatus::fight: {
        // Uses `healthAtStart`, since the opponent's `health` may already hold his clash result.
        // With 500 against 300 the sides keep 200 and 0; with equal health both keep 0.
        const Hp hpLeft = std::max<Hp>(fighter.healthAtStart - opponent.healthAtStart, 0);
        stage.clash(side, hpLeft, [this, side, hpLeft] {
            of(side).health = hpLeft;
            setStatus(side, FighterStatus::preOver);
        });
        return;
    }
    case FighterStatus::preOver:
        if (opponent.status == FighterStatus::preOver) {
            listener(Phase::preOver, side);
            setStatus(side, FighterStatus::over);
            setStatus(other(side), FighterStatus::over);
        }
        return;
    case FighterStatus::over:
        // Safe to overwrite only now, as both clashes have read the old value; what is left
        // becomes the start of his next duel.
        fighter.healthAtStart = fighter.health;
        listener(Phase::over, side);
        afterFight(side, [this, side] {
            FighterState& self = of(side);
            // At least one side of a clash is left with 0, so each duel sends somebody away and
            // the stream moves on.
            self.showNext = self.health <= 0 || self.bagKind() == BagKind::fire || self.comboNum >= self.maxComboNum;
            if (!self.showNext)
                stage.stay(side);
            setStatus(side, FighterStatus::afterOver);
        });
        return;
    case FighterStatus::afterOver:
        if (opponent.status == FighterStatus::afterOver)
            goOn(side);
        return;
    }
}

BagShow BattlePace::bagShowOf(const FighterState& fighter) const
{
    // The count rises only after the bags are shown, so it is 0 just before a fighter's first
    // duel.
    if (fighter.comboNum != 0)
        return BagShow::none;
    const BagKind kind = fighter.bagKind();
    // The member who carries the ambush bag shows nothing; the bubble belongs to the servant who
    // comes in through it.
    if (kind == BagKind::ambush && !fighter.isAmbush)
        return BagShow::none;
    if (fighter.isAmbush || kind == BagKind::combo)
        return BagShow::speech;
    if (kind == BagKind::none || fighter.plan.kind > bagKindCount)
        return BagShow::none;
    return BagShow::effect;
}

void BattlePace::decide(Side second)
{
    stage.showBag(Side::left, bagShowOf(of(Side::left)), [this, second] {
        stage.showBag(Side::right, bagShowOf(of(Side::right)), [this, second] {
            // Reported before the winner is marked, so the listener still reads the streak as it
            // was before this duel.
            listener(Phase::preFight, second);
            FighterState& left = of(Side::left);
            FighterState& right = of(Side::right);
            // Equal health counts as a win for the right side, although both are then left with 0
            // and leave.
            left.isWin = left.health > right.health;
            right.isWin = !left.isWin;
            ++(left.isWin ? left : right).comboNum;
            // The left side can get no further than `preOver` here, because the right one is still
            // in `preFight`; the second call lets the duel finish.
            setStatus(Side::left, FighterStatus::fight);
            setStatus(Side::right, FighterStatus::fight);
        });
    });
}

void BattlePace::afterFight(Side side, Done done)
{
    const FighterState& fighter = of(side);
    // A streak passes this number once. The health check matters when a later duel is lost: the
    // count stays the same, but the burst must not come again.
    if (fighter.bagKind() == BagKind::combo && fighter.comboNum == defaultStreakCap && fighter.health > 0)
        stage.comboBurst(side, std::move(done));
    else
        done();
}

void BattlePace::goOn(Side second)
{
    const Side first = other(second);
    // Read before any status changes, since a step may run on at once.
    const bool secondLeaves = of(second).showNext;
    const bool firstLeaves = of(first).showNext;
    if (!secondLeaves)
        setStatus(second, FighterStatus::preFight);
    if (!firstLeaves)
        setStatus(first, FighterStatus::preFight);

    const std::size_t row = currentRow();
    // When both leave, the next row waits for both exits, so that no new figure comes in before the old one is gone.
    auto exits = std::make_shared<int>(static_cast<int>(secondLeaves) + static_cast<int>(firstLeaves));
    const auto leave = [this, row, exits](Side side) {
        const FighterState& fighter = of(side);
        stage.exit(side, fighter.comboNum >= fighter.maxComboNum, [this, row, exits] {
            if (--*exits == 0)
                rowDone(row);
        });
    };
    if (secondLeaves)
        leave(second);
    if (firstLeaves)
        leave(first);
}

void BattlePace::rowDone(std::size_t row)
{
    // Only the current row may finish, and only once; a late or repeated call would otherwise feed
    // an extra row.
    if (row + 1 != cursor || rowsFinished > row)
        return;
    rowsFinished = row + 1;
    next();
}

void playThrough(
    const std::vector<DuelRecord>& stream, const PlanConfig& plans,
    const std::function<void(Phase phase, const FighterState& fighter, const FighterState& opponent)>& report)
{
    InstantStage stage;
    // The listener needs the pace, which does not exist until it is constructed; no report comes
    // before `start`, when the pointer is set.
    BattlePace* running = nullptr;
    BattlePace pace(
        stream, plans, stage,
        [&](Phase phase, Side side) { report(phase, running->fighter(side), running->fighter(other(side))); }, nullptr);
    running = &pace;
    pace.start();
}

std::vector<std::pair<Phase, FighterState>> playThrough(const std::vector<DuelRecord>& stream, const PlanConfig& plans)
{
    std::vector<std::pair<Phase, FighterState>> reports;
    playThrough(stream, plans, [&](Phase phase, const FighterState& fighter, const FighterState&) {
        // Stored as a copy, because the fighter goes on changing after the report.
        reports.emplace_back(phase, fighter);
    });
    return reports;
}

} // namespace allianceBattle
