/*
 * Turns the actions of the cross-server rank events into server requests and hands the answers
 * back as the types the panels work with. Most requests start from one common body, whose command
 * depends on whether the event is a new activity, and some callers then add, drop or replace
 * fields. The claim records are the one state kept here: entering the hub fills them, awardState
 * reads them and a successful claim updates them in place.
 */
#include "scene/active/crossRank/multiNewListRankViewModel.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "rules/commands/crossRank.hpp"
#include "rules/groupEvents.hpp"

namespace crossRank {
namespace {

using namespace crossServer;

constexpr int influenceDuel = 1, intimacyDuel = 2;

/// The second form serves the contests of `newActivity`.
struct Command {
    std::string_view usual, settled;
};
constexpr Command enterCommand{crossRank::enterContest.code, crossRank::enterNewContest.code};
constexpr Command membersCommand{crossRank::listMembers.code, crossRank::listNewContestMembers.code};
constexpr Command placeCommand{crossRank::showPlace.code, crossRank::showNewContestPlace.code};
constexpr Command rankingCommand{crossRank::showRanking.code, crossRank::showNewContestRanking.code};
constexpr Command claimCommand{groupEvents::crossClaim.code, crossRank::claimNewContestReward.code};

int areaID(int activeType)
{
    return areaIDOf(serverData().tables(), activeType);
}

Value requestOf(const Command& command, int activeType, int areaType)
{
    return {{"cmd", newActivity(activeType) ? command.settled : command.usual},
            {"rankType", activeType},
            {"areaID", areaID(activeType)},
            {"areaType", areaType},
            {"userID", userModel().userID}};
}

Value entryRequestOf(int activeType)
{
    Value request = requestOf(enterCommand, activeType, loginArea());
    // These two duels are described by commands of their own that take no rankType, areaID or
    // userID, so the common body is replaced whole. `area` is set after this because both forms
    // carry it.
    if (activeType == influenceDuel || activeType == intimacyDuel)
        request = {{"cmd", activeType == influenceDuel ? crossRank::describeInfluenceDuel.code
                                                       : crossRank::describeIntimacyDuel.code},
                   {"areaType", loginArea()}};
    request.set("area", areaID(activeType));
    return request;
}

} // namespace

void MultiNewListRankViewModel::reqEnter(Callback<> onEntered)
{
    crossServerEntry(keepingAlive([=, this](const ClaimRecords& records) {
        // Stored before onEntered runs, so that what it builds already reads the new claim states.
        claims = records;
        onEntered();
    }));
}

void MultiNewListRankViewModel::reqEnterRank(int activeType, Callback<const Standings&> onComplete)
{
    call(entryRequestOf(activeType), [=](const Value& answer) {
        // Both halves come from one answer: the scores from its "score" field, the ranking from
        // the answer as a whole.
        onComplete({.score = serverScoresFrom(answer["score"]), .ranking = PlayerRanking::from(answer)});
    });
}

ClaimRecord MultiNewListRankViewModel::awardState(int activeType) const
{
    const auto found = claims.find(activeType);
    // An event without a record reads as having both awards claimed. Before reqEnter is answered,
    // therefore, no award looks open.
    return found != claims.end() ? found->second : ClaimRecord{.isServerClaimed = true, .isPersonalClaimed = true};
}

void MultiNewListRankViewModel::reqMultiDetailRank(int activeType, int scanAreaType,
                                                   Callback<const std::vector<MemberScore>&> onComplete)
{
    // A new contest gets the player's own server here and the server to list in scanAreaType
    // alone; elsewhere both fields name the listed server. For a player of server 3 looking at
    // server 7, that is 3 and 7 against 7 and 7.
    Value request = requestOf(membersCommand, activeType, newActivity(activeType) ? areaType() : scanAreaType);
    request.set("area", areaID(activeType));
    request.set("scanAreaType", scanAreaType);
    call(std::move(request), [=](const Value& answer) { onComplete(memberScoresFrom(answer["info"])); });
}

void MultiNewListRankViewModel::reqAwardList(int activeType, Callback<int> onComplete)
{
    call(requestOf(placeCommand, activeType, areaType()),
         [=](const Value& answer) { onComplete(std::max(answer["info"].at(1).int32Or(0), 0)); });
}

void MultiNewListRankViewModel::reqRankList(int activeType, Callback<const PlayerRanking&> onComplete)
{
    call(requestOf(rankingCommand, activeType, areaType()),
         [=](const Value& answer) { onComplete(PlayerRanking::from(answer)); });
}

void MultiNewListRankViewModel::reqGetAtListAward(int activeType, AwardType awardType,
                                                  Callback<const Awards&> onComplete)
{
    Value request = requestOf(claimCommand, activeType, areaType());
    // The common body brings areaID along, but a claim goes out without it.
    request.erase("areaID");
    request.set("rewardType", awardType);
    call(std::move(request), [=, this](const Value& answer) {
        const Awards reward = awardsFrom(answer["reward"]);
        // Marked before onComplete, so a caller that redraws in its callback finds the award
        // claimed.
        claims[activeType].markClaimed(awardType);
        userModel().award(reward);
        onComplete(reward);
    });
}

} // namespace crossRank
