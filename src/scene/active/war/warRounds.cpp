// The war model's rounds: the own alliance's fight list, the replays of its matches, the round points and the
// dispatch of one round, which the shared dispatch panel edits.
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/allianceBattleTables.hpp"
#include "rules/commands/war.hpp"
#include "scene/active/war/warViewModel.hpp"

namespace war {
namespace {

// Requests for the own alliance's fights, their replays and points, and the dispatch into one
// round all store their answer in the model first and call onDone last. The fight list is the base
// for the lookups of wins, losses and unclaimed points, so reqFightList has to be answered before
// they mean anything. The dispatch requests act on the round in editingWarID, which must be set
// beforehand, and share the state in core with the replay. This key holds the rounds whose replay
// was already opened, and it outlives the model in the stored data.
constexpr StoredKey watchedRounds{Shelf::data, "tIsFirstLookWarID"};

/// What a dispatched servant brings to the war's replays: his outfit, level, force books and force; all 0 for a
/// servant the player does not hold, as for a recall.
void addServantLook(Value& data, int servantID)
{
    const auto found = userModel().servants.find(servantID);
    const Servant* servant = found == userModel().servants.end() ? nullptr : &found->second;
    const ServantStats stats = player::servantStats();
    // The four fields are sent even when the servant isn't held, with 0 in place of his values.
    data.set("servantSkinID", servant ? servant->skinID : 0);
    data.set("servantLV", servant ? servant->lv : 0);
    data.set("forceAptitude", servant ? stats.getBookAttrs(*servant)[Attribute::force] : 0);
    data.set("force", servant ? stats.getAttrs(*servant)[Attribute::force] : 0);
}

} // namespace

FightRow FightRow::from(const Value& row)
{
    return {.warID = row.at(1).int32Or(0),
            .matchID = row.at(2).int32Or(0),
            .result = row.at(3).int32Or(0),
            .servantID = row.at(4).int32Or(0),
            .ownCount = row.at(5).int32Or(0),
            .ownTotal = row.at(6).integerOr(0),
            .opponentArea = row.at(7).int32Or(0),
            .opponentID = row.at(8).int32Or(0),
            .opponentName = row.at(9).textOr(""),
            .opponentCount = row.at(10).int32Or(0),
            .opponentTotal = row.at(11).integerOr(0),
            .isClaimed = row.at(12).int32Or(0) == 1};
}

void WarViewModel::reqFightList(Callback<> onDone)
{
    Value data = request(war::fightList.code);
    call(std::move(data), [=, this](const Value& answer) {
        const Value& match = answer["match"];
        // Rank, level and rows are all stored before loadTables and onDone run.
        myAllianceRank = match.at(1).int32Or(0);
        core.allianceLV = match.at(2).int32Or(0);
        myAllianceFightList = match.at(3).map(FightRow::from);
        loadTables();
        onDone();
    });
}

// The pointer leads into myAllianceFightList, so it must not be kept across the next reqFightList,
// whose answer replaces the list. Null means the round isn't in it.
const FightRow* WarViewModel::getOneFigehtInfo(int warID) const
{
    const auto found = std::ranges::find(myAllianceFightList, warID, &FightRow::warID);
    return found == myAllianceFightList.end() ? nullptr : &*found;
}

int WarViewModel::winCount() const
{
    return static_cast<int>(std::ranges::count(myAllianceFightList, 1, &FightRow::result));
}

// Counts from 1 so that 0 can mean nothing is left to claim. If the first row is a claimed win and
// the second an unclaimed one, the result is 2.
int WarViewModel::getRewardIndex() const
{
    for (std::size_t index = 0; index < myAllianceFightList.size(); ++index)
        if (myAllianceFightList[index].result == 1 && !myAllianceFightList[index].isClaimed)
            return static_cast<int>(index) + 1;
    return 0;
}

int WarViewModel::checkAllianceFail() const
{
    // isPlayoff is asked with the row's place counted from 1, but the result is the row's warID.
    // For a loss in the third row it asks about 3, so this relies on the order of the list.
    // Without a playoff loss the result is -1.
    for (std::size_t index = 0; index < myAllianceFightList.size(); ++index)
        if (myAllianceFightList[index].result == -1 && schedule().isPlayoff(static_cast<int>(index) + 1))
            return myAllianceFightList[index].warID;
    return -1;
}

// onDone receives 1 when the fight was simulated and 2 when a side has no members and there is
// nothing to play.
void WarViewModel::reqFightPlayback(int matchID, Callback<int> onDone, int shownFirst)
{
    Value data = request(war::playback.code);
    data.set("matchID", matchID);
    call(std::move(data), [=, this](const Value& answer) {
        allianceBattle::LineUp lineUp = allianceBattle::lineUpFrom(answer["send"]);
        // The alliance asked for, or else the own, is drawn on the left.
        const int first = shownFirst != 0 ? shownFirst : ownAlliance ? ownAlliance->allianceID : 0;
        // Swaps only if the wanted alliance came second. With no known alliance, or one found on
        // neither side, the order of the answer stays.
        if (first != 0 && lineUp[1].allianceID == first)
            std::swap(lineUp[0], lineUp[1]);
        core.fightList = std::move(lineUp);
        // Cleared before the check for members, so what was heard in an earlier replay is dropped
        // in either outcome.
        core.heard.clear();
        if (!allianceBattle::bothHaveMembers(core.fightList)) {
            onDone(2);
            return;
        }
        simulate();
        onDone(1);
    });
}

// Asking also records the round: the first call for a warID gives 0 and stores it, later calls
// give 1. Call it once per opening and keep the result.
int WarViewModel::isFirstLookCombat(int warID)
{
    Value watched = storageData().get(watchedRounds);
    const std::string key = std::to_string(warID);
    if (watched.isPresent() && watched[key].isPresent())
        return 1;
    // Rounds are stored under text keys, "7" for round 7, which needs a record; an absent value or
    // a list is replaced by an empty one.
    if (!watched.isPresent() || watched.isList())
        watched = Value::record();
    watched.set(key, 1);
    storageData().set(watchedRounds, watched);
    return 0;
}

void WarViewModel::reqGetWarIntegral(int matchID, Callback<> onDone)
{
    Value data = request(war::claimRoundPoints.code);
    data.set("matchID", matchID);
    call(std::move(data), [=, this](const Value& answer) {
        addIntegral = answer["info"].at(1).integerOr(0);
        // Marks the row locally, so getRewardIndex moves on to the next unclaimed win without the
        // fight list being requested again.
        for (FightRow& row : myAllianceFightList)
            if (row.matchID == matchID)
                row.isClaimed = true;
        onDone();
    });
}

void WarViewModel::takeRoundJoins(const Value& answer)
{
    takeJoins(answer);
}

void WarViewModel::reqCheckJoin(Callback<> onDone)
{
    Value data = request(war::checkJoin.code);
    data.set("round", editingWarID);
    call(std::move(data), [=, this](const Value& answer) {
        // The joins are taken first, so that getCheckType below is asked after this answer has
        // been applied.
        takeRoundJoins(answer);
        // The servants of the player's own row in this round may still be changed.
        core.fought.clear();
        // The set is rebuilt from the answer, and only servants whose check type is other or
        // notJoined enter it.
        for (const Value& id : answer["servant"].items())
            if (const int servantID = id.int32Or(0); getCheckType(servantID) == allianceBattle::CheckType::other ||
                                                     getCheckType(servantID) == allianceBattle::CheckType::notJoined)
                core.fought.insert(servantID);
        onDone();
    });
}

void WarViewModel::reqCheckServant(int servantID, Callback<> onDone)
{
    Value data = request(war::checkServant.code);
    data.set("round", editingWarID);
    data.set("servantID", servantID);
    data.set("nickName", userModel().nickName);
    addServantLook(data, servantID);
    call(std::move(data), [=, this](const Value& answer) {
        takeRoundJoins(answer);
        // A dispatched servant leaves the fought set, whereas a servantID of 0 or less leaves the
        // set untouched.
        if (servantID > 0)
            core.fought.erase(servantID);
        onDone();
    });
}

void WarViewModel::reqUsePlan(int planID, int servantID, Callback<> onDone)
{
    const allianceBattle::PlanRow* row = planRow(planID);
    // For an unknown plan no request is sent and onDone never runs, so a caller must not wait for
    // it.
    if (!row)
        return;
    // Copied out now because the answer comes later; the lambda then needs the number alone and
    // not the pointer to the table's row.
    const int propID = row->propID;
    Value data = request(war::usePlan.code);
    data.set("round", editingWarID);
    data.set("planId", planID);
    data.set("servantID", servantID);
    addServantLook(data, servantID);
    call(std::move(data), [=, this](const Value& answer) {
        takePlan(answer, propID);
        onDone();
    });
}

} // namespace war
