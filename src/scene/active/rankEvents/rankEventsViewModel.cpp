/*
 * Keeps the player's standing in each rank event and talks to the server about it. Entering fills
 * atListinfo, and later answers change single fields of it: a ranking brings a new rank, a claim a
 * new rank and state. The status queries read that map, so they are only as fresh as the latest
 * answer. Which events are open comes from the schedule table and the clock instead, and needs no
 * entry.
 */
#include "scene/active/rankEvents/rankEventsViewModel.hpp"

#include "data/serverData.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/rankEvents.hpp"

#include <charconv>

namespace rankEvents {
namespace {

/// Commands of the personal family, then of the alliances'.
constexpr std::string_view rankingCommand[] = {rankEvents::personalRanking.code, rankEvents::allianceRanking.code};
constexpr std::string_view claimCommand[] = {rankEvents::claimPersonal.code, rankEvents::claimAlliance.code};

// Index into the command pairs above, whose order it must match.
int slot(Family family)
{
    return family == Family::personal ? 0 : 1;
}

// The whole text has to be a number: "12" gives 12, while "12+", an empty text or a number too
// large for an int gives 0. from_chars alone would accept "12+" as 12, hence the comparison with
// the end.
int rankOf(const Value& value)
{
    const std::string text = value.text();
    int rank = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rank);
    return error == std::errc() && end == text.data() + text.size() ? rank : 0;
}

std::vector<MemberRow> membersFrom(const Value& list)
{
    auto members = list.map([](const Value& row) {
        return MemberRow{
            .userID = row.at(1).int32Or(0), .nickName = row.at(2).text(), .contribution = row.at(3).integerOr(0)};
    });
    // The sort is stable, so members with equal contributions keep the order in which the server
    // sent them.
    std::ranges::stable_sort(members, std::greater{}, &MemberRow::contribution);
    return members;
}

std::vector<ActiveTimeDetail> schedules()
{
    // Without the table, or without the row of this group, there are simply no events, so callers
    // need no check of their own.
    if (!serverData().has(ActiveTimeRow::table))
        return {};
    const ActiveTimeRow* row = serverData().table<ActiveTimeRow>().find(scheduleGroup);
    return row ? row->activeDetail : std::vector<ActiveTimeDetail>();
}

std::vector<ActiveTimeDetail> openOf(Family family)
{
    const Seconds now = timelib::getCurTime();
    std::vector<ActiveTimeDetail> open;
    // Both limits are inclusive: with aStart 1000 and shownUntil 8000 an event is open from 1000
    // to 8000. It therefore stays in the list after its end, while rewards can be claimed.
    for (const ActiveTimeDetail& schedule : schedules())
        if (familyOf(schedule.smallType, userModel().isOpenAptitudeRank) == family && schedule.aStart <= now &&
            now <= schedule.shownUntil)
            open.push_back(schedule);
    return open;
}

} // namespace

bool getIsOpen(Family family)
{
    return !openOf(family).empty();
}

void RankEventsViewModel::reqEnter(Callback<> onEntered)
{
    call(rankEvents::enter, {{"guid", userModel().guid}}, [=, this](const Value& answer) {
        // Time and standings are stored before the callback runs, so whatever it draws already
        // sees the new entry.
        entered = timelib::getCurTime();
        mappingEnter(answer);
        onEntered();
    });
}

void RankEventsViewModel::mappingEnter(const Value& answer)
{
    // Starts from nothing, so an event that the answer leaves out falls back to the empty status
    // of statusOf. If a type comes twice, the later row wins.
    atListinfo.clear();
    for (const Value& row : answer["info"].items())
        atListinfo[row.at(1).int32Or(0)] = {
            .type = row.at(1).int32Or(0), .rank = rankOf(row.at(2)), .state = row.at(3).int32Or(0)};
}

void RankEventsViewModel::reqPlayerData(int type, Callback<const Ranking&> onComplete)
{
    call({{"cmd", rankingCommand[slot(family)]}, {"guid", userModel().guid}, {"rankType", type}},
         [=, this](const Value& answer) {
             const Value& own = answer["info"];
             Ranking ranking{.rows = answer["rank"].map([](const Value& row) {
                                 return RankedRow{
                                     .name = row.at(1).text(), .score = row.at(3).text(), .id = row.at(4).int32Or(0)};
                             }),
                             .ownRank = rankOf(own.at(1)),
                             .ownScore = own.at(2).text(),
                             .ownName = family == Family::personal ? userModel().nickName : own.at(3).text(),
                             .members = membersFrom(answer["members"])};
             // Only the rank is refreshed; the claim state remains as the entry, a claim or
             // markEnded left it.
             atListinfo[type].rank = ranking.ownRank;
             onComplete(ranking);
         });
}

void RankEventsViewModel::reqGetAllianceInfo(int type, int allianceID,
                                             Callback<const std::vector<MemberRow>&> onComplete)
{
    call(rankEvents::allianceMembers, {{"guid", userModel().guid}, {"rankType", type}, {"allianceID", allianceID}},
         [=](const Value& answer) { onComplete(membersFrom(answer["members"])); });
}

void RankEventsViewModel::reqClaim(int type, Callback<const Claimed&> onComplete)
{
    call({{"cmd", claimCommand[slot(family)]}, {"guid", userModel().guid}, {"rankType", type}},
         [=, this](const Value& answer) {
             const Claimed claimed{.reward = awardsFrom(answer["reward"]), .ownPlace = answer["myRank"].int32Or(0)};
             // The new state and place are recorded here and the reward is credited before
             // onComplete, so the caller can redraw at once without entering again.
             atListinfo[type].state = claimedState(family);
             atListinfo[type].rank = claimed.ownPlace;
             userModel().award(claimed.reward);
             onComplete(claimed);
         });
}

std::vector<ActiveTimeDetail> RankEventsViewModel::getOpenAcctive() const
{
    return openOf(family);
}

RankEventStatus RankEventsViewModel::statusOf(int type) const
{
    // Searches instead of indexing, so that asking never adds an entry. A type the server did not
    // report has rank 0 and state 0.
    const auto found = atListinfo.find(type);
    return found != atListinfo.end() ? found->second : RankEventStatus{.type = type};
}

int RankEventsViewModel::lastMax(int type) const
{
    return rewardedPlaces(serverData().tables(), type);
}

bool RankEventsViewModel::checkInRankByRankType(int type) const
{
    const RankEventStatus status = statusOf(type);
    // The personal family's claimed state, and the alliances' state before the end.
    constexpr int closedState = 1;
    // State 1 is turned away for both families before the rank is compared with the rewarded
    // places.
    return status.state != closedState && checkInRank(family, status.rank, lastMax(type), status.state);
}

bool RankEventsViewModel::rankState(int type) const
{
    const RankEventStatus status = statusOf(type);
    // The qualified name is needed: inside the class, plain rankState would find this method and
    // hide the free function.
    return rankEvents::rankState(family, status.rank, lastMax(type), status.state);
}

void RankEventsViewModel::markEnded(int type)
{
    // Only a running alliance event turns to settled. A claimed one stays claimed, so calling this
    // again cannot reopen a claim.
    if (family == Family::alliance && statusOf(type).state == alliance::running)
        atListinfo[type].state = alliance::settled;
}

} // namespace rankEvents
