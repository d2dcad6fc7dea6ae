/*
 * Holds the day's mission progress, activity points, opened chests and bought funds, and settles
 * claims on them. reqEnter loads this state, and the claim requests change it when the server has
 * answered: awards go to the user model and the claim is marked before the caller's callback runs,
 * so the callback may read the new state. The sorted lists and the claim states are worked out
 * afresh at each call.
 */
#include "scene/home/missions/missionViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/commands/funds.hpp"
#include "rules/commands/missions.hpp"
#include "scene/home/missions/goTo.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace missions {
namespace {

/// A table's rows by their groups, and within a group as configured.
template <class Row, class GroupOf>
std::vector<Row> grouped(GroupOf groupOf)
{
    std::vector<Row> rows;
    // upper_bound puts a row behind those of its own group, which keeps the configured order:
    // groups 2, 0, 2 give the second row, then the first and the third. groupOf must give a row
    // the same group throughout.
    for (const Row& row : serverData().table<Row>())
        rows.insert(std::ranges::upper_bound(rows, groupOf(row), {}, groupOf), row);
    return rows;
}

template <class Row>
bool isNoneReady(const MissionViewModel& model)
{
    return std::ranges::none_of(serverData().table<Row>(),
                                [&](const Row& row) { return model.stateOf(row) == ClaimState::ready; });
}

} // namespace

MissionProgress MissionProgress::from(const Value& row)
{
    return {.missionID = row.at(1).int32(), .progress = row.at(2).integer(), .isClaimed = row.at(3).flagOr()};
}

FundPurchase FundPurchase::from(const Value& row)
{
    // The flag comes before the date here, whereas a mission's flag comes last.
    return {.founID = row.at(1).int32(), .isClaimed = row.at(2).flagOr(), .endsAt = row.at(3).integer()};
}

std::string getAwardToStr(const Awards& awards)
{
    std::string text;
    // Entries of other kinds are left out. The comma depends on the text so far, so a skipped
    // entry leaves no stray one.
    for (const AwardEntry& entry : awards)
        if (entry.kind == AwardKind::resource || entry.kind == AwardKind::item)
            text += (text.empty() ? "" : ", ") + gFunc::getAwardToStr({entry});
    return text;
}

std::string getAwardName(const Awards& awards)
{
    // Names the first entry only.
    return awards.empty() ? "" : russian::times(getPropName(awards.front().id), awards.front().amount);
}

void MissionViewModel::reqEnter(Callback<> onEntered)
{
    call(missions::enter, {}, [=, this](const Value& answer) {
        mappingEnter(answer);
        onEntered();
    });
}

void MissionViewModel::mappingEnter(const Value& answer)
{
    // Sets every configured task back to its start first, so that a task the answer does not list
    // keeps no progress from an earlier entry.
    for (const MissionRow& task : serverData().table<MissionRow>())
        mission[task.missionID] = {task.missionID, task.initGoal};
    for (const MissionProgress& task : answer["mission"].map(MissionProgress::from))
        mission[task.missionID] = task;
    points = answer["active"].at(1).integer();
    for (const Value& goal : answer["active"].at(2).items())
        active.insert(goal.integer());
    haveBuy = answer["haveBuy"].map(FundPurchase::from);
}

// Options shared by the three claims. The reread loads the state first, then settles the red dot
// and only then tells the listeners, who build from the new state.
CallOptions MissionViewModel::claiming()
{
    return rereadAfterLoss(keepingAlive([this] {
        reqEnter([this] {
            clearRedDotIfDone();
            renewed.emit();
        });
    }));
}

void MissionViewModel::reqGetMissionAward(int missionID, Callback<> onComplete)
{
    call(
        missions::claimTask, {{"missionID", missionID}},
        [=, this](const Value& answer) {
            const int gained = answer["info"].at(1).int32();
            userModel().award(awardsFrom(answer["info"].at(2)));
            // Added before the red dot is settled, since points can make a chest ready: 25 and 10
            // make 35, which reaches a goal of 30.
            points += gained;
            mission[missionID].isClaimed = true;
            clearRedDotIfDone();
            onComplete();
        },
        claiming());
}

void MissionViewModel::reqGetActiveAward(Amount goal, Callback<const Awards&> onComplete)
{
    call(
        missions::openChest, {{"goal", goal}},
        [=, this](const Value& answer) {
            const Awards awards = awardsFrom(answer["info"]);
            // Chests are known by their goals, so two chests must not share one.
            active.insert(goal);
            userModel().award(awards);
            clearRedDotIfDone();
            onComplete(awards);
        },
        claiming());
}

void MissionViewModel::reqGetFoundAward(int founID, Callback<> onComplete)
{
    call(
        funds::claimPayment, {{"founID", founID}},
        [=, this](const Value& answer) {
            userModel().award(awardsFrom(answer["info"]));
            for (FundPurchase& purchase : haveBuy)
                purchase.isClaimed |= purchase.founID == founID;
            onComplete();
        },
        claiming());
}

void MissionViewModel::clearRedDotIfDone() const
{
    // The flag falls only when neither a task nor a chest is ready; funds are not asked.
    if (missionIsGet() && activeIsGet())
        sceneData<HubMemo>().setFlag(HubFlag::missions, 0);
}

std::vector<MissionRow> MissionViewModel::getSortMissionIndex() const
{
    // The order of the names is the order of the list. Ready is tested before openKey, so a
    // finished task stays on top even when its feature is switched off, while a claimed one then
    // goes last.
    enum Place { claimable, inProgress, claimed, switchedOff };
    return grouped<MissionRow>([this](const MissionRow& task) {
        const ClaimState state = stateOf(task);
        if (state == ClaimState::ready)
            return claimable;
        if (openKey(task.missionID))
            return switchedOff;
        return state == ClaimState::claimed ? claimed : inProgress;
    });
}

Amount MissionViewModel::progressOf(const MissionRow& task) const
{
    const auto found = mission.find(task.missionID);
    // Without a record, as before the first entry, the configured start is used.
    return found == mission.end() ? task.initGoal : found->second.progress;
}

ClaimState MissionViewModel::stateOf(const MissionRow& task) const
{
    const auto found = mission.find(task.missionID);
    return claims::stateOf(progressOf(task), task.goal, found != mission.end() && found->second.isClaimed);
}

ClaimState MissionViewModel::stateOf(const MissionActiveRow& chest) const
{
    return claims::stateOf(points, chest.goal, active.contains(chest.goal));
}

bool MissionViewModel::missionIsGet() const
{
    return isNoneReady<MissionRow>(*this);
}

bool MissionViewModel::activeIsGet() const
{
    return isNoneReady<MissionActiveRow>(*this);
}

std::vector<SpecialFundRow> MissionViewModel::getSortFounIndex() const
{
    enum Place { claimable, claimed, notBought };
    return grouped<SpecialFundRow>([this](const SpecialFundRow& fund) {
        const FundPurchase* purchase = getIsBuyFoun(fund.founID);
        if (!purchase)
            return notBought;
        return purchase->isClaimed ? claimed : claimable;
    });
}

const FundPurchase* MissionViewModel::getIsBuyFoun(int founID) const
{
    const auto found = std::ranges::find(haveBuy, founID, &FundPurchase::founID);
    // The pointer lasts until the next entry replaces haveBuy; null means not bought.
    return found == haveBuy.end() ? nullptr : &*found;
}

} // namespace missions
