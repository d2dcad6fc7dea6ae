/*
 * Turns the server's row for the present main quest into a `MainQuest`, and claims that quest's
 * reward. A claim puts the next quest from the answer into `HubMemo` and takes the old one out in
 * the same step. Crediting, reporting and the caller's callback then follow in that order, the
 * first two working on the quest taken out.
 */
#include "gamelib/hud/mainQuest.hpp"

#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/mainQuests.hpp"
#include "sdks/sdk.hpp"

namespace {

constexpr int pointedOutItems[] = {11, 12, 29};
constexpr int questsToldToChannel[] = {3, 8, 22, 37, 39, 60, 62};
/// Quest and funnel point.
constexpr std::pair<int, int> questPoints[] = {{1, 13}, {8, 15}, {10, 17}};

void reportClaim(const MainQuest& quest)
{
    // Quest 8 stands in both tables, so it is told to the channel and also submits point 15; quest
    // 1 submits point 13 only.
    if (std::ranges::count(questsToldToChannel, quest.number) > 0)
        sdk().submitExtraData(RoleEvent::mainMissionClaimed, quest.number);
    for (const auto& [number, point] : questPoints)
        if (number == quest.number)
            gReq::reqSubmitPoint(point);
    logServerUtil().doLog(
        {.logType = LogType::mainMission, .mainMissionID = quest.number, .mainMissionName = quest.name});
}

} // namespace

MainQuest MainQuest::from(const Value& row)
{
    // A missing flag counts as set, so an absent row stops here, before the reads below that have
    // no fallback.
    if (row.at(1).flagOr(true))
        return {};
    return {.isAllDone = false,
            .number = row.at(2).int32(),
            .isComplete = row.at(3).flagOr(),
            .isClaimed = row.at(4).flagOr(),
            .name = row.at(5).text(),
            .target = row.at(6).integer(),
            .reward = awardsFrom(row.at(7)),
            .gotoIndex = row.at(8).int32Or(0),
            .text = row.at(9).textOr(),
            .subject = {static_cast<AwardKind>(row.at(10).at(1).int32Or(0)), row.at(10).at(2).int32Or(0)},
            .isOffice = row.at(11).flagOr(),
            .current = row.at(12).integerOr(0)};
}

bool MainQuest::isLight() const
{
    // The kind is checked too, since the same number under another kind is a different subject.
    return subject.kind == AwardKind::item && std::ranges::count(pointedOutItems, subject.id) > 0;
}

bool MainQuest::bringsServant() const
{
    return std::ranges::any_of(reward, [](const AwardEntry& entry) { return entry.is(ServantSub::unlock); });
}

void gReq::reqMainMission(Callback<> onDone)
{
    gNet().call({.data = {{"cmd", mainQuests::claim.code}}, .ackFunc = [onDone](const Value& answer) {
                     // The reward comes from the quest held here, not from the answer.
                     const MainQuest claimed =
                         std::exchange(sceneData<HubMemo>().mainMission, MainQuest::from(answer["mission"]));
                     userModel().award(claimed.reward);
                     reportClaim(claimed);
                     tryCall(onDone);
                 }});
}
