// The weekly alliance battle's commands: the entry, the dispatch and its bag, the line-ups of the day, the records of
// other pairs and their replays, and the two awards.
#include "devserver/features/allianceFight.hpp"

#include "devserver/core/core.hpp"
#include "devserver/features/allianceParts.hpp"
#include "rules/commands/allianceFight.hpp"
#include "rules/tables/rows/battlePlanRows.hpp"

#include <fmt/chrono.h>

namespace server {
namespace {

using namespace allianceFight;
using allianceBattle::BagKind;

constexpr int bagKinds = allianceBattle::bagKindCount;
/// Awards grow by the opponent's level.
constexpr Amount awardPerLevel = 100;
constexpr Amount lossAward = 100;
constexpr Amount wealthPerLevel = 50;
constexpr int winnerBag = 272;

// A battle at 12:00 opens at 12:05, since calcResultTime is 300 seconds. enterFight, awardStatus
// and getAward share this moment.
Seconds openTime(Seconds battleTime)
{
    return battleTime + calcResultTime;
}

// battleTimeAt keeps returning today's noon for the whole of a war day, even after the battle, so
// this is false from midnight to midnight. With a battle on Tuesday at 12:00 and a margin of 12
// hours, the preparation ends on Tuesday at 00:00 and resumes on Wednesday at 00:00.
bool isPreparing(const Context& context)
{
    return context.now() < battleTimeAt(context.now()) - preparationMargin;
}

void requirePreparing(const Context& context)
{
    require(isPreparing(context), "Мешочек с ценностями можно использовать только в день подготовки");
}

// The simulated members are dispatched before the list is handed out, so callers see them beside
// the players. The reference leads into the world itself, so changes made through it stay in the
// battle's state.
std::vector<FightJoin>& ownJoins(const Request& request, AllianceFightWorld& world, const Alliance& alliance)
{
    dispatchBots(request, world, alliance);
    return world.joins[alliance.allianceID];
}

// The pointer leads into the vector, so adding or erasing a row makes it stale; null means that
// the user has sent no one.
FightJoin* ownJoin(std::vector<FightJoin>& joins, int userID)
{
    const auto found = std::ranges::find(joins, userID, &FightJoin::userID);
    return found == joins.end() ? nullptr : &*found;
}

Value spentServants(const Request& request)
{
    return Value::listOf(fightServantsOf(request, monthOf(request.now())).servants);
}

/// The servants' state as "181203" and "040001_GC" report it.
Value joinAnswer(const Request& request, AllianceFightWorld& world, const Alliance& alliance)
{
    return {{"send", joinRows(request, alliance, ownJoins(request, world, alliance))},
            {"servant", spentServants(request)}};
}

/// `awardGetInfo`: [claimable from, the alliance award's claimer, own award (0, 1 claimed, -1 absent), awards,
/// won]; empty before the alliance's first battle.
Value awardStatus(const Request& request, const AllianceFightWorld& world, const Alliance& alliance)
{
    const auto found = world.aftermath.find(alliance.allianceID);
    if (found == world.aftermath.end())
        return Value::list();
    const FightAftermath& after = found->second;
    const int userID = request.role().userID;
    const int own = !after.participants.contains(userID) ? -1 : after.claimedPersonal.contains(userID) ? 1 : 0;
    return Value::list(openTime(after.battleTime), after.allianceClaimer, own, Value::list(1), after.isWin ? 1 : 0);
}

// A win over a level 6 opponent brings 600 experience and 300 wealth; a loss brings 100 experience
// and no wealth.
Awards allianceAward(const FightAftermath& after)
{
    if (!after.isWin)
        return {AwardEntry::resource(Resource::allianceExp, lossAward)};
    return {AwardEntry::resource(Resource::allianceExp, after.enemyLV * awardPerLevel),
            AwardEntry::resource(Resource::allianceWealth, after.enemyLV * wealthPerLevel)};
}

// Beating a level 6 opponent gives 600 contribution and one winnerBag item; a loss gives 100
// contribution alone.
Awards personalAward(const FightAftermath& after)
{
    if (!after.isWin)
        return {AwardEntry::resource(Resource::allianceContribution, lossAward)};
    return {AwardEntry::resource(Resource::allianceContribution, after.enemyLV * awardPerLevel),
            AwardEntry::item(winnerBag, 1)};
}

Value awardsValue(const Awards& awards)
{
    return Value::listOf(awards, &AwardEntry::toValue);
}

// Game times count from gameEpoch, so it is added to reach Unix time before formatting. The text
// is in UTC, as month-day hour:minute.
std::string dayText(Seconds time)
{
    return fmt::format("{:%m-%d %H:%M}", fmt::gmtime(static_cast<std::time_t>(time + gameEpoch)));
}

Value sideValue(const FightSide& side)
{
    return Value::list(side.areaType, side.allianceID, side.name, side.lv, side.total);
}

Value notices(const AllianceFightWorld& world)
{
    return Value::listOf(world.records, [](const SettledFight& fight) {
        return Value::list(sideValue(fight.winner), sideValue(fight.loser), dayText(fight.battleTime));
    });
}

Value enter(Request& request)
{
    // Must come first: following the clock may settle a battle and clear the join lists, which
    // would leave references taken earlier dangling.
    AllianceFightWorld& world = allianceFightWorld(request);
    const Alliance& alliance = ownAlliance(request);
    const Seconds battleTime = battleTimeAt(request.now());
    std::vector<FightJoin>& joins = ownJoins(request, world, alliance);
    const FightJoin* own = ownJoin(joins, request.role().userID);
    Amount total = 0;
    for (const FightJoin& join : joins)
        total += join.fightValue;
    // try_emplace leaves an existing entry alone. An alliance seen for the first time gets
    // battleTime + 1, one second too late for this battle, so it counts as a newcomer until the
    // next one; contenders applies the same rule. A newcomer is sent an empty text in place of its
    // rank.
    const bool isFirstTime =
        world.firstBattle.try_emplace(alliance.allianceID, battleTime + 1).first->second > battleTime;
    Value answer{
        {"info",
         Value::list(Value::list(battleTime, calcResultTime), Value::listOf(warDays), static_cast<int>(joins.size()),
                     total, own ? own->servantID : 0, own ? own->fightValue : 0,
                     isFirstTime ? Value("") : Value(rankOf(world, alliance.allianceID)), minJoinPerNum, alliance.lv)},
        {"notice", notices(world)},
        {"welfare", Value::list()},
        {"status", awardStatus(request, world, alliance)}};
    // Before the draw `opponents` says nothing about this battle, so the key is left out. An
    // alliance that was not drawn reads as 0 here, which enemyRecord reports as no opponent.
    if (world.pairedFor == battleTime)
        answer.set("enemy", enemyRecord(request, world, world.opponents[alliance.allianceID]));
    if (const auto after = world.aftermath.find(alliance.allianceID); after != world.aftermath.end())
        answer.set("last", after->second.enemy);
    return answer;
}

Value checkJoin(Request& request)
{
    AllianceFightWorld& world = allianceFightWorld(request);
    return joinAnswer(request, world, ownAlliance(request));
}

// Both the dispatched servant and the one for an ambush pass through here. settleOne marks
// servants as spent when a battle is settled, so sending one and recalling him costs nothing.
void requireFreeServant(const Request& request, int servantID)
{
    require(request.role().servants.contains(servantID), "Нет такого советника");
    require(!request.role().exileServants.contains(servantID), "Советник в изгнании");
    require(!fightServantsOf(request, monthOf(request.now())).servants.contains(servantID),
            "Этот советник уже участвовал в битве союзов в этом месяце");
}

Value checkServant(Request& request)
{
    AllianceFightWorld& world = allianceFightWorld(request);
    const Alliance& alliance = ownAlliance(request);
    require(isPreparing(request), "Отправка советников окончена, идёт день битвы союзов");
    const int servantID = request.integer("servantID");
    std::vector<FightJoin>& joins = ownJoins(request, world, alliance);
    FightJoin sent{.userID = request.role().userID, .servantID = servantID};
    // Servant 0 is the recall, so it skips the checks and keeps a fight value of 0.
    if (servantID != 0) {
        requireFreeServant(request, servantID);
        // The row stores the value as it stands at dispatch; sending the servant again refreshes
        // it.
        sent.fightValue = fightValueOf(request, request.role(), servantID);
    }
    dispatchServant(joins, sent, world.nextOrder);
    return joinAnswer(request, world, alliance);
}

Value usePlan(Request& request)
{
    AllianceFightWorld& world = allianceFightWorld(request);
    const Alliance& alliance = ownAlliance(request);
    requirePreparing(request);
    const int planID = request.integer("planID", 1, bagKinds);
    // A bag belongs to a join row, so a member without one is refused. The reference stays good
    // because nothing below adds or removes rows.
    FightJoin& own =
        required(ownJoin(ownJoins(request, world, alliance), request.role().userID), "Сначала отправьте советника");
    // Kind 0 means no bag yet. Once one is set it cannot be replaced, and dispatchServant then
    // refuses a recall too.
    require(allianceBattle::bagFrom(own.plan).kind == 0, "Использованный мешочек с ценностями нельзя поменять");
    const NewPlanDicRow& row = required(request.tables().find<NewPlanDicRow>(planID), "Нет такого мешочка");
    require(row.isShow, "Этот мешочек нельзя использовать");
    if (planID == static_cast<int>(BagKind::ambush)) {
        const int servantID = request.integer("servantID", 1);
        requireFreeServant(request, servantID);
        // The ambush servant must differ from the one in the row; dispatchServant guards the other
        // direction, when the row's servant is changed later.
        require(servantID != own.servantID, "Этот советник уже отправлен");
        own.plan = Value::list(planID, 0, servantID, fightValueOf(request, request.role(), servantID));
    } else {
        own.plan = Value::list(planID);
    }
    request.payItem(row.propID);
    return {{"plan", own.plan}};
}

Value enterFight(Request& request)
{
    AllianceFightWorld& world = allianceFightWorld(request);
    const Alliance& alliance = ownAlliance(request);
    const Seconds battleTime = battleTimeAt(request.now());
    const auto after = world.aftermath.find(alliance.allianceID);
    // The stored line-up is shown once the result has opened and if it belongs to today's battle;
    // an aftermath from an earlier one has another battle time. From 12:00 to 12:05 the answer
    // still comes from the join lists.
    if (request.now() >= openTime(battleTime) && after != world.aftermath.end() &&
        after->second.battleTime == battleTime)
        return {{"info", Value::list(1, 1)}, {"team", after->second.team}};
    // Not yet fought: the line-ups as they stand.
    allianceBattle::LineUp team{entryOf(request, world, alliance), {}};
    team[1].allianceID = allianceBattle::noOpponent;
    if (world.pairedFor == battleTime)
        if (const int enemyID = world.opponents[alliance.allianceID]; enemyID > 0) {
            // Has no effect on a drawn opponent, because pair has already dispatched its simulated
            // members and botsDispatched remembers it. A list that pair has cut short therefore
            // stays short.
            dispatchBots(request, world, alliances(request).at(enemyID));
            team[1] = entryOf(request, world, alliances(request).at(enemyID));
        }
    return {{"info", Value::list(1, 0)}, {"team", allianceBattle::lineUpValue(team, allianceBattle::Variant::battle)}};
}

Value getNotice(Request& request)
{
    return {{"notice", notices(allianceFightWorld(request))}};
}

Value playback(Request& request)
{
    const AllianceFightWorld& world = allianceFightWorld(request);
    const int winner = request.integer("winAllianceID");
    const int loser = request.integer("failAllianceID");
    // The same two alliances may have met more than once. settleOne puts new records at the front,
    // so the search returns the latest such battle.
    const auto found = std::ranges::find_if(world.records, [&](const SettledFight& fight) {
        return fight.winner.allianceID == winner && fight.loser.allianceID == loser &&
               fight.winner.areaType == request.integer("winAreaType") &&
               fight.loser.areaType == request.integer("failAreaType");
    });
    require(found != world.records.end(), "Запись битвы не найдена");
    return {{"result", found->team}};
}

FightAftermath& ownAftermath(AllianceFightWorld& world, const Alliance& alliance)
{
    const auto found = world.aftermath.find(alliance.allianceID);
    require(found != world.aftermath.end(), "Битва союзов ещё не началась");
    return found->second;
}

Value personAward(Request& request)
{
    AllianceFightWorld& world = allianceFightWorld(request);
    const Alliance& alliance = ownAlliance(request);
    Value answer{{"status", awardStatus(request, world, alliance)}};
    if (const auto found = world.aftermath.find(alliance.allianceID); found != world.aftermath.end())
        answer.set("reward",
                   Value::list(awardsValue(allianceAward(found->second)), awardsValue(personalAward(found->second))));
    else
        answer.set("reward", Value::list(Value::list(), Value::list()));
    return answer;
}

Value getAward(Request& request)
{
    AllianceFightWorld& world = allianceFightWorld(request);
    Alliance& alliance = ownAlliance(request);
    FightAftermath& after = ownAftermath(world, alliance);
    const Seconds from = openTime(after.battleTime);
    // With a battle on Tuesday at 12:00, claims are accepted after 12:05. The settling time drops
    // out at the other end: 12:05 + 36 hours - 5 minutes is Thursday 00:00, inclusive. That is
    // twelve hours before the next battle replaces the aftermath.
    require(request.now() > from, "Битва союзов ещё не началась");
    require(request.now() <= from + claimWindow - calcResultTime, "Срок получения награды истёк");
    const int userID = request.role().userID;
    Awards awards;
    if (request.integer("receiveType", 1, 2) == 1) {
        // The alliance's award is the head's or a deputy's to claim, whatever the client offers.
        require(positionIn(alliance, userID) <= 2, "Награду союза получают глава или заместитель главы союза");
        require(after.allianceClaimer.empty(), "Награда союза уже получена");
        awards = allianceAward(after);
        // The claimer's nickname doubles as the claimed mark: empty means unclaimed, so one claim
        // closes the award for the whole alliance.
        after.allianceClaimer = request.role().nickName;
        grantWithAlliance(request, alliance, awards);
    } else {
        require(after.participants.contains(userID), "Условия награды не выполнены");
        require(!after.claimedPersonal.contains(userID), "Награда уже получена");
        awards = personalAward(after);
        after.claimedPersonal.insert(userID);
        request.grant(awards);
    }
    // The status is built after the marks are set, so it already shows this claim.
    return {{"reward", awardsValue(awards)}, {"status", awardStatus(request, world, alliance)}};
}

} // namespace

// The leading `::` is needed: inside `server` a plain `allianceFight` would name the nested
// namespace with the battle's rules, not the global one that holds the command definitions.
void registerAllianceFight(Registry& registry)
{
    onAlliance(registry, ::allianceFight::enter, enter);
    onAlliance(registry, ::allianceFight::checkJoin, checkJoin);
    onAlliance(registry, ::allianceFight::checkServant, checkServant);
    onAlliance(registry, ::allianceFight::usePlan, usePlan);
    onAlliance(registry, ::allianceFight::enterFight, enterFight);
    onAlliance(registry, ::allianceFight::getNotice, getNotice);
    onAlliance(registry, ::allianceFight::playback, playback);
    onAlliance(registry, ::allianceFight::personAward, personAward);
    onAlliance(registry, ::allianceFight::getAward, getAward);
    registry.open({"isOpenAllianceFight"});
}

} // namespace server
