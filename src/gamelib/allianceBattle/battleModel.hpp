// What the battle's shared screens read and ask of the contest that shows them: the weekly alliance battle, or the
// war's rounds. The replay, its plate and ranking, the participants and the dispatch panel are written once against
// this; each contest's model answers it from its own record and sends its own commands.
#pragma once

#include "rules/allianceBattle.hpp"
#include "rules/allianceBattlePace.hpp"
#include "util/lifetime.hpp"

#include <optional>
#include <set>
#include <vector>

namespace allianceBattle {

/// One dispatched member of an alliance, as the join list holds him.
struct JoinRow {
    std::int64_t userID = 0;
    /// 1 leader, 2 deputy, 3 elite, 4 member.
    int positionID = 0;
    std::string nickName;
    int servantID = 0;
    Hp fightValue = 0;
    Bag plan;
    /// Rows that have one are listed by it, ascending, over the places they hold.
    std::optional<int> order;

    static JoinRow from(const Value& row);
    Value value() const;
    bool hasAmbush() const { return plan.bagKind() == BagKind::ambush && plan.ambushServantID != 0; }
};

/// A servant of the player against his own dispatch.
enum class CheckType {
    /// The player has dispatched no one.
    notJoined = 0,
    /// Waits in the ambush of his bag.
    inAmbush = 1,
    /// Dispatched, and may be recalled.
    recallable = 2,
    /// Another of the player's servants.
    other = 3,
    /// Dispatched with a bag: he can no longer be recalled.
    bagged = 4,
};

/// A servant the picker lists.
struct PickerServant {
    int servantID = 0;
    Hp fightValue = 0;
    /// Already sent to a battle that counts against him.
    bool hasFought = false;
};

/// The servants who have not fought by fight value, ascending or descending, then those who have in the same order.
std::vector<PickerServant> pickerOrder(std::vector<PickerServant> servants, bool ascending);

/// What the weekly battle and the war's rounds differ in, for the part of them that the core keeps.
struct ContestRules {
    /// Whose tables the core loads and whose rules its battles are fought by.
    Variant variant = Variant::battle;
    /// The picker leaves out the servants in exile.
    bool isExileLeftOut = false;
};

inline constexpr ContestRules weeklyRules{.variant = Variant::battle, .isExileLeftOut = true};
inline constexpr ContestRules warRules{.variant = Variant::war, .isExileLeftOut = false};

/// The dispatch of the player's alliance as the last answer left it, and the battle shown.
struct DispatchState {
    std::vector<JoinRow> joins;
    /// How many are dispatched and the sum of their servants' fight values, ambushes not counted; the player's own
    /// servant and its fight value. An entry may tell these before its join list has come.
    int joinCount = 0;
    Hp joinTotal = 0;
    int ownServantID = 0;
    Hp ownServantFightValue = 0;
    /// The player's servants that the picker marks as having fought.
    std::set<int> fought;
    /// The picker's order: false by fight value descending.
    bool isUp = false;
    int allianceLV = 0;
    BattleTables tables;
    /// The bag rows of the contest's table, in table order.
    std::vector<PlanRow> plans;
    LineUp fightList;
    FightOutcome outcome;
    /// Each fighter the replay has reported, in order.
    std::vector<FighterState> heard;
};

/// The core that both contests share: it owns the dispatch and the battle shown, and leaves each contest its
/// commands, its own fields and the differences of `ContestRules`.
class BattleModel {
public:
    explicit BattleModel(const ContestRules& rules) : rules(rules) {}
    virtual ~BattleModel() = default;

    // The battle shown.
    const LineUp& fightList() const { return core.fightList; }
    const FightOutcome& fightOutcome() const { return core.outcome; }
    const BattleTables& battleTables() const { return core.tables; }
    /// The fewest members with whom an alliance fights; the war's is 1.
    virtual int minJoinPerNum() const = 0;
    /// 2 when the opponent's alliance has been disbanded; the war keeps no such state.
    virtual int enemyAllicaneState() const { return 0; }
    /// Each fighter the replay reports, in order.
    virtual void noteFighter(const FighterState& fighter) { core.heard.push_back(fighter); }

    /// Both sides have members and there is an opponent.
    bool bothIsNormalFight() const;
    /// The own side has enough members to fight; the opponent is not considered.
    bool myIsWin() const;
    std::array<Hp, 2> getVsAllianceFightValue() const { return sideTotals(fightList()); }

    // The dispatch of the player's alliance.
    const std::vector<JoinRow>& joinRows() const { return core.joins; }
    int joinCount() const { return core.joinCount; }
    Hp totalFightValue() const { return core.joinTotal; }
    int myJoinServantID() const { return core.ownServantID; }
    Hp myJoinServantFightValue() const { return core.ownServantFightValue; }
    int myAllianceLV() const { return core.allianceLV; }
    bool isAscending() const { return core.isUp; }
    void setAscending(bool ascending) { core.isUp = ascending; }
    const std::vector<PlanRow>& planRows() const { return core.plans; }
    /// The player's servants who may be listed, each with whether he has already fought.
    std::vector<PickerServant> pickerServants() const;
    virtual std::int64_t ownUserID() const;

    virtual void reqCheckJoin(Callback<> onDone) = 0;
    /// 0 recalls the player's servant.
    virtual void reqCheckServant(int servantID, Callback<> onDone) = 0;
    /// `servantID` names the ambush servant for the ambush bag, else 0.
    virtual void reqUsePlan(int planID, int servantID, Callback<> onDone) = 0;

    /// The player's own row, when he has dispatched.
    const JoinRow* myJoinRow() const;
    CheckType getCheckType(int servantID) const;
    /// The join list by position, 1 to 4, the player's own row first in its group.
    std::array<std::vector<JoinRow>, 4> joinList() const;
    /// The servants who have not fought by fight value, then those who have.
    std::vector<PickerServant> getServantOrder() const { return pickerOrder(pickerServants(), core.isUp); }

protected:
    /// The contest's bag and bonus tables, as the configuration holds them now.
    void loadTables();
    /// Fights the battle shown by the contest's rules.
    void simulate();
    /// The join list of an answer's "send", and what it sums up: the count, the total and the player's own servant.
    void takeJoins(const Value& answer);
    /// The bag row of a plan id, null outside the table.
    const PlanRow* planRow(int planID) const;
    /// Puts the bag of an answer's "plan" on the player's own row and spends the bag's item.
    void takePlan(const Value& answer, int propID);

    DispatchState core;

private:
    const ContestRules& rules;
};

} // namespace allianceBattle
