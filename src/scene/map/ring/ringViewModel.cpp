/*
 * Keeps the arena's state and fills it from server answers. The entry has to come first: it sets
 * the type and area that the later requests send, along with the names, reward tables, schedule
 * and claim flags. Each answer is stored before the caller's callback runs, so a screen opened by
 * that callback finds the model up to date. Claim states are not stored but worked out on demand
 * from the backed side, the winner, the flags and the place.
 */
#include "scene/map/ring/ringViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/ring.hpp"
#include "scene/map/ring/ringTexts.hpp"
#include "util/numberText.hpp"
#include "util/random.hpp"
#include "util/utf8.hpp"

namespace ring {
namespace {

/// Every arena request is refused with -7 and a reason, which the player sees.
const CallOptions refusing{.minus7 = OtherStat::refusal};
// These go out as the request's "rewardType", so they must keep the numbers the server expects.
constexpr int personalReward = 2, sideReward = 1;

template <class Row>
const Row* rowOfArea(int areaID)
{
    // Gives null when the table has no row for the area; mappingEnter then leaves the matching
    // list as it was.
    return serverData().tables().find<Row>(areaID);
}

} // namespace

// Fields are taken by position, with the outfit nested in field 6. An honor that cannot be read
// becomes 1, and an outfit or expiry that cannot be read becomes 0, which skinAt takes as no
// outfit and as no end.
SupporterRow SupporterRow::from(const Value& row)
{
    const Value& outfit = row.at(6);
    return {.areaType = row.at(1).int32(),
            .nickName = row.at(2).textOr(),
            .honorID = row.at(3).int32Or(1),
            .value = row.at(4).integer(),
            .userID = row.at(5).int32(),
            .skinID = outfit.at(1).int32Or(0),
            .expiry = outfit.at(2).integerOr(0)};
}

std::vector<SupporterRow> supportersFrom(const Value& list)
{
    return list.map(&SupporterRow::from);
}

SideResult SideResult::from(const Value& row)
{
    return {.total = row.at(1).integer(), .count = row.at(2).int32(), .supporters = supportersFrom(row.at(3))};
}

Place Place::from(const Value& value)
{
    // Zero, negative numbers and values that are no number all end as no place, and text() is then
    // empty; 5 becomes place 5.
    const int number = value.int32Or(0);
    return number > 0 ? Place{number} : Place{};
}

bool RingViewModel::isOpen(int openType)
{
    return !getOpenAcctive(serverData().tables(), openType, timelib::getCurTime()).empty();
}

void RingViewModel::reqEnter(Callback<> onEntered)
{
    // The type is copied into the callback and stored only with the answer, so a refused entry
    // leaves activeType unchanged.
    const int openType = params<EventParams>().openType;
    call(
        {{"cmd", ring::enter.code}, {"rankType", openType}},
        [=, this](const Value& answer) {
            // Must precede mappingEnter, which picks the claim row, the address and the table rows
            // by activeType.
            activeType = openType;
            mappingEnter(answer);
            onEntered();
        },
        refusing);
}

void RingViewModel::mappingEnter(const Value& answer)
{
    const TableSet& tables = serverData().tables();
    struct Claims {
        std::optional<bool> side, personal;
    } claims;
    // A row holds the type and then a pair of flags, side first and personal second; nonzero means
    // claimed. Without a row for this arena both flags stay unset, which the claim states report
    // as none.
    for (const Value& row : answer["rankInfo"].items())
        if (row.at(1).int32Or(0) == activeType)
            claims = {row.at(2).at(1).integer() != 0, row.at(2).at(2).integer() != 0};
    std::optional<std::string> address;
    // The text is a list of "type,address" pairs split by semicolons. For type 2, "1,a;2,b" gives
    // "b"; pairs with fewer than two pieces are passed over, and the last match wins.
    for (const std::string& pair : common::split(answer["info"].at(1).textOr(), ";")) {
        const auto pieces = common::split(pair, ",");
        if (pieces.size() >= 2 && parseInteger(pieces[0]) == activeType)
            address = pieces[1];
    }

    // The area comes from this row and is the key of the three reward and display tables read
    // next, so it has to be set before them.
    ringConfig = tables.row<InitRingRow>(activeType);
    areaID = ringConfig.AreaID;
    if (const auto* row = rowOfArea<PerRingAwardRow>(areaID))
        perAward = row->rankDetail;
    if (const auto* row = rowOfArea<AliRingAwardRow>(areaID))
        aliAward = row->rankDetail;
    if (const auto* row = rowOfArea<ShowDigitRow>(areaID))
        showDigit = row->showDetail;
    name1 = isAdvisers() ? getServantName(ringConfig.id1) : getWifeName(ringConfig.id1);
    name2 = isAdvisers() ? getServantName(ringConfig.id2) : getWifeName(ringConfig.id2);
    // Assigned even when unset, so that entering again does not keep a flag from an earlier
    // answer.
    ownAlliance.isClaimed = claims.side;
    ownRank.isClaimed = claims.personal;
    // If the answer names no address for this type, the one already in the runtime data stays.
    if (address)
        runtimeData().areaRankUrl = *address;
    activeTimeConfig = scheduleOf(tables, activeType).value_or(ActiveTimeDetail{});
}

// Valid only after the entry, since areaID and activeType are both 0 before it.
Value RingViewModel::request(std::string_view cmd) const
{
    return crossServer::eventRequest(cmd, areaID, activeType);
}

void RingViewModel::reqMain(Callback<> onComplete)
{
    call(
        request(ring::enterArena.code),
        [=, this](const Value& answer) {
            const Value& info = answer["info"];
            // A backed side or winner that cannot be read becomes 0, which the claim states treat
            // as none.
            const int backed = info.at(1).int32Or(0), winner = info.at(2).int32Or(0);
            ownRank.place = Place::from(info.at(3));
            ownTeam = backed;
            winTeam = winner;
            onComplete();
        },
        refusing);
}

void RingViewModel::reqRing(Callback<> onComplete)
{
    call(
        request(ring::contest.code),
        [=, this](const Value& answer) {
            // Both lists are replaced as a whole, so nothing of an earlier contest answer remains.
            auto side1 = supportersFrom(answer["Team1"].at(1)), side2 = supportersFrom(answer["Team2"].at(1));
            const Amount value = answer["MyInfo"].at(1).integerOr(0);
            team1 = std::move(side1);
            team2 = std::move(side2);
            ownValue = value;
            onComplete();
        },
        refusing);
}

void RingViewModel::reqFinalRank(Callback<> onComplete)
{
    call(
        request(ring::finalRank.code),
        [=, this](const Value& answer) {
            auto result = std::pair(SideResult::from(answer["Team1"]), SideResult::from(answer["Team2"]));
            const Value& mine = answer["MyInfo"];
            ownRank.place = Place::from(mine.at(1));
            ownRank.value = mine.at(2).integerOr(0);
            // RingView takes a filled rank as the sign that the standings are here and skips the
            // request, so the player's place and value are stored before it.
            rank = std::move(result);
            onComplete();
        },
        refusing);
}

void RingViewModel::reqDispatch(int teamID, Callback<> onComplete)
{
    call(
        {{"cmd", ring::dispatch.code}, {"rankType", activeType}, {"teamID", teamID}},
        [=, this](const Value&) {
            // The side changes only when the server has accepted the choice; a refusal leaves the
            // earlier one.
            ownTeam = teamID;
            onComplete();
        },
        refusing);
}

// The flag is held by reference until the answer arrives, so it must live as long as the model;
// both callers pass a member of it.
void RingViewModel::reqAward(int rewardType, std::optional<bool>& flag, Callback<> onComplete)
{
    Value data = request(ring::claim.code);
    data.set("rewardType", rewardType);
    call(
        std::move(data),
        [=, this, &flag](const Value& answer) {
            Awards reward = awardsFrom(answer["reward"]), skins = awardsFrom(answer["rewardSkin"]);
            lastClaimed = std::move(reward);
            lastClaimedSkins = std::move(skins);
            // Flag and player record are brought up to date before the callback, so a screen
            // redrawn there already sees the reward as claimed.
            flag = true;
            userModel().award(lastClaimed);
            userModel().award(lastClaimedSkins);
            onComplete();
        },
        refusing);
}

void RingViewModel::reqOnceAward(Callback<> onComplete)
{
    reqAward(personalReward, ownRank.isClaimed, std::move(onComplete));
}

void RingViewModel::reqAllianceAward(Callback<> onComplete)
{
    reqAward(sideReward, ownAlliance.isClaimed, std::move(onComplete));
}

Status RingViewModel::getTimeStatus() const
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function.
    return ring::getTimeStatus(activeTimeConfig, timelib::getCurTime());
}

const Servant* RingViewModel::getServant(int id) const
{
    const auto found = userModel().servants.find(id);
    return found == userModel().servants.end() ? nullptr : &found->second;
}

const Wife* RingViewModel::getWife(int id) const
{
    const auto found = userModel().wives.find(id);
    return found == userModel().wives.end() ? nullptr : &found->second;
}

// Ownership is tested before exile, so a locked character gives the first reason and an owned but
// exiled one the second.
std::string RingViewModel::getRoleState(int id) const
{
    const auto& record = userModel();
    if (isAdvisers()) {
        if (!getServant(id))
            return "Этот советник ещё не открыт";
        if (record.exileServants.contains(id))
            return "Советник уже сослан";
        return {};
    }
    if (!getWife(id))
        return "Эта красавица ещё не открыта";
    if (record.exileWifes.contains(id))
        return "Красавица уже отправлена в прачечную";
    return {};
}

std::vector<int> RingViewModel::getSkinReview() const
{
    std::vector<int> outfits;
    if (perAward.empty())
        return outfits;
    const RingBand& first = perAward.front();
    // The three lists are walked in order and the first sighting counts: outfits 5, 7, 5 give 5,
    // 7.
    for (const Awards* list : {&first.award, &first.award1, &first.award2})
        for (const AwardEntry& entry : *list)
            if (entry.kind == AwardKind::outfit && std::ranges::find(outfits, entry.id) == outfits.end())
                outfits.push_back(entry.id);
    return outfits;
}

std::string RingViewModel::getServantText() const
{
    return std::string(gRandom().pick(tauntsOf(kind())));
}

ClaimState RingViewModel::personalClaimState() const
{
    // The test for 0 is needed because both sides are 0 before a choice and a result, and
    // comparing them alone would pass as a win.
    if (ownTeam == 0 || ownTeam != winTeam)
        return ClaimState::unavailable;
    if (!ownRank.isClaimed)
        return ClaimState::none;
    if (*ownRank.isClaimed)
        return ClaimState::claimed;
    // Backing the winner is not enough: a player without a place, or with one that the bands do
    // not reward, gets unavailable.
    return ownRank.place.number && earnsPersonalReward(perAward, *ownRank.place.number) ? ClaimState::claimable
                                                                                        : ClaimState::unavailable;
}

ClaimState RingViewModel::sideClaimState() const
{
    if (winTeam == 0)
        return ClaimState::unavailable;
    if (!ownAlliance.isClaimed)
        return ClaimState::none;
    if (*ownAlliance.isClaimed)
        return ClaimState::claimed;
    // Unlike the personal reward, this one asks only that some side was backed. With winner 1,
    // backed side 2 and an unset claim (flag false), it is claimable while the personal one is
    // unavailable.
    return ownTeam != 0 ? ClaimState::claimable : ClaimState::unavailable;
}

} // namespace ring
