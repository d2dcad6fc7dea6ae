/*
 * Sends the race's requests to the server and turns their answers into state that the screens
 * read. reqEnter comes first: it fills intoHorseInfo and the squad, from which the rules text, the
 * run's setup and the count of runs left are worked out. A real run then takes its stones from
 * reqHorseActivity, its setup from raceSetup, and ends in reqGradeSubmit, which brings back a new
 * rest time and squad. Apart from the server, two stored lists of user ids, read through holds and
 * written through note, remember the joining notice and the practice.
 */
#include "scene/map/horseRace/horseRaceViewModel.hpp"

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "engine/platform/device.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/horseRace.hpp"
#include "rules/raceResult.hpp"
#include "rules/tables/rows/rideRows.hpp"
#include "util/numberText.hpp"
#include "util/random.hpp"
#include "util/russian.hpp"

namespace horseRace {
namespace {

/// The user ids that have been told they joined a squad, and those that have used or declined the practice.
constexpr StoredKey tIsHorseRaceTroops{Shelf::data, "tIsHorseRaceTroops"};
constexpr StoredKey tIsHorseRaceGuide{Shelf::data, "tIsHorseRaceGuide"};

/// The `rankType` of the squads' ranking; the race has no personal one.
constexpr int squadRanking = 2;

// Looks for the present user's id in the stored list, so players who share a device have separate
// memos.
bool holds(StoredKey key)
{
    return std::ranges::count(storageData().get(key).items(), Value(userModel().userID)) > 0;
}

// Takes the user's id out and then appends it if wanted, so repeated calls never store it twice.
// With user 7, the list 5, 7, 9 becomes 5, 9, 7 for true and 5, 9 for false.
void note(StoredKey key, bool isIn)
{
    // A reference into the storage; the new list is built aside because the loop is still reading
    // this one.
    Value& ids = storageData().edit(key);
    Value kept = Value::list();
    for (const Value& id : ids.items())
        if (id != Value(userModel().userID))
            kept.push(id);
    if (isIn)
        kept.push(Value(userModel().userID));
    // The assignment changes the stored value itself, so it has to come before the save.
    ids = std::move(kept);
    storageData().saveStroage();
}

/// The slots of the stones' flags, from the mansion's answer; a slot that is no number is left out of the list's end.
std::vector<int> flagSlots()
{
    // An entry that is no integer becomes -1 and keeps its place: 4, null, 6 gives 4, -1, 6.
    // Positions and length therefore match the answer's list.
    std::vector<int> slots;
    for (const Value& slot : sceneData<HubMemo>().horseRaceRide.items())
        slots.push_back(static_cast<int>(slot.integerOr(-1)));
    return slots;
}

} // namespace

// The answer is a list read by position, so the indices are the contract with the server; 0, 6 and
// 9 are not read. The two flags are true for exactly 1, and anything else counts as false.
EntryInfo EntryInfo::from(const Value& info)
{
    return {.isPrizeWaiting = info.at(1).integerOr(0) == 1,
            .restUntil = info.at(2).integerOr(0),
            .maxMember = info.at(3).int32(),
            .createCost = info.at(4).integer(),
            .runsPerDay = info.at(5).int32(),
            .runLength = info.at(7).int32(),
            .penalty = info.at(8).int32Or(0),
            .hasApplicants = info.at(10).integerOr(0) == 1};
}

// The common options of the race's requests; a caller adds no more than its own handler for a
// refusal, or none.
CallOptions raceCall(Callback<const Value&> errFunc)
{
    return {.errFunc = std::move(errFunc), .minus7 = OtherStat::refusal};
}

// Gives the base class the same options, so that squad requests treat a refusal as the race's own
// do.
CallOptions HorseRaceViewModel::squadCallOptions() const
{
    return raceCall();
}

// State is filled before onEntered runs, because the caller may build its screen from it at once.
void HorseRaceViewModel::reqEnter(Callback<> onEntered)
{
    call(
        {{"cmd", horseRace::enter.code}},
        [=, this](const Value& answer) {
            intoHorseInfo = EntryInfo::from(answer["info"]);
            maxMember = intoHorseInfo.maxMember;
            createCost = intoHorseInfo.createCost;
            takeTeam(answer["team"]);
            // True means that the practice is already behind the player, the reverse of what the
            // name suggests; RaceLayer offers the practice while this is false.
            isFirstHorseRace = hasPractised();
            teamApplyRed = intoHorseInfo.hasApplicants;
            onEntered();
        },
        raceCall());
}

// onRefused may be empty here, hence the check before the call.
void HorseRaceViewModel::reqHorseActivity(Callback<const std::vector<int>&> onDone, Callback<> onRefused)
{
    call(
        {{"cmd", horseRace::start.code}}, [=](const Value& answer) { onDone(answer["info"].map(&Value::int32)); },
        raceCall([=](const Value&) {
            if (onRefused)
                onRefused();
        }));
}

// Sends the item uses and the fates of the stones, not a finished distance; the metres that count
// come back in the answer. onRefused is called without a check, so the caller has to pass one.
void HorseRaceViewModel::reqGradeSubmit(const race::RaceRun& run, Callback<const CountedRun&> onDone,
                                        Callback<> onRefused)
{
    // Holds an entry for each item of the run, also for those used 0 times. The answer's handler
    // keeps its own copy, so it does not need the run to exist any longer.
    std::vector<race::ItemUse> uses;
    for (int position = 0; position < std::ssize(run.options().items); ++position)
        uses.push_back({run.options().items[position].propID, run.itemUses(position)});
    race::Decoys decoys;
    for (int& decoy : decoys)
        decoy = race::decoyOf(static_cast<int>(gRandom().between(1, 10)));
    const auto result =
        race::writeResult(uses, run.fates(), flagSlots(), decoys, {settings().scramblerKey, settings().concatFactor});
    call(
        {{"cmd", horseRace::submit.code}, {"propDic", result.propDic}, {"successList", result.successList}},
        [=, this](const Value& answer) {
            const CountedRun counted{.metres = answer["info"].at(1).integer(),
                                     .restUntil = answer["info"].at(2).integer()};
            // The rest time, the squad and the item stock are brought up to date before onDone,
            // since the squad view is rebuilt from them afterwards.
            intoHorseInfo.restUntil = counted.restUntil;
            takeTeam(answer["team"]);
            // Items leave the player's stock only here, once the server has counted the run. An
            // item used twice is reduced by 2, an unused one is skipped.
            for (const race::ItemUse& use : uses)
                if (use.uses > 0)
                    userModel().reduce(AwardEntry::item(use.propID, use.uses));
            onDone(counted);
        },
        raceCall([=](const Value&) { onRefused(); }));
}

// Takes the squad's row at index 2 of `info` and hands it on as a list of one record, the form the
// reward panel expects.
void HorseRaceViewModel::reqEnterAwardList(Callback<const std::vector<eventKit::BoardRecord>&> onDone)
{
    call(
        {{"cmd", horseRace::awardList.code}},
        [=](const Value& answer) {
            const Value& squad = answer["info"].at(2);
            onDone({{eventKit::Place::from(squad.at(1)), squad.at(3).textOr("0") == "1"}});
        },
        raceCall());
}

void HorseRaceViewModel::reqRankList(Callback<const eventKit::Ranking&> onDone)
{
    call(
        {{"cmd", horseRace::rankList.code}, {"rankType", squadRanking}},
        [=, this](const Value& answer) {
            eventKit::Ranking ranking;
            // The second column comes from index 4 and the third from index 3, so the order on
            // screen differs from the order in the answer.
            for (const Value& row : answer["rank"].items())
                ranking.lines.push_back(
                    {{row.at(1).textOr(""), numberText(row.at(4).integerOr(0)), numberText(row.at(3).integerOr(0))}});
            const Value& own = answer["myRank"];
            // Empty texts are shown as "нет". The captain's number comes from the squad held here,
            // not from the ranking answer, so it is "нет" without a squad.
            const auto orNone = [](std::string text) { return text.empty() ? std::string("нет") : text; };
            ranking.own = {{"Название", orNone(own.at(3).textOr(""))},
                           {"Номер главы отряда", squad ? numberText(squad->captainID) : std::string("нет")},
                           {"Рейтинг", russian::placeOrUnranked(own.at(1).textOr("")), true},
                           {"Результат", orNone(own.at(2).textOr("")), true}};
            onDone(ranking);
        },
        raceCall());
}

void HorseRaceViewModel::reqAllianceAward(Callback<const Awards&> onDone)
{
    call(
        {{"cmd", horseRace::claim.code}, {"rankType", squadRanking}},
        [=](const Value& answer) {
            // The reward is credited to the user before onDone, so whatever the caller shows next
            // already includes it.
            const Awards rewards = awardsFrom(answer["reward"]);
            userModel().award(rewards);
            onDone(rewards);
        },
        raceCall());
}

// Only the penalty is filled in from the entry answer, and it reads 0 before reqEnter has
// succeeded; the other figures are fixed text.
gUI::Rules HorseRaceViewModel::getHorseRule() const
{
    return {
        {"Отряды: ",
         "В первый день события отряды собираются свободно. Когда начнутся забеги, отряды по-прежнему можно "
         "создавать, искать и вступать в них, но нельзя выйти из отряда, распустить его или исключить участника."},
        {"Забег: ", "1. Чем выше ранг игрока, тем быстрее его лошадь на старте."},
        {"", "2. Перед забегом можно купить предметы, которые ускоряют лошадь."},
        {"", "3. На пути встречаются барьеры: проведите пальцем вверх, и лошадь перепрыгнет. За каждый барьер, "
             "который не удалось перепрыгнуть, из результата вычитается " +
                 numberText(intoHorseInfo.penalty) + " м."},
        {"", "4. Рейтинг строится по общему результату отряда."},
        {"Забеги: ", "3 раза в день, каждый длится 60 секунд, перерыв между забегами — 60 мин."},
    };
}

// A level without a row in the table gives a starting speed of 0.
double HorseRaceViewModel::initialSpeedOf(int officeLV) const
{
    const auto* row = serverData().table<InitSpeedRow>().find(officeLV);
    return row ? row->speed : 0;
}

race::RaceSetup HorseRaceViewModel::raceSetup(std::vector<int> barrierShowTime, bool isPractice) const
{
    race::RaceSetup setup{.length = intoHorseInfo.runLength,
                          .penalty = intoHorseInfo.penalty,
                          .initialSpeed = initialSpeedOf(userModel().officeLV),
                          .barrierShowTime = std::move(barrierShowTime),
                          .isPractice = isPractice};
    // Pairs the table's rows with itemScrolls in table order, and this position is the item's
    // index for the rest of the run. Rows beyond the last scroll are left out: with four scrolls,
    // a fifth row gets no slot.
    int position = 0;
    for (const RidePropRow& row : serverData().table<RidePropRow>()) {
        if (position >= std::ssize(race::itemScrolls))
            break;
        // The count is the stock at this moment; the run keeps it as part of its setup, while the
        // user's stock stays unchanged until the submit.
        setup.items.push_back({.propID = row.propID,
                               .speed = row.speed,
                               .validSecond = row.validSecond,
                               .cd = row.cd,
                               .scroll = race::itemScrolls[position++],
                               .count = static_cast<int>(userModel().propNumber(row.propID))});
    }
    return setup;
}

// An event without a schedule counts as over. The second aEnd itself still belongs to the contest;
// one second later does not.
bool HorseRaceViewModel::isPastEnd() const
{
    const auto schedule = phase.schedule();
    return !schedule || timelib::getCurTime() > schedule->aEnd;
}

// Adds the forming time to the start: a start of 1000 and 86400 forming seconds give 87400. It is
// 0 without a schedule, and formingSeconds must be set in horseRacePhases.
Seconds HorseRaceViewModel::formingEnds() const
{
    const auto schedule = phase.schedule();
    return schedule ? schedule->aStart + *eventPhase::horseRacePhases.formingSeconds : 0;
}

std::string HorseRaceViewModel::playingHours() const
{
    const auto schedule = phase.schedule().value_or(ActiveTimeDetail{});
    return "Время забегов: " + timelib::formatHours(schedule.pStart, schedule.pEnd);
}

// serialNum counts from 1, so 3 reads squadMembers[2], and 0 or less means that the player has no
// row. With 3 runs a day and 1 run today the result is 2; without a row it is the full 3.
int HorseRaceViewModel::returnNowNum() const
{
    const int own = serialNum();
    return intoHorseInfo.runsPerDay - (own > 0 ? squadMembers[own - 1].runsToday : 0);
}

bool HorseRaceViewModel::hasJoinedNotice() const
{
    return holds(tIsHorseRaceTroops);
}

// Passing false forgets the user's id, so hasJoinedNotice answers false again.
void HorseRaceViewModel::noteJoined(bool isJoined)
{
    note(tIsHorseRaceTroops, isJoined);
}

bool HorseRaceViewModel::hasPractised() const
{
    return holds(tIsHorseRaceGuide);
}

// Sets the flag beside the stored memo, so the present visit knows it without another reqEnter.
void HorseRaceViewModel::notePractised()
{
    note(tIsHorseRaceGuide, true);
    isFirstHorseRace = true;
}

} // namespace horseRace
