/*
 * Fetches the event's entry, standings and claims, keeps them in public fields for the screens,
 * and answers the screens' questions from those fields. Control starts in `reqEnter`, which
 * switches to the event's address and reads the tables, then passes through `reqEnter2` into
 * `mapEventEntry`. Requests sent through `baseCall` share one path: the answer's `gameOver` is
 * taken, the digests are compared with the device's memo, and then the handler runs. The memo is
 * loaded, changed and stored whole around each use, and `fillStandings` merges it with the fresh
 * survivors.
 */
#include "scene/active/eliminationTribunal/jueDiYaMenViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/eliminationTribunal.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"
#include "scene/active/eliminationTribunal/tribunalTexts.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace elimination {
namespace {

constexpr std::string_view homeScene = "home.homeView";
constexpr std::string_view defaultPassName = "Пропуск в трибунал на выбывание";
/// Those who leave the event at the end of a phase.
constexpr std::array<std::string_view, 5> memoFields = {
    "tIsFirstLookTaoTai", "jueDiYaMenPerSonMD5", "jueDiYaMenPerAllianceMD5", "tjueDiPerSonRank", "tjueDiAllianceRank"};

// The memo lives as separate entries on one shelf, gathered here into a single record. A new
// member of `EliminationMemo` also needs its key in `memoFields`, or it is neither loaded nor
// stored.
EliminationMemo loadMemo()
{
    Value stored = Value::record();
    for (const std::string_view field : memoFields)
        stored.set(field, storageData().get({Shelf::juediData, field}));
    return EliminationMemo::from(stored);
}

// Writes back the entries of `memoFields` together, whichever of them changed. A memo held across
// a request would therefore undo what was stored meanwhile, so load it right before changing it.
void storeMemo(const EliminationMemo& memo)
{
    Value stored = Value::record();
    memo.writeTo(stored);
    for (const std::string_view field : memoFields)
        storageData().set({Shelf::juediData, field}, stored[field]);
}

int ownUserID()
{
    return static_cast<int>(userModel().userID);
}

} // namespace

// Static, so it reads the schedule straight from the tables: `activeTimeConfig` is not filled
// until `reqEnter` has had its answer.
bool JueDiYaMenViewModel::getIsOpen()
{
    return elimination::getIsOpen(scheduleOf(serverData().tables()), timelib::getCurTime());
}

// `areaID` is read at the moment the request is built and is 0 until `reqEnter` has found the
// area's row.
Value JueDiYaMenViewModel::request(std::string_view cmd) const
{
    return crossServer::groupRequest(cmd, areaID);
}

void JueDiYaMenViewModel::baseCall(Value data, Callback<const Value&> handler, CallOptions options)
{
    // Copied out before `errFunc` is replaced, since the new function calls the caller's own one.
    const auto onRefused = options.errFunc;
    // A -7 goes to the home scene and ends there, without the caller's `errFunc`; other refusals
    // are passed on if the caller gave a function.
    options.errFunc = [=](const Value& answer) {
        if (answer["stat"].int32Or(0) == -7)
            gFunc::gotoScene(homeScene);
        else if (onRefused)
            onRefused(answer);
    };
    options.minus7 = OtherStat::refusal;
    call(
        std::move(data),
        [=, this](const Value& answer) {
            // Taken before the handler runs, because `fillStandings` asks `getWeedNumTime`, which
            // depends on this flag. An answer without the list leaves the flag as it was.
            if (answer["gameOver"].isList())
                isActivityGameOver = answer["gameOver"].at(1).int32Or(0) == 1;
            // The handler gets the original answer, even when the eliminated lists had to be
            // fetched in between.
            checkDigests(answer, [=] { handler(answer); });
        },
        std::move(options));
}

// Outside the hours the refusal is shown here as a toast, so a caller has nothing left to tell the
// player.
bool JueDiYaMenViewModel::mayDispatch() const
{
    const DailyStatus status = getTimeStatus2();
    if (status.state == eventPhase::Daily::inHours)
        return true;
    gUI::toast(status.text);
    return false;
}

void JueDiYaMenViewModel::send(duelFlow::Op op, Value fields, Callback<const Value&> ackFunc, CallOptions options)
{
    Value data = request(variant().command(op));
    // Laid over the common request, so a field of the same name replaces the one that `request`
    // put there.
    for (const auto& [key, value] : fields.fields())
        data.set(key, value);
    // The one-key arrest goes past `baseCall`: its -7 is left to the caller's `errFunc` with no
    // jump home, and neither `gameOver` nor the digests are looked at.
    if (op == duelFlow::Op::oneKey) {
        options.minus7 = OtherStat::refusal;
        call(std::move(data), std::move(ackFunc), std::move(options));
    } else
        baseCall(std::move(data), std::move(ackFunc), std::move(options));
}

// Runs `onComplete` once the memo's two digests equal the answer's. Say the memo holds "a" and "b"
// and the answer brings "a" and "c": the lists are fetched and stored under "a" and "c", then
// their own answer is checked the same way. If it repeats "a" and "c", `onComplete` runs; if the
// digests have moved on again, another fetch follows.
void JueDiYaMenViewModel::checkDigests(const Value& answer, Callback<> onComplete)
{
    const std::string persons = answer["md5"].at(1).textOr("0"), alliances = answer["md5"].at(2).textOr("0");
    EliminationMemo memo = loadMemo();
    if (memo.personDigest == persons && memo.allianceDigest == alliances) {
        onComplete();
        return;
    }
    reqWeedOutRank(persons, alliances, [=, this](const Value& lists) { checkDigests(lists, onComplete); });
}

void JueDiYaMenViewModel::reqWeedOutRank(const std::string& persons, const std::string& alliances,
                                         Callback<const Value&> onStored)
{
    // The lists are stored with their digests: a refused fetch leaves both as they were, so the next answer asks
    // again.
    call(request(eliminationTribunal::eliminated.code), [=](const Value& lists) {
        // Loaded anew when the answer arrives, not captured from `checkDigests`, so that a change
        // stored during the wait, such as the one in `eliminationShown`, survives.
        EliminationMemo fresh = loadMemo();
        fresh.personDigest = persons;
        fresh.allianceDigest = alliances;
        fresh.persons = lists["outRank"].map(PersonRow::from);
        fresh.alliances = lists["outRankA"].map(AllianceRow::from);
        storeMemo(fresh);
        onStored(lists);
    });
}

void JueDiYaMenViewModel::reqEnter(Callback<> onEntered)
{
    crossServer::crossServerEntry(keepingAlive([=, this](const crossServer::ClaimRecords& records) {
        // Without an address for the event the entry stops at the toast, and `onEntered` is not
        // called.
        if (!userModel().crossUrl.contains(activeType)) {
            gUI::toast("Трибунал на выбывание сейчас недоступен, загляните позже");
            return;
        }
        crossServer::useAddressOf(activeType);
        // The record may be absent. On a first entry `hasAwardState` then stays false and
        // `voucherProID` 0, which makes `mapEventEntry` treat the player as having no pass.
        if (const auto found = records.find(activeType); found != records.end()) {
            awardState = found->second;
            hasAwardState = true;
            voucherProID = found->second.passItem;
        }
        const TableSet& tables = serverData().tables();
        // With no schedule in the tables a default `ActiveTimeDetail` is kept, so the time methods
        // have a config to work on. This and `areaID` must be set before `reqEnter2`, whose
        // request and answer use them.
        activeTimeConfig = scheduleOf(tables).value_or(ActiveTimeDetail{});
        eliminations = tables.table<EliminationRow>().rows();
        if (const auto* row = tables.find<MultiAreaConfigRow>(activeType))
            areaID = row->areaID;
        // The pass is judged only once this answer is mapped, so the first entry always says 0.
        reqEnter2(onEntered);
    }));
}

void JueDiYaMenViewModel::reqEnter2(Callback<> onEntered)
{
    Value data = request(variant().command(duelFlow::Op::enter));
    data.set("isPlayer", int{isExistPlay});
    data.set("userID", ownUserID());
    baseCall(std::move(data), [=, this](const Value& answer) {
        // The fields are filled before the signal and the callback, so both find the new
        // standings.
        mapEventEntry(answer);
        countersRenewed.emit();
        onEntered();
    });
}

void JueDiYaMenViewModel::mapEventEntry(const Value& answer)
{
    const Value& info = answer["info"];
    standings.rankData.allianceID = info.at(16).int32Or(0);
    fillStandings(answer);
    mappingCounters(answer);
    const TableSet& tables = serverData().tables();
    // An area without a row keeps the bands it had before.
    if (const auto* row = tables.find<MultiPerRankAwardRow>(areaID))
        standings.personalBands = row->rankDetail;
    standings.allianceBands = tables.table<EliminationAllianceAwardRow>().rows();
    // Holding a pass is judged here and nowhere else in this class: one gained later counts from
    // the next `reqEnter2`, not from `reqRank`. A pass id of 0 means that no claim record named
    // one.
    isExistPlay = voucherProID != 0 && userModel().propNumber(voucherProID) >= 1;
}

void JueDiYaMenViewModel::fillStandings(const Value& answer)
{
    // The survivors go in first, because `getWeedNumTime` below works from their number.
    standings.survivors = answer["rank"].map(PersonRow::from);
    standings.survivingAlliances = answer["allianceRank"].map(AllianceRow::from);
    const std::optional<PhaseInfo> phase = getWeedNumTime();
    const bool isNamed = phase && (phase->phase == Phase::beforeElimination || phase->phase == Phase::settling);
    // The number about to leave and the seconds until then. With `outNum` 20 and `outTime` 600
    // seconds ahead this is {20, 600}; outside the two phases above it is {0, 0}.
    topWeedInfo = isNamed ? std::pair(phase->outNum, phase->outTime - timelib::getCurTime()) : std::pair(0, Seconds{0});
    EliminationMemo memo = loadMemo();
    // The memo is handed over to be merged and is stored again afterwards, so what `fill` notes in
    // it lasts beyond this session.
    standings.fill(ownUserID(), phase ? phase->outType : 0, topWeedInfo.first, memo);
    storeMemo(memo);
}

void JueDiYaMenViewModel::eliminationShown()
{
    EliminationMemo memo = loadMemo();
    standings.noteEliminationShown(ownUserID(), memo);
    storeMemo(memo);
}

void JueDiYaMenViewModel::reqRank(Callback<> onComplete)
{
    baseCall(request(variant().command(duelFlow::Op::rank)), [=, this](const Value& answer) {
        fillStandings(answer);
        // A new stage starts the player's score afresh: the pre-fight view shows it, and counts its duels on from it.
        if (const PersonRow* own = standings.personOf(ownUserID()))
            state.counters.yamenIntegral = own->score;
        // Sent even if the player has no row in the standings, in which case the score counter
        // keeps its value.
        countersRenewed.emit();
        onComplete();
    });
}

// One body for both claims: `flag` points to the member of `awardState` to set. It is set on a
// successful answer, and `getIsAcceptRed` then passes that reward on as claimed.
void JueDiYaMenViewModel::reqAward(std::string_view cmd, bool crossServer::ClaimRecord::* flag, Callback<> onComplete)
{
    Value data = request(cmd);
    data.set("userID", ownUserID());
    call(std::move(data),
         [=, this](const Value& answer) {
             // Kept before `onComplete`, so the callback can show what was just received.
             lastClaimed = awardsFrom(answer["reward"]);
             awardState.*flag = true;
             userModel().award(lastClaimed);
             onComplete();
         },
         {.minus7 = OtherStat::refusal});
}

void JueDiYaMenViewModel::reqPerAward(Callback<> onComplete)
{
    reqAward(eliminationTribunal::claimPersonalReward.code, &crossServer::ClaimRecord::isPersonalClaimed,
             std::move(onComplete));
}

void JueDiYaMenViewModel::reqAllianceAward(Callback<> onComplete)
{
    reqAward(eliminationTribunal::claimServerReward.code, &crossServer::ClaimRecord::isServerClaimed,
             std::move(onComplete));
}

// Seconds are given where a countdown makes sense, before and during the hours. The text is empty
// during the hours, when `mayDispatch` has no refusal to show.
DailyStatus JueDiYaMenViewModel::getTimeStatus2() const
{
    using eventPhase::Daily;
    // The namespace is needed: the bare name would find this method instead of the rule function.
    const auto status = elimination::getTimeStatus2(activeTimeConfig, timelib::getCurTime());
    const int from = activeTimeConfig.pStart, until = activeTimeConfig.pEnd;
    switch (status.state) {
    case Daily::over: return {status.state, 0, "Событие завершено"};
    case Daily::notStarted: return {status.state, 0, "Событие ещё не началось"};
    case Daily::beforeHours: return {status.state, status.left, "Время события: " + timelib::formatHours(from, until)};
    case Daily::afterHours: return {status.state, 0, "Время события: " + timelib::formatHours(from, until)};
    case Daily::inHours: return {status.state, status.left, ""};
    }
    // Reached if `state` holds none of the listed values; the default status counts as over, so
    // `mayDispatch` refuses.
    return {};
}

// Derived afresh on each call from the clock, the survivors and `isActivityGameOver`, so two calls
// may differ. It can be empty, and callers test for that.
std::optional<PhaseInfo> JueDiYaMenViewModel::getWeedNumTime() const
{
    return elimination::getWeedNumTime(activeTimeConfig, eliminations, static_cast<int>(standings.survivors.size()),
                                       isActivityGameOver, timelib::getCurTime());
}

std::string JueDiYaMenViewModel::todayBattle() const
{
    const std::optional<PhaseInfo> phase = getWeedNumTime();
    if (!phase || phase->phase != Phase::beforeElimination)
        return "";
    return eliminationRule(*phase);
}

std::optional<int> JueDiYaMenViewModel::isHavePzActivity() const
{
    return noticeCode(getWeedNumTime(), isExistPlay);
}

Claims JueDiYaMenViewModel::getIsAcceptRed() const
{
    const std::optional<PhaseInfo> phase = getWeedNumTime();
    const bool isOver = phase && phase->phase == Phase::over;
    // Without a claim record both rewards are passed as already claimed and the event as not over.
    if (!hasAwardState)
        return standings.claims(false, true, true);
    return standings.claims(isOver, awardState.isPersonalClaimed, awardState.isServerClaimed);
}

std::string JueDiYaMenViewModel::passName() const
{
    // Two cases end in the default name: no claim record yet, and a prop whose name comes back
    // empty.
    const std::string name = hasAwardState ? getPropName(awardState.passItem) : std::string();
    return name.empty() ? std::string(defaultPassName) : name;
}

std::pair<std::string, std::pair<std::string, std::string>> JueDiYaMenViewModel::getActiveDetailsText() const
{
    const std::string name = passName();
    return {"Участвуют игроки союзов, у которых есть «" + name +
                "». Каждый день часть игроков выбывает; событие заканчивается, когда остаются игроки одного союза. По "
                "итогам события выдаются личные и союзные награды по местам в рейтинге.",
            {"У вас нет предмета «" + name + "»", "Участвовать в событии нельзя"}};
}

std::string JueDiYaMenViewModel::getAllianceName(int allianceID) const
{
    return standings.allianceName(allianceID).value_or("Нет союза");
}

std::string JueDiYaMenViewModel::getAllianceServer(int allianceID) const
{
    const std::optional<int> server = standings.allianceServer(allianceID);
    return server ? gFunc::getPlatString(*server) : "Сервер не найден";
}

std::string JueDiYaMenViewModel::getPersonRank(int userID) const
{
    const std::optional<int> rank = standings.personRank(userID);
    return rank ? numlib::grouped(*rank) : "не участвует";
}

std::string JueDiYaMenViewModel::getPersonName(int userID) const
{
    const PersonRow* row = standings.personOf(userID);
    return row ? row->nickName : "";
}

int JueDiYaMenViewModel::getIsTaoTai(int userID) const
{
    const PersonRow* row = standings.personOf(userID);
    // A row without a mark counts as 2, like a missing row, and this is tested before elimination;
    // 0 and 1 therefore both need a mark.
    if (!row || !row->mark)
        return 2;
    return row->isEliminated() ? 0 : 1;
}

} // namespace elimination
