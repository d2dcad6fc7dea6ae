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

class BattleModel {
public:
    virtual ~BattleModel() = default;

    // The battle shown.
    virtual const LineUp& fightList() const = 0;
    virtual const FightOutcome& fightOutcome() const = 0;
    virtual const BattleTables& battleTables() const = 0;
    /// The fewest members with whom an alliance fights; the war's is 1.
    virtual int minJoinPerNum() const = 0;
    /// 2 when the opponent's alliance has been disbanded; the war keeps no such state.
    virtual int enemyAllicaneState() const { return 0; }
    /// Each fighter the replay reports, in order, as the contest's notices keep them.
    virtual void noteFighter(const FighterState& fighter) = 0;

    /// Both sides have members and there is an opponent.
    bool bothIsNormalFight() const;
    /// The own side has enough members to fight; the opponent is not considered.
    bool myIsWin() const;
    std::array<Hp, 2> getVsAllianceFightValue() const { return sideTotals(fightList()); }

    // The dispatch of the player's alliance.
    virtual const std::vector<JoinRow>& joinRows() const = 0;
    virtual int myJoinServantID() const = 0;
    virtual Hp totalFightValue() const = 0;
    virtual int myAllianceLV() const = 0;
    /// The picker's order: false by fight value descending.
    virtual bool isAscending() const = 0;
    virtual void setAscending(bool ascending) = 0;
    /// The bag rows of the contest's table, in table order.
    virtual const std::vector<PlanRow>& planRows() const = 0;
    /// The player's servants who may be listed, each with whether he has already fought.
    virtual std::vector<PickerServant> pickerServants() const = 0;
    virtual std::int64_t myUserID() const = 0;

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
    std::vector<PickerServant> getServantOrder() const;
};

} // namespace allianceBattle
