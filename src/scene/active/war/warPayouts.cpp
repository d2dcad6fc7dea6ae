// The war model's payouts: the worship of an alliance and the points of its wins, the rank rewards, and the points
// exchange.
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/war.hpp"
#include "scene/active/war/warViewModel.hpp"

#include <charconv>

namespace war {
namespace {

/// "5_20": the level, then the member count.
std::pair<int, int> subStrings(std::string_view value)
{
    // "5_20" splits into 5 and 20. Text without leading digits leaves parsed at 0, so an empty
    // value gives 0 and 0.
    const auto cut = value.find('_');
    const auto number = [](std::string_view text) {
        int parsed = 0;
        std::from_chars(text.data(), text.data() + text.size(), parsed);
        return parsed;
    };
    // Without an underscore, cut + 1 would wrap round to 0 and the whole text would be read again
    // as the member count; "12" has to give 12 and 0.
    return {number(value.substr(0, cut)), cut == std::string_view::npos ? 0 : number(value.substr(cut + 1))};
}

/// A total that comes as a number or as a numeric text.
Amount amountOf(const Value& value)
{
    if (!value.isText())
        return value.integerOr(0);
    Amount parsed = 0;
    // The text is held in a local because from_chars reads through raw pointers into it.
    const std::string text = value.text();
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return parsed;
}

} // namespace

AdmireRow AdmireRow::from(const Value& row)
{
    // Level and member count share field 6, so they are split before the row is built.
    const auto [lv, members] = subStrings(row.at(6).textOr(""));
    return {.areaType = row.at(1).int32Or(0),
            .name = row.at(2).textOr(""),
            .allianceID = row.at(5).int32Or(0),
            .lv = lv,
            .members = members,
            .influence = amountOf(row.at(7)),
            .leader = row.at(8).textOr("")};
}

AdmireRound AdmireRound::from(const Value& row)
{
    return {.warID = row.at(1).int32Or(0),
            .matchID = row.at(2).int32Or(0),
            .isClaimed = row.at(3).int32Or(0) == 1,
            .opponentName = row.at(4).textOr(""),
            .opponentArea = row.at(5).int32Or(0),
            .result = row.at(6).int32Or(0),
            .opponentID = row.at(7).int32Or(0),
            .points = row.at(8).integerOr(0)};
}

void WarViewModel::reqAdmireList(Callback<> onDone)
{
    call(request(war::admireList.code), [=, this](const Value& answer) {
        allianceList = answer["allianceList"].map(AdmireRow::from);
        // Highest influence first. The sort is stable, so equal rows keep the order of the answer:
        // 50, 80, 50 becomes 80, then the two 50s as they came.
        std::ranges::stable_sort(allianceList, std::greater{}, &AdmireRow::influence);
        onDone();
    });
}

void WarViewModel::reqAdmire(int allianceID, int areaType, Callback<> onDone)
{
    Value data = request(war::admire.code);
    data.set("worshipAllianceID", allianceID);
    data.set("worshipAreaType", areaType);
    call(std::move(data), [=, this](const Value&) {
        admiredAlliance = allianceID;
        // The price is taken from the player's gold only when the answer arrives, not when the
        // request is sent, and before onDone, so the callback already sees the reduced amount.
        userModel().reduce(AwardEntry::resource(Resource::gold, schedule().base().worshipPrice));
        onDone();
    });
}

void WarViewModel::reqAllianceLogbush(Callback<> onDone)
{
    call(request(war::admireLog.code), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        myAdmireInfo = {.name = info.at(1).textOr(""),
                        .areaType = info.at(2).int32Or(0),
                        .influence = amountOf(info.at(3)),
                        .rank = info.at(4).int32Or(0),
                        .wins = info.at(5).int32Or(0)};
        myAdmireLogbush = info.at(7).map(AdmireRound::from);
        onDone();
    });
}

// Stores the points gained in addIntegral but leaves the round's claimed mark alone. That mark is
// set by updateAdmireInfo, which goes by warID and not by matchID.
void WarViewModel::reqGetIntegral(int matchID, Callback<> onDone)
{
    Value data = request(war::admirePoints.code);
    data.set("matchID", matchID);
    call(std::move(data), [=, this](const Value& answer) {
        addIntegral = answer["info"].at(1).integerOr(0);
        onDone();
    });
}

// The pointer leads into myAdmireLogbush and must not be kept across reqAllianceLogbush, whose
// answer replaces that list. Null means the log has no such round.
const AdmireRound* WarViewModel::getAdmireInfo(int warID) const
{
    const auto found = std::ranges::find(myAdmireLogbush, warID, &AdmireRound::warID);
    return found == myAdmireLogbush.end() ? nullptr : &*found;
}

void WarViewModel::updateAdmireInfo(int warID)
{
    for (AdmireRound& round : myAdmireLogbush)
        if (round.warID == warID)
            round.isClaimed = true;
}

// Gives the place, counted from 1, of the first won round still unclaimed, and 0 if there is none.
// With a claimed win, a loss and an unclaimed win, the result is 3.
int WarViewModel::getAwardState() const
{
    const auto found = std::ranges::find_if(
        myAdmireLogbush, [](const AdmireRound& round) { return round.result == 1 && !round.isClaimed; });
    return found == myAdmireLogbush.end() ? 0 : static_cast<int>(found - myAdmireLogbush.begin()) + 1;
}

// Follows the order of the schedule's playoff rounds and returns the warID of the first one lost.
// Rounds absent from the log are passed over; -1 means no loss was found.
int WarViewModel::checkAdmireAllianceFail() const
{
    for (const WarRoundRow& round : schedule().playoff())
        if (const AdmireRound* row = getAdmireInfo(round.warID); row && row->result == -1)
            return round.warID;
    return -1;
}

void WarViewModel::reqOnceAward(int kind, Callback<const Awards&> onDone)
{
    Value data = request(war::claimRankReward.code);
    data.set("warType", kind);
    call(std::move(data), [=, this](const Value& answer) {
        const Awards reward = awardsFrom(answer["reward"]);
        // The claim is marked and the reward credited before onDone, so a callback that redraws
        // the page works from the new state. Kind 1 maps to the server claim, any other kind to
        // the personal one.
        claims.markClaimed(kind == 1 ? crossServer::AwardType::server : crossServer::AwardType::personal);
        userModel().award(reward);
        onDone(reward);
    });
}

RewardStates WarViewModel::getIsGetAward(Seconds now) const
{
    // claimFlags yields the final's flag first, while the result below starts with the qualifiers,
    // so the order of these two names matters.
    const auto [finalFlag, qualifierFlag] = schedule().claimFlags(now);
    // The order of the tests sets the precedence: flag 2 gives 3 even for a claimed reward, and a
    // claimed one gives 2 whatever the band. What remains is 1 if the rank is in a band and the
    // flag is 1, else 0. An unclaimed reward with flag 1 but a rank outside the bands thus gives
    // 0.
    const auto stateOf = [&](int kind, bool isInBand, int flag) {
        if (flag == 2)
            return 3;
        if (isRewardClaimed(kind))
            return 2;
        return isInBand && flag == 1 ? 1 : 0;
    };
    // Each rank is checked against its own table: perAward for the qualifiers, aliAward for the
    // final.
    const bool qualifierIn = isInBand(myAlliancsecondeRank, perAward),
               finalIn = isInBand(myAllianceRankThefinal, aliAward);
    return {.qualifier = stateOf(1, qualifierIn, qualifierFlag),
            .isQualifierInBand = qualifierIn,
            .final = stateOf(2, finalIn, finalFlag),
            .isFinalInBand = finalIn};
}

void WarViewModel::activityaward(Callback<eventKit::ShopCounts> onDone)
{
    // The lambda doesn't capture the model: the counts are built locally and handed to onDone, so
    // the caller has to keep them.
    call(request(war::exchangeEntry.code), [=](const Value& answer) {
        eventKit::ShopCounts counts{.surplusIntegral = answer["info"].at(1).integerOr(0)};
        for (const Value& pair : answer["exchange"].items())
            counts.exchanged[pair.at(1).int32Or(0)] = pair.at(2).int32Or(0);
        onDone(counts);
    });
}

} // namespace war
