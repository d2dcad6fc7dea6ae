/*
 * Talks to the server about the landmarks and keeps what the screens read back. Each request
 * parses its answer, updates the model and only then runs the caller's callback, so the callback
 * can read the model's fields directly. Landmark states are replaced only by an entry answer;
 * builds and claims leave them untouched. A landmark missing from that answer is derived from the
 * table as unbuilt.
 */
#include "scene/map/landmarks/famousBulidViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"

#include "rules/commands/landmarks.hpp"
#include "util/numlib.hpp"

namespace landmarks {
namespace {

/// The experience that a build brings the builder.
constexpr AwardEntry experience(Amount amount)
{
    return AwardEntry::resource(Resource::exp, amount);
}

} // namespace

// Fields are read by position, counted from 1. The claim mark falls back to 0, which reads as
// unclaimed.
LandmarkState LandmarkState::from(const Value& row)
{
    return {.famousBuildID = row.at(1).int32(),
            .remaining = row.at(2).integer(),
            .claimMark = row.at(3).int32Or(0),
            .receiver = row.at(4).textOr()};
}

LandmarkState LandmarkState::unbuilt(const FamousBuildRow& row)
{
    return {.famousBuildID = row.famousBuildID, .remaining = row.famousBuildBlood};
}

BuildResult BuildResult::from(const Value& info)
{
    return {.remaining = info.at(1).integer(), .finisherID = info.at(2).integerOr(0), .exp = info.at(4).integerOr(0)};
}

ContributionRow ContributionRow::from(const Value& row)
{
    return {.userID = row.at(1).integer(),
            .nickName = row.at(2).textOr(),
            .total = row.at(3).integerOr(0),
            .exp = row.at(4).integerOr(0)};
}

ClaimResult ClaimResult::from(const Value& rState)
{
    return {.isClaimedHere = rState.at(1).integerOr(0) != 0, .receiver = rState.at(2).textOr()};
}

// The cap keeps an overshoot at 100, and a `blood` of zero or less gives 0 instead of a division
// by it. For 1 of 1,000,000 the true 0.0001 truncates to 0, which `showsStart` lifts to 0.01; with
// nothing done the result is 0 even then.
double percentOf(Amount done, Amount blood, bool showsStart)
{
    if (blood <= 0 || done <= 0)
        return 0;
    const double percent = numlib::percentOf(std::min(done, blood), blood);
    return showsStart && percent == 0 ? 0.01 : percent;
}

// Reorders the caller's rows; the stable sort keeps equal totals in the order they came. Totals
// 50, 90, 50 become 90, 50, 50, so the player of the last row gets rank 3: index 2 plus 1.
OwnPlace rank(std::vector<ContributionRow>& rows, std::int64_t userID)
{
    std::ranges::stable_sort(rows, std::greater{}, &ContributionRow::total);
    const auto own = std::ranges::find(rows, userID, &ContributionRow::userID);
    if (own == rows.end())
        return {};
    return {.rank = static_cast<int>(own - rows.begin()) + 1, .hurt = own->total, .zhji = own->exp};
}

CallOptions FamousBulidViewModel::options() const
{
    // A player who is no longer in the alliance is told so, and goes back to the hub.
    return {.errFunc = [](const Value&) { gUI::homeORmap(); }, .minus7 = OtherStat::refusal};
}

// Both parts are parsed before famousInfo is replaced, so a conversion that throws leaves the old
// states in place.
void FamousBulidViewModel::mappingEnter(const Value& answer)
{
    std::vector<LandmarkState> states = answer["info"].map(LandmarkState::from);
    servants = battle::SortieList::from(answer["servant"]);
    famousInfo = std::move(states);
}

void FamousBulidViewModel::reqEnter(Callback<> onEntered)
{
    call(
        {{"cmd", landmarks::enter.code}},
        [=, this](const Value& answer) {
            mappingEnter(answer);
            onEntered();
        },
        options());
}

void FamousBulidViewModel::reqAllianceBuilde(int placeID, int servantID, Callback<> onComplete)
{
    call(
        {{"cmd", landmarks::build.code},
         {"placeID", placeID},
         {"servantID", servantID},
         {"allianceID", userModel().alliance.allianceID}},
        [=, this](const Value& answer) {
            const BuildResult result = BuildResult::from(answer["info"]);
            allianceBuild = result;
            // No entry request follows here, so the servant's build has to be entered in the local
            // list.
            servants.recordSortie(servantID);
            userModel().award(experience(result.exp));
            // The finisher's items are his with this answer, whether or not he stays to see their panel.
            if (result.isFinished() && result.finisherID == userModel().userID)
                userModel().award(row(placeID).finallyAward);
            onComplete();
        },
        options());
}

void FamousBulidViewModel::reqAllianceRank(int famousId, Callback<> onComplete)
{
    call(
        {{"cmd", landmarks::contributions.code}, {"placeID", famousId}},
        [=, this](const Value& answer) {
            std::vector<ContributionRow> rows = answer["info"].map(ContributionRow::from);
            kill = answer["kill"].textOr();
            // Must come before the move below, which takes the contents of `rows`; the place is
            // copied out as plain numbers.
            ownPlace = rank(rows, userModel().userID);
            ranking = std::move(rows);
            myInit = row(famousId);
            onComplete();
        },
        options());
}

void FamousBulidViewModel::reqGetReward(int placeID, Callback<> onComplete)
{
    call(
        {{"cmd", landmarks::claim.code}, {"placeID", placeID}},
        [=, this](const Value& answer) {
            const ClaimResult result = ClaimResult::from(answer["rState"]);
            rState = result;
            // When another player was first, nothing is credited here. The award is added before
            // the callback runs, so it does not depend on what the screen does next.
            if (result.isClaimedHere)
                userModel().award(getAward(placeID));
            onComplete();
        },
        options());
}

std::vector<FamousBuildRow> FamousBulidViewModel::rows() const
{
    const auto table = serverData().table<FamousBuildRow>();
    return {table.begin(), table.end()};
}

FamousBuildRow FamousBulidViewModel::row(int famousId) const
{
    return serverData().table<FamousBuildRow>().at(famousId);
}

LandmarkState FamousBulidViewModel::stateOf(int famousId) const
{
    const auto found = std::ranges::find(famousInfo, famousId, &LandmarkState::famousBuildID);
    return found != famousInfo.end() ? *found : LandmarkState::unbuilt(row(famousId));
}

// Goes through the table, so landmarks that the server did not list appear too, as unbuilt. The
// groups are 0 open, 1 unbuilt and 2 claimed: a table order of claimed, unbuilt, open comes out as
// open, unbuilt, claimed.
std::vector<LandmarkState> FamousBulidViewModel::sortState() const
{
    std::vector<LandmarkState> states;
    for (const FamousBuildRow& landmark : rows())
        states.push_back(stateOf(landmark.famousBuildID));
    const auto group = [](const LandmarkState& state) { return state.isRewardOpen() ? 0 : state.isBuilt() ? 2 : 1; };
    std::ranges::stable_sort(states, {}, group);
    return states;
}

bool FamousBulidViewModel::displayRed() const
{
    return std::ranges::any_of(famousInfo, &LandmarkState::isRewardOpen);
}

std::vector<int> FamousBulidViewModel::getServantOrder(int prope)
{
    const auto order = battle::SortieOrder::byAttribute(orderMemo, prope);
    std::vector<int> ids = servants.getServantOrder(order);
    // The projection turns each id into its status before the comparison: five ids, three of them
    // free, give 3. reqAllianceBuilde does not lower this count, so it holds as of the last call.
    buildAutoLast = static_cast<int>(
        std::ranges::count(ids, battle::SortieStatus::free, [this](int id) { return servants.getServantStatus(id); }));
    return ids;
}

bool FamousBulidViewModel::isCanBuild(int prope) const
{
    return !servants.getNotCombat(battle::SortieOrder::byAttribute(orderMemo, prope)).empty();
}

} // namespace landmarks
