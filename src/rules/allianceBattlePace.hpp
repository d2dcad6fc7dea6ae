// How the two fighters of a replayed alliance battle pace each other through the duels of its stream: who walks in,
// what a bag shows, when the clash comes, who leaves, and the reports for the commentary, in their order. The figures
// are a `FighterStage`; a skipped replay's stage does every step at once, so the whole stream runs inside `start`.
#pragma once

#include "rules/allianceBattle.hpp"

#include <functional>

namespace allianceBattle {

enum class FighterStatus { preEnter, enter, preFight, fight, preOver, over, afterOver };

/// The moments reported to the commentary; `allOver` is the screen's own, after the last duel.
enum class Phase { enter, preFight, preOver, over, allOver };

/// One fighter as the commentary reads it at a report.
struct FighterState {
    Side side = Side::left;
    FighterStatus status = FighterStatus::preEnter;
    std::int64_t userID = 0;
    std::string nickName;
    int allianceLV = 0;
    int positionID = 0;
    /// The adviser came in through his member's ambush bag; his `plan` then names the ambush.
    bool isAmbush = false;
    int servantID = 0;
    Bag plan;
    Hp baseHealth = 0;
    /// At the start of the duel; after the clash, what is left.
    Hp health = 0;
    /// At the start of the duel, until it is over.
    Hp healthAtStart = 0;
    Hp fullHealth = 0;
    int maxComboNum = defaultStreakCap;
    int comboNum = 0;
    bool isWin = false;
    /// Set after each duel: the adviser leaves.
    bool showNext = false;
    int skinID = 0;

    BagKind bagKind() const { return plan.bagKind(); }
};

/// What a fighter's bag shows before his first duel.
enum class BagShow {
    none,
    /// A speech bubble only: the ambush servant's arrival, or the long streak before it tells.
    speech,
    /// The sound, a bubble, the status sprite and the HP change (poison on the opponent).
    effect,
};

using Done = std::function<void()>;

/// The figures. Each step calls its `done` when its animation is over; the pace reads the fighters meanwhile.
class FighterStage {
public:
    virtual ~FighterStage() = default;
    /// A walk-in with the position bonus, or, for an ambush, the growth in place.
    virtual void enter(Side side, Done done) = 0;
    virtual void showBag(Side side, BagShow show, Done done) = 0;
    /// The clash, ending with `hpLeft` on the HP bar.
    virtual void clash(Side side, Hp hpLeft, Done done) = 0;
    /// The long streak's bubble and effect, at its fifth win.
    virtual void comboBurst(Side side, Done done) = 0;
    /// The adviser stays on: his streak shows again.
    virtual void stay(Side side) = 0;
    /// At the cap he walks off; otherwise he fades out in place.
    virtual void exit(Side side, bool walksOff, Done done) = 0;
};

/// The stage of a skipped replay: nothing is drawn.
class InstantStage final : public FighterStage {
public:
    void enter(Side, Done done) override { done(); }
    void showBag(Side, BagShow, Done done) override { done(); }
    void clash(Side, Hp, Done done) override { done(); }
    void comboBurst(Side, Done done) override { done(); }
    void stay(Side) override {}
    void exit(Side, bool, Done done) override { done(); }
};

class BattlePace {
public:
    using Listener = std::function<void(Phase phase, Side side)>;
    /// Before each row the owner may scroll its panels; it calls `start` when the fighters may take the row.
    using RowHook = std::function<void(std::size_t row, Done start)>;

    /// The long streak's cap comes from `plans`, as the battle's does, so that the figures leave when the stream
    /// brings the next adviser.
    BattlePace(std::vector<DuelRecord> stream, const PlanConfig& plans, FighterStage& stage, Listener listener,
               Done onEnd);

    void setRowHook(RowHook hook) { rowHook = std::move(hook); }
    /// Feeds the first row; the rest follow as the advisers leave.
    void start();

    const FighterState& fighter(Side side) const { return fighters[indexOf(side)]; }
    const std::vector<DuelRecord>& stream() const { return rows; }
    /// The row that the fighters hold now, from 0.
    std::size_t currentRow() const { return cursor == 0 ? 0 : cursor - 1; }
    bool isOver() const { return isEnded; }
    /// Rows in which a side's arrival disagreed with who had left. Such a row still plays: a fighter that had left
    /// walks in again.
    int outOfStep() const { return mismatches; }

private:
    FighterState& of(Side side) { return fighters[indexOf(side)]; }
    void next();
    void takeRow(std::size_t row);
    bool init(Side side, const Snapshot& snapshot);
    void setStatus(Side side, FighterStatus status);
    void decide(Side second);
    BagShow bagShowOf(const FighterState& fighter) const;
    void afterFight(Side side, Done done);
    void goOn(Side second);
    void rowDone(std::size_t row);

    std::vector<DuelRecord> rows;
    const PlanConfig& plans;
    FighterStage& stage;
    Listener listener;
    Done onEnd;
    RowHook rowHook;
    std::array<FighterState, 2> fighters;
    std::size_t cursor = 0;
    std::size_t rowsFinished = 0;
    bool isFeeding = false;
    bool isPending = false;
    bool isEnded = false;
    int mismatches = 0;
};

/// Plays a stream through at once; `report` hears each moment in order, with the fighter and his opponent as they
/// stand then.
void playThrough(
    const std::vector<DuelRecord>& stream, const PlanConfig& plans,
    const std::function<void(Phase phase, const FighterState& fighter, const FighterState& opponent)>& report);
/// Plays a stream through at once and gives the reports in order; what a skipped replay writes into its notices.
std::vector<std::pair<Phase, FighterState>> playThrough(const std::vector<DuelRecord>& stream, const PlanConfig& plans);

} // namespace allianceBattle
