/*
 * Holds the state of the alliance battle and talks to the server about it. reqEnter() comes first:
 * it sets the alliance model that send() uses and the area that request() writes, loads the
 * tables, and has mappingEnter() unpack the answer. Later requests each update their part of that
 * state and then run the caller's callback, so a view can read the result there. The texts and the
 * award checks are worked out from this state and the current time on each call.
 */
#include "scene/map/allianceFight/allianceFightViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/allianceBattle/battleScreens.hpp"
#include "gamelib/battle/welfare.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/tableReload.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/allianceBattleTables.hpp"
#include "rules/commands/allianceFight.hpp"
#include "rules/tables/rows/systemAreaConfigRow.hpp"
#include "ui/gColor.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace allianceFight {
namespace {

constexpr int crossActivity = 502;
constexpr int areaActivity = 2;
constexpr StoredKey skipMemo{Shelf::data, "alliFightIsSkip"};
/// A rank that does not read as a number counts as this in the preparation's text.
constexpr int unranked = 10000;
// The last rank that counts as listed: 100 is inside, 101 is not.
constexpr int shownRanks = 100;

// Takes a number, or a text made of digits alone: "57" gives 57, while "-1" or a word gives
// nothing. The check for an empty text is needed because all_of() accepts an empty range and
// stoi() would then throw.
std::optional<int> rankFrom(const Value& value)
{
    if (value.isNumber())
        return value.int32();
    if (value.isText()) {
        const std::string text = value.text();
        if (!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoi(text);
    }
    return std::nullopt;
}

TextRun red(std::string text)
{
    return {.text = std::move(text), .color = gColor::red};
}

} // namespace

// Positions in the server's rows count from 1. A missing alliance id becomes noOpponent and not 0.
EnemyRecord EnemyRecord::from(const Value& row)
{
    return {.areaType = row.at(1).int32Or(0),
            .allianceID = row.at(2).integerOr(allianceBattle::noOpponent),
            .name = row.at(3).textOr(),
            .lv = row.at(4).int32Or(0),
            .fightRank = rankFrom(row.at(5)),
            .state = row.at(6).int32Or(0),
            .sendNum = row.at(7).int32Or(0)};
}

// Position 4 is not read; the total is at 5.
NoticeSide NoticeSide::from(const Value& side)
{
    return {.areaType = side.at(1).int32Or(0),
            .allianceID = side.at(2).integerOr(0),
            .name = side.at(3).textOr(),
            .total = side.at(5).integerOr(0)};
}

NoticeRow NoticeRow::from(const Value& row)
{
    return {.winner = NoticeSide::from(row.at(1)), .loser = NoticeSide::from(row.at(2)), .time = row.at(3).textOr()};
}

AwardGetInfo AwardGetInfo::from(const Value& status)
{
    // An empty status yields a record with isPresent false, which hides both the award button and
    // its red dot.
    if (status.size() == 0)
        return {};
    const Value& from = status.at(1);
    // The time may come as a number or as digits in a text. A missing personal status becomes -1,
    // because isShowRed() takes 0 as an award still to be claimed.
    return {.isPresent = true,
            .claimFrom = from.isText() ? rankFrom(from).value_or(0) : from.integerOr(0),
            .claimer = status.at(2).textOr(),
            .personal = status.at(3).int32Or(-1),
            .hasAwards = status.at(4).size() > 0,
            .isWin = status.at(5).int32Or(0) != 0};
}

// Adds the player's guid to each request. The alliance model must be set by then, so nothing may
// be sent before reqEnter().
void AllianceFightViewModel::send(Value data, Callback<const Value&> onAnswer)
{
    data.set("guid", userModel().guid);
    allianceModel->baseCall({.data = std::move(data), .ackFunc = keepingAlive(std::move(onAnswer))});
}

Value AllianceFightViewModel::request(std::string_view cmd, const Value& extra) const
{
    Value data = crossServer::groupRequest(cmd, areaID);
    data.set("userID", userModel().userID);
    // The extra fields are written last, so one with the same name as a common field replaces it.
    for (const auto& [name, value] : extra.fields())
        data.set(name, value);
    return data;
}

void AllianceFightViewModel::reqEnter(Callback<> onEntered)
{
    // Uses the alliance model of the opener if there is one, so that changes made here, such as
    // the dispatch hint, reach the opener's model too.
    allianceModel = fightParams().allianceModel;
    if (!allianceModel)
        allianceModel = alliance::newAllianceModel();
    const auto load = [this, onEntered] {
        loadTables();
        if (const auto url = userModel().crossUrl.find(crossActivity); url != userModel().crossUrl.end())
            runtimeData().areaRankUrl = url->second;
        // The loop does not stop at a match, so the last row of this activity type decides the
        // area. It must run before request(), which writes the area into the data.
        for (const SystemAreaConfigRow& row : serverData().table<SystemAreaConfigRow>())
            if (row.activeType == areaActivity)
                areaID = row.areaID;
        send(request(allianceFight::enter.code, {{"allianceID", userModel().alliance.allianceID}}),
             [this, onEntered](const Value& answer) {
                 mappingEnter(answer);
                 onEntered();
             });
    };
    // A bag or bonus table that has not come down yet is fetched first.
    if (!allianceBattle::hasBattleTables(serverData().tables(), allianceBattle::Variant::battle))
        gUI::checkServerData(load);
    else
        load();
}

// Unpacks the answer to the entry by position. The server counts days from 1 and the array from 0,
// hence the shift.
void AllianceFightViewModel::mappingEnter(const Value& answer)
{
    const Value& info = answer["info"];
    battleTime = info.at(1).at(1).integerOr(0);
    calcResultTime = info.at(1).at(2).integerOr(0);
    for (int day = 1; day <= 3; ++day)
        weekDays[day - 1] = info.at(2).at(day).int32Or(0);
    // The dispatch summed up, before the join list is asked for.
    core.joinCount = info.at(3).int32Or(0);
    core.joinTotal = info.at(4).integerOr(0);
    core.ownServantID = info.at(5).int32Or(0);
    core.ownServantFightValue = info.at(6).integerOr(0);
    myAllianceFightRank = rankFrom(info.at(7));
    minJoin = info.at(8).int32Or(0);
    // A missing level falls back to the one that the alliance model already holds.
    core.allianceLV = info.at(9).isPresent() ? info.at(9).int32() : allianceModel->allianceInfo.base.lv;
    // Both are cleared first, so that an opponent from an earlier entry does not stay. An empty
    // `enemyDrawn` means that the draw is not done; a drawn enemy whose isNone() holds means a
    // battle without an opponent.
    enemyDrawn.reset();
    enemy = {};
    if (answer["enemy"].isPresent() && answer["enemy"].at(1).isPresent()) {
        enemy = EnemyRecord::from(answer["enemy"]);
        enemyDrawn = enemy;
    }
    awardGetInfo = AwardGetInfo::from(answer["status"]);
    // The result counts as recent until claimFrom + preparation - calcResultTime. With 1000, 600
    // and 100 as sample values, that is up to and including 1500.
    const bool isRecent =
        awardGetInfo.isPresent && timelib::getCurTime() <= awardGetInfo.claimFrom + preparation - calcResultTime;
    // While the result is recent, the opponent in this answer is also the last one; after that the
    // server's separate record is used.
    lastOpponent = isRecent && answer["enemy"].isPresent() ? enemy : EnemyRecord::from(answer["last"]);
    tNotice = answer["notice"].map(NoticeRow::from);
    welfare::takeList(answer["welfare"]);
}

bool AllianceFightViewModel::isPreparing() const
{
    // The last second still belongs to the preparation.
    return timelib::getCurTime() <= getPreOverTime();
}

std::vector<TextRun> AllianceFightViewModel::getPrepareText() const
{
    const int rank = myAllianceFightRank.value_or(unranked);
    const std::string joined = "Наш союз записан на битву союзов. Дождитесь её начала.";
    const std::string few = ". Отправляйте советников скорее!";
    if (rank <= shownRanks) {
        if (!enemyDrawn)
            return {{.text = "Идёт подбор соперника…"}};
        if (joinCount() < minJoin)
            return {{.text = "Противник в этой битве: "},
                    red(allianceBattle::serverLabel(enemy.areaType) + ' ' + enemy.name),
                    {.text = ". Для битвы нужно участников: "},
                    red(numlib::grouped(minJoin)),
                    {.text = few}};
        if (enemy.isNone())
            return {{.text = joined}};
        return {{.text = "Противник в этой битве: "},
                red(allianceBattle::serverLabel(enemy.areaType) + ' ' + enemy.name),
                {.text = ". Наш союз записан на битву, дождитесь её начала."}};
    }
    if (rank == unranked)
        return {{.text = "Союз, записавшийся впервые, сражается со следующей битвы союзов"}};
    if (joinCount() < minJoin)
        return {{.text = "Для битвы нужно участников: "}, red(numlib::grouped(minJoin)), {.text = few}};
    return {{.text = joined}};
}

// The order of the checks decides the text. Take a minimum of 5 and 3 advisers of our own: a drawn
// enemy with 4 means no battle at all; against 5, rank 40 reads as a defeat and rank 140 as not
// taking part. The clock and the draw matter only when our own side has enough.
std::vector<TextRun> AllianceFightViewModel::getOpenFightText() const
{
    const std::string minText = numlib::grouped(minJoin);
    if (!myAllianceFightRank)
        return {{.text = "Союз, записавшийся впервые, сражается со следующей битвы союзов"}};
    const int rank = *myAllianceFightRank;
    if (joinCount() < minJoin && enemyDrawn && enemy.sendNum < minJoin)
        return {{.text = "У обоих союзов меньше участников, чем нужно (" + minText + "): битва союзов не состоится"}};
    if (joinCount() < minJoin && rank > 0 && rank <= shownRanks)
        return {{.text = "Для битвы нужно участников: " + minText + ". Битва союзов проиграна"}};
    if (joinCount() < minJoin)
        return {{.text = "Для битвы нужно участников: " + minText + ". Наш союз в ней не участвует"}};
    if (timelib::getCurTime() > openFightTime())
        return {{.text = "Нажмите, чтобы посмотреть итоги битвы союзов"}};
    if (!enemyDrawn)
        return {{.text = "Идёт подбор соперника…"}};
    if (enemy.isNone())
        return {{.text = "Ни один союз не осмелился принять бой: эта битва союзов выиграна без боя!"}};
    return {{.text = "Противник в этой битве: "},
            red(allianceBattle::serverLabel(enemy.areaType) + ' ' + enemy.name),
            {.text = ". Наш союз записан на битву, дождитесь её начала"}};
}

std::string AllianceFightViewModel::servantName(int servantID)
{
    return getServantName(servantID);
}

void AllianceFightViewModel::takeJoinsAndFought(const Value& answer)
{
    takeJoins(answer);
    // The answer carries the full list, so the old set is dropped and not added to.
    core.fought.clear();
    for (const Value& id : answer["servant"].items())
        core.fought.insert(id.int32());
}

void AllianceFightViewModel::reqCheckJoin(Callback<> onDone)
{
    // Sent with the command and the guid alone, without the area fields that request() adds.
    send({{"cmd", allianceFight::checkJoin.code}}, [this, onDone](const Value& answer) {
        takeJoinsAndFought(answer);
        tryCall(onDone);
    });
}

void AllianceFightViewModel::reqCheckServant(int servantID, Callback<> onDone)
{
    send(request(allianceFight::checkServant.code, {{"servantID", servantID}}),
         [this, servantID, onDone](const Value& answer) {
             takeJoinsAndFought(answer);
             // Keeps the hint in the alliance model in step with the dispatch: an id of 0 turns it
             // off.
             allianceModel->allianceInfo.self.isHintAllianceFight = servantID != 0;
             tryCall(onDone);
         });
}

void AllianceFightViewModel::reqUsePlan(int planID, int servantID, Callback<> onDone)
{
    // An unknown plan ends here, without a request and without onDone. The callback below captures
    // the item's id by value, so it does not depend on the table's row.
    const allianceBattle::PlanRow* row = planRow(planID);
    if (!row)
        return;
    const int propID = row->propID;
    send(request(allianceFight::usePlan.code, {{"planID", planID}, {"servantID", servantID}}),
         [this, propID, onDone](const Value& answer) {
             takePlan(answer, propID);
             tryCall(onDone);
         });
}

void AllianceFightViewModel::reqEnterFight(Callback<> onDone)
{
    send(request(allianceFight::enterFight.code, {{"allianceID", userModel().alliance.allianceID}}),
         [this, onDone](const Value& answer) {
             fightState = answer["info"].at(2).int32Or(0);
             core.fightList = allianceBattle::lineUpFrom(answer["team"]);
             const Value& memo = storageData().get(skipMemo);
             // The memo holds the battle time of an earlier entry. It has to equal the current
             // one, so a memo from a previous battle has no effect, and a missing memo reads as 0.
             isSkip = fightState > 0 && memo.integerOr(0) == openFightTime();
             if (!isSkip) {
                 storageData().set(skipMemo, openFightTime());
                 storageData().saveStroage();
             }
             // The duels are computed here from the line-up, which must be stored first. Otherwise
             // nothing is simulated and the outcome is set directly from myIsWin().
             if (bothIsNormalFight())
                 simulate();
             else
                 core.outcome.isLeftWin = myIsWin();
             tryCall(onDone);
         });
}

void AllianceFightViewModel::reqGetNotice(Callback<> onDone)
{
    send(request(allianceFight::getNotice.code), [this, onDone](const Value& answer) {
        tNotice = answer["notice"].map(NoticeRow::from);
        tryCall(onDone);
    });
}

// Each side is named by its alliance id together with its area type. The line-up goes into the
// same `core` that reqEnterFight() fills, so a playback replaces the battle loaded before it.
void AllianceFightViewModel::reqFightPlayback(const NoticeRow& row, Callback<> onDone)
{
    send(request(allianceFight::playback.code, {{"winAllianceID", row.winner.allianceID},
                                                {"winAreaType", row.winner.areaType},
                                                {"failAllianceID", row.loser.allianceID},
                                                {"failAreaType", row.loser.areaType}}),
         [this, onDone](const Value& answer) {
             core.fightList = allianceBattle::lineUpFrom(answer["result"]);
             // A record of a side without members has no duels; it shows the plate without a fight.
             simulate();
             tryCall(onDone);
         });
}

bool AllianceFightViewModel::isShowRed() const
{
    const Seconds now = timelib::getCurTime();
    // The claim opens one second after claimFrom, the same limit that reqGetAward() applies.
    if (!awardGetInfo.isPresent || now <= awardGetInfo.claimFrom)
        return false;
    // Either the player's own award is waiting, or the player's position is 1 or 2 and nobody has
    // claimed the alliance's award.
    return awardGetInfo.personal == 0 || (userModel().alliance.position <= 2 && awardGetInfo.claimer.empty());
}

bool AllianceFightViewModel::isShowAward() const
{
    if (!awardGetInfo.isPresent || !awardGetInfo.hasAwards)
        return false;
    const Seconds now = timelib::getCurTime();
    const Seconds from = awardGetInfo.claimFrom;
    // The button goes away after a battle only when three things hold: the time limit is reached,
    // the alliance's award has a claimer, and the personal one is not waiting. With the sample
    // values 1000, 600 and 100, that can happen from 1500 on.
    if (now >= from + preparation - calcResultTime && !awardGetInfo.claimer.empty() && awardGetInfo.personal != 0)
        return false;
    if (from <= now && now <= claimEnd())
        return true;
    // Outside the claim period, the button is there for an alliance with a listed rank or with
    // enough advisers sent.
    return (myAllianceFightRank && *myAllianceFightRank <= shownRanks) || joinCount() >= minJoin;
}

void AllianceFightViewModel::reqPersonAward(Callback<> onDone)
{
    send({{"cmd", allianceFight::personAward.code}}, [this, onDone](const Value& answer) {
        // The status comes with the lists, so the red dot and the button's checks use fresh values
        // as well.
        awardGetInfo = AwardGetInfo::from(answer["status"]);
        aAwardList = {awardsFrom(answer["reward"].at(1)), awardsFrom(answer["reward"].at(2))};
        tryCall(onDone);
    });
}

void AllianceFightViewModel::reqGetAward(int receiveType, Callback<const Awards&> onDone)
{
    // Too early a claim ends in a toast: no request is sent and onDone does not run.
    if (timelib::getCurTime() <= awardGetInfo.claimFrom) {
        gUI::toast("Битва союзов ещё не началась");
        return;
    }
    send({{"cmd", allianceFight::getAward.code}, {"receiveType", receiveType}}, [this, onDone](const Value& answer) {
        // Stored before onDone, so that a refresh of the red dot from there already sees the
        // claim.
        awardGetInfo = AwardGetInfo::from(answer["status"]);
        const Awards granted = awardsFrom(answer["reward"]);
        // The alliance's experience and wealth join the standing that the alliance's screens show; the next base
        // record of the alliance has the last word.
        userModel().award(granted);
        tryCall(onDone, granted);
    });
}

} // namespace allianceFight
