/*
 * Holds the dispatch and the battle shown for both contests, and fills them from server answers
 * and configuration tables. `takeJoins` replaces the join list and the sums drawn from it, which
 * the queries then read; `takePlan` changes the player's own row in place. `loadTables` has to run
 * before `simulate`, which fights `core.fightList` with the loaded tables, and before `planRow`
 * can find anything. The contests' own classes fill `core.fightList` and decide when these steps
 * happen.
 */
#include "gamelib/allianceBattle/battleModel.hpp"

#include "data/serverData.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/allianceBattleTables.hpp"

#include <algorithm>

namespace allianceBattle {

JoinRow JoinRow::from(const Value& row)
{
    // Only a number counts as a key; anything else leaves the row unkeyed, so `joinList` does not
    // move it.
    const Value& order = row.at(7);
    return {.userID = row.at(1).integer(),
            .positionID = row.at(2).int32(),
            .nickName = row.at(3).textOr(),
            .servantID = row.at(4).int32Or(0),
            .fightValue = row.at(5).integerOr(0),
            .plan = bagFrom(row.at(6)),
            .order = order.isNumber() ? std::optional(order.int32()) : std::nullopt};
}

Value JoinRow::value() const
{
    // The same order in which `from` reads the fields. The key goes last and only when there is
    // one, so a row without it stays without it.
    Value row = Value::list(userID, positionID, nickName, servantID, fightValue, bagValue(plan));
    if (order)
        row.push(*order);
    return row;
}

bool BattleModel::bothIsNormalFight() const
{
    // Side 0 is the player's alliance, side 1 the opponent.
    const LineUp& lineUp = fightList();
    return lineUp[1].allianceID != noOpponent && bothHaveMembers(lineUp);
}

bool BattleModel::myIsWin() const
{
    return std::ssize(fightList()[0].members) >= minJoinPerNum();
}

// Points into `core.joins`, so the result must not be kept across `takeJoins`.
const JoinRow* BattleModel::myJoinRow() const
{
    const auto& rows = joinRows();
    const auto own =
        std::find_if(rows.begin(), rows.end(), [&](const JoinRow& row) { return row.userID == ownUserID(); });
    return own == rows.end() ? nullptr : &*own;
}

CheckType BattleModel::getCheckType(int servantID) const
{
    const JoinRow* own = myJoinRow();
    if (!own)
        return CheckType::notJoined;
    // The dispatched servant is settled first: without a bag he is recallable, with one he is
    // bagged.
    if (own->servantID == servantID)
        return own->plan.kind > 0 ? CheckType::bagged : CheckType::recallable;
    // An `ambushServantID` of 0 means that no one waits in ambush, so a `servantID` of 0 must not
    // match it.
    if (servantID != 0 && own->plan.ambushServantID == servantID)
        return CheckType::inAmbush;
    return CheckType::other;
}

std::array<std::vector<JoinRow>, 4> BattleModel::joinList() const
{
    // A copy, since the rows are reordered and moved from below.
    std::vector<JoinRow> rows = joinRows();
    // The rows with a key take the places that such rows hold, in the keys' order; the others stay where they are.
    std::vector<std::size_t> keyed;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].order)
            keyed.push_back(i);
    std::vector<JoinRow> sorted;
    for (const std::size_t i : keyed)
        sorted.push_back(rows[i]);
    // Rows with equal keys keep the order in which they came.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const JoinRow& a, const JoinRow& b) { return *a.order < *b.order; });
    // Rows with the keys 3, none, 1 come out as 1, none, 3: the keyed places 0 and 2 are refilled
    // and place 1 is untouched.
    for (std::size_t k = 0; k < keyed.size(); ++k)
        rows[keyed[k]] = sorted[k];

    std::array<std::vector<JoinRow>, 4> groups;
    for (JoinRow& row : rows) {
        // Such a row has no group and is left out, though `joinCount` and `totalFightValue` still
        // include it.
        if (row.positionID < 1 || row.positionID > 4)
            continue;
        auto& group = groups[row.positionID - 1];
        // Put in front whatever its key; the others keep their order behind it.
        if (row.userID == ownUserID())
            group.insert(group.begin(), std::move(row));
        else
            group.push_back(std::move(row));
    }
    return groups;
}

std::vector<PickerServant> pickerOrder(std::vector<PickerServant> servants, bool ascending)
{
    std::stable_sort(servants.begin(), servants.end(), [&](const PickerServant& a, const PickerServant& b) {
        // Decided before the direction is looked at, so those who have fought stay last even when
        // ascending. Equal values keep the order given.
        if (a.hasFought != b.hasFought)
            return !a.hasFought;
        return ascending ? a.fightValue < b.fightValue : a.fightValue > b.fightValue;
    });
    return servants;
}

std::int64_t BattleModel::ownUserID() const
{
    return userModel().userID;
}

std::vector<PickerServant> BattleModel::pickerServants() const
{
    // Fight values are worked out anew at each call, so they may differ from the one recorded in
    // the player's join row.
    std::vector<PickerServant> servants;
    for (const auto& [servantID, servant] : userModel().servants)
        if (!rules.isExileLeftOut || !userModel().exileServants.contains(servantID))
            servants.push_back({.servantID = servantID,
                                .fightValue = player::getServantFightValue(servantID),
                                .hasFought = core.fought.contains(servantID)});
    return servants;
}

void BattleModel::loadTables()
{
    core.tables = battleTablesOf(serverData().tables(), rules.variant);
    core.plans = planRowsOf(serverData().tables(), rules.variant);
}

void BattleModel::simulate()
{
    core.outcome = calculateFightStream(core.fightList, core.tables, rules.variant);
}

void BattleModel::takeJoins(const Value& answer)
{
    core.joins = answer["send"].map(JoinRow::from);
    core.joinCount = static_cast<int>(core.joins.size());
    // The sum starts afresh, since the answer replaces the whole list and does not add to it.
    core.joinTotal = 0;
    for (const JoinRow& row : core.joins)
        core.joinTotal += row.fightValue;
    // Looked up only after `core.joins` has been replaced. With no row of his own the player's
    // servant and its value fall back to 0, which clears an earlier dispatch.
    const JoinRow* mine = myJoinRow();
    core.ownServantID = mine ? mine->servantID : 0;
    core.ownServantFightValue = mine ? mine->fightValue : 0;
}

const PlanRow* BattleModel::planRow(int planID) const
{
    // Plan ids count from 1: with three rows, 1 gives the first, while 0 and 4 give null. The
    // pointer holds until the tables are loaded again.
    return planID >= 1 && planID <= std::ssize(core.plans) ? &core.plans[planID - 1] : nullptr;
}

void BattleModel::takePlan(const Value& answer, int propID)
{
    const Bag bag = bagFrom(answer["plan"]);
    // With no row of the player's own in the list no bag is placed, but the item is still spent
    // and logged.
    for (JoinRow& row : core.joins)
        if (row.userID == userModel().userID)
            row.plan = bag;
    // Taken off before the log entry is built, because `propCurNum` is to tell what is left after
    // the use.
    userModel().reduce(AwardEntry::item(propID));
    logServerUtil().doLog({.logType = LogType::itemUse,
                           .propID = propID,
                           .propName = getPropName(propID),
                           .propCurNum = userModel().propNumber(propID),
                           .propCostNum = 1,
                           .propCostWay = "Использовать мешочек"});
}

} // namespace allianceBattle
