// The capital's resource points: a team sent against a point and fought by the rules' team fight, the holdings of a
// player's garrisons, their collections, and the simulated players who plunder them.
#include "rules/commands/capitalPoints.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/alliances.hpp"
#include "devserver/features/capital.hpp"
#include "rules/servantRules.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

namespace server::capital {
namespace {

using ::capital::awaitingUnits;
using ::capital::pointRow;

/// A simulated player plunders a point of the player's that has been held so long.
constexpr Seconds raidAfter = 600;
/// The most servants in a team, and in a simulated garrison.
constexpr int teamLimit = 5;
// Used when a holder's record names no servants, as the one that raid writes does. garrisonOf then
// picks the defenders itself, up to this many.
constexpr int garrisonSize = 3;
constexpr std::size_t defencesKept = 30;

// Gives a reference, so callers use the row without a check of their own. A place that the table
// does not know stops at the require.
const ResConfigRow& rowOf(const Context& context, const Place& place)
{
    const ResConfigRow* row = pointRow(context.tables(), static_cast<int>(place.kind), place.level);
    require(row != nullptr);
    return *row;
}

/// What so many units of an institute give: book experience shared by the garrison, honours, or alliance wealth.
Awards unitsAsAwards(const Role& player, Kind kind, Amount units, const std::vector<int>& servants)
{
    // Nothing waiting gives no awards. Callers rely on the empty list: gained then records no
    // gain, and dispatch leaves its reward at 0.
    if (units <= 0)
        return {};
    switch (kind) {
    case Kind::culture: {
        Awards shares;
        const auto count = static_cast<Amount>(servants.size());
        // The first servant takes the remainder, so the shares add up to exactly the units: 11
        // among three servants give 5, 3 and 3. With 2 units among three, the first gets 2 and the
        // others, with a share of 0, get no entry. An empty garrison gives no shares, and the
        // division is not reached.
        for (std::size_t i = 0; i < servants.size(); ++i)
            if (const Amount share = units / count + (i == 0 ? units % count : 0); share > 0)
                shares.push_back(AwardEntry::servant(servants[i], ServantSub::bookExp, share));
        return shares;
    }
    case Kind::politics: return {AwardEntry::resource(Resource::exp, units)};
    // Wealth has nowhere to go without an alliance, so a player who has none gets nothing for
    // units that did accrue at the point.
    case Kind::trade:
        if (player.alliance.allianceID == 0)
            return {};
        return {AwardEntry::resource(Resource::allianceWealth, units)};
    case Kind::residence: break;
    }
    return {};
}

Amount sumOf(const Awards& awards)
{
    Amount sum = 0;
    for (const AwardEntry& entry : awards)
        sum += entry.amount;
    return sum;
}

/// What the player gained at a point, collected or plundered, counts in the squad contest of its institute.
Amount gained(const Context& context, Kind kind, const Awards& awards, Seconds at)
{
    // Counts what was really awarded rather than the raw units, so trade units of a player without
    // an alliance do not enter the contests. The time kept is the caller's `at`: finish passes the
    // end of the collection, even when the player comes back much later.
    const Amount sum = sumOf(awards);
    if (sum > 0)
        stake(context).gains.push_back({static_cast<Amount>(kind), sum, at});
    return sum;
}

// A null plunderer marks a collection that ran its course (1), any other a plunder (2). The lost
// amount is read from the holding, so loseTo must set it before it calls this.
Value settlementRow(const Holding& holding, const Awards& gained, const Role* plunderer, Seconds at)
{
    return Value::list(static_cast<int>(holding.place.kind), holding.place.level, holding.place.position,
                       toValue(gained), holding.lost, plunderer ? 2 : 1, plunderer ? plunderer->nickName : "",
                       plunderer ? plunderer->areaType : 0, at);
}

/// `raider` takes the point from the player at `at`, with his share of what was waiting; the player keeps the rest.
/// The map's record of the point is the caller's to change.
void loseTo(const Context& context, Holding& holding, const Role& raider, Seconds at)
{
    const Role& player = context.role();
    const ResConfigRow& row = rowOf(context, holding.place);
    // Worked out first, while `last` and `end` still describe the running collection. Both are
    // overwritten below, and the amount could not be found from them afterwards.
    const Amount units = awaitingUnits(row, holding.capture, holding.last, holding.end, at);
    // The cast drops the fraction, so an odd unit stays with the player: of 7 waiting, 3 are lost
    // and 4 kept. dispatch halves in the same way for the attacker.
    holding.lost = static_cast<Amount>(static_cast<double>(units) * deductPercent);
    const Awards gains = unitsAsAwards(player, holding.place.kind, units - holding.lost, holding.servants);
    holding.collected += gained(context, holding.place.kind, gains, at);
    holding.state = 2;
    holding.last = at;
    holding.plunderer = raider.nickName;
    // The end becomes the moment of the plunder, and collect later reports it as such. Whoever
    // needs the original end for the map's record must read it before this call.
    holding.end = at;

    Stake& own = stake(context);
    // The gains are already counted in `collected` and in the contests, but are not granted here.
    // They wait in this row for the player's next entry.
    own.receive.push_back(settlementRow(holding, gains, &raider, at));
    own.defences.push_front(
        Value::list(Value::list(raider.nickName, raider.officeLV, raider.areaType),
                    Value::list(player.nickName, player.officeLV, player.areaType), dateText(at),
                    Value::list(static_cast<int>(holding.place.kind), holding.place.level, 1, 1, holding.lost)));
    // New records go in at the front, so the one dropped from the back is the oldest.
    if (own.defences.size() > defencesKept)
        own.defences.pop_back();
    own.manorRed = true;
    addNotice(context, raider, player, holding.place);
}

/// A simulated player of another server takes the point at `at`.
void raid(const Context& context, Holding& holding, Seconds at)
{
    // The raider follows from the team's number: team 9 leaves 2 when divided by 7, so the first
    // simulated player of another server whose ID also leaves 2 comes. The same team thus meets
    // the same raider as long as the list of players stays as it is.
    const Role& player = context.role();
    const auto others = context.players();
    const auto bot = std::ranges::find_if(others, [&](const Role* other) {
        return other->isSimulated() && other->areaType != player.areaType && other->userID % 7 == holding.teamID % 7;
    });
    const Role* raider = bot != others.end() ? *bot : nullptr;
    // With no match, the first simulated player will do, even one of the player's own server. With
    // no simulated player at all, the raid stops at the require.
    if (!raider) {
        const auto any = std::ranges::find_if(others, [](const Role* other) { return other->isSimulated(); });
        require(any != others.end());
        raider = *any;
    }
    // Must come before loseTo, which moves `holding.end` to `at`. In the other order the raider
    // would get a point whose collection is already over. The record names no team and no
    // servants, so garrisonOf chooses its defenders when somebody attacks.
    editHolder(context, holding.place) = {
        .userID = raider->userID, .areaType = raider->areaType, .start = at, .last = at, .end = holding.end};
    loseTo(context, holding, *raider, at);
}

/// A collection that has run out pays what was left, and the point is free again.
void finish(const Context& context, Holding& holding)
{
    // The end serves both as the limit and as the present moment, so the player is paid from the
    // last collection up to the end and not for the time since.
    const ResConfigRow& row = rowOf(context, holding.place);
    const Amount units = awaitingUnits(row, holding.capture, holding.last, holding.end, holding.end);
    const Awards gains = unitsAsAwards(context.role(), holding.place.kind, units, holding.servants);
    holding.collected += gained(context, holding.place.kind, gains, holding.end);
    holding.state = 3;
    holding.last = holding.end;
    // An empty record has user 0, which is what makes the point count as free.
    editHolder(context, holding.place) = {};
    stake(context).receive.push_back(settlementRow(holding, gains, nullptr, holding.end));
}

Value holdingRow(const Context& context, const Holding& holding)
{
    // While the point is collecting, this column shows what could be taken now. Once it is
    // plundered or finished, it shows the total that the holding brought in.
    const Amount waiting = holding.state == 1 ? awaitingUnits(rowOf(context, holding.place), holding.capture,
                                                              holding.last, holding.end, context.now())
                                              : holding.collected;
    return Value::list(holding.place.position, static_cast<int>(holding.place.kind), holding.place.level,
                       holding.capture, holding.end, waiting, holding.state, holding.plunderer, holding.lost,
                       holding.last, holding.teamID, Value::listOf(holding.servants));
}

Holding& holdingOf(const Request& request)
{
    const Kind kind = request.choice("HouseType", Kind::culture, Kind::trade);
    const int level = request.integer("HouseLV", 0, ::capital::levelCount - 1);
    const int position = request.integer("HouseID");
    const int teamID = request.integer("teamID");
    auto& holdings = stake(request).holdings;
    // The place alone is not enough: a player can lose a point and win it again, and both holdings
    // stay in the list. The team number tells them apart.
    const auto found = std::ranges::find_if(holdings, [&](const Holding& holding) {
        return holding.place.kind == kind && holding.place.level == level && holding.place.position == position &&
               holding.teamID == teamID;
    });
    require(found != holdings.end(), "Точка не найдена");
    return *found;
}

Value collect(Request& request)
{
    // A raid that is already due has to be applied first. Otherwise the player could collect in
    // full at a point that was plundered minutes ago. After it, the holding has state 2 and takes
    // the other branch below.
    catchUp(request);
    Holding& holding = holdingOf(request);
    const Seconds now = request.now();
    Awards gainedNow;
    if (holding.state == 1) {
        // Within a running collection 300 seconds must pass between two takings: after one at 1000
        // the next is possible from 1300. Once the collection has ended, the rest can be taken
        // without waiting.
        require(holding.end <= now || holding.last + collTimeInterval <= now, "Время сбора ещё не наступило");
        const Seconds until = std::min(now, holding.end);
        gainedNow =
            unitsAsAwards(request.role(), holding.place.kind,
                          awaitingUnits(rowOf(request, holding.place), holding.capture, holding.last, holding.end, now),
                          holding.servants);
        holding.collected += gained(request, holding.place.kind, gainedNow, now);
        // Moved only after the units have been worked out from the old value. It stops at the end
        // of the collection, so a late visit does not set it past that.
        holding.last = until;
        // The map's record of the point keeps what is left to take, for its detail and for a plunderer.
        Holder& holder = editHolder(request, holding.place);
        // The last taking closes the holding and frees the point. Before the end, the record's
        // `last` moves along with the holding's, so that dispatch does not count units already
        // collected as loot. Team and user are both compared, because team numbers are counted
        // separately for each player.
        if (holding.end <= now) {
            holding.state = 3;
            holder = {};
        } else if (holder.teamID == holding.teamID && holder.userID == request.role().userID) {
            holder.last = until;
        }
        // Paid at once, unlike the gains of finish and loseTo, which go through `receive`. For
        // that reason no settlement row is added here.
        grantWithAlliance(request, gainedNow);
    } else {
        // A plundered holding is only acknowledged: its gains were put in `receive` when it was
        // lost, so this answer carries no awards. The plunderer's name stays in the holding, and
        // the answer still tells of him.
        holding.state = 3;
    }
    const Value plunder =
        holding.plunderer.empty() ? Value::list() : Value::list(holding.plunderer, holding.lost, holding.end);
    return {{"info", Value::list(holding.last, toValue(gainedNow), plunder, holding.collected)}};
}

// Health is worked into each fighter as he is built, and the side carries the whole bonus into the
// fight. The servants must belong to the player, since `at` throws on an unknown ID; dispatch
// checks this beforehand.
TeamSide ownTeam(const Context& context, const std::vector<int>& servantIDs, const TeamBonus& bonus)
{
    const Role& player = context.role();
    const ServantStats stats(context.tables(), player);
    TeamSide side{.bonus = bonus};
    for (const int servantID : servantIDs)
        side.fighters.push_back(
            ownTeamFighter(context.tables(), stats, player.servants.at(servantID), bonus.health, percentAdd));
    return side;
}

/// The garrison's servants as the dispatch answer lists them, and as the fight takes them.
std::pair<Value, TeamSide> garrisonOf(const Context& context, const Role& owner, const Holder& holder)
{
    const ServantStats stats(context.tables(), owner);
    std::vector<int> servantIDs = holder.servants;
    // Without named servants, the strongest by total attributes defend, leaving out the exiled.
    // The `min` matters for an owner with fewer than three: a plain resize would fill the list up
    // with servant 0, whom `at` below would not find.
    if (servantIDs.empty()) {
        servantIDs = owner.getNotExileServants();
        std::ranges::sort(servantIDs, std::greater{},
                          [&](int id) { return stats.getTotalAttr(owner.servants.at(id)); });
        servantIDs.resize(std::min<std::size_t>(servantIDs.size(), garrisonSize));
    }
    // The order attack, critical damage, health is the one in which dispatch stores the bonus.
    // Change both together.
    const TeamBonus bonus{holder.bonus[0], holder.bonus[1], holder.bonus[2]};
    Value rows = Value::list();
    TeamSide side{.bonus = bonus};
    for (const int servantID : servantIDs) {
        const Servant& servant = owner.servants.at(servantID);
        const int critLevel =
            servant.skills.contains(ServantSkill::critRatio) ? servant.skills.at(ServantSkill::critRatio) : 0;
        const int critAddLevel =
            servant.skills.contains(ServantSkill::critAdd) ? servant.skills.at(ServantSkill::critAdd) : 0;
        // One set of values feeds both the row sent to the player and the fighter, so the answer
        // lists the same garrison, in the same order, that the fight uses.
        const GarrisonServant fighter{.servantID = servantID,
                                      .honorID = servant.honorID,
                                      .skinID = servant.skinID,
                                      .lv = servant.lv,
                                      .totalAttr = stats.getTotalAttr(servant),
                                      .bookAttr = stats.getBookAttrs(servant).total(),
                                      .critLevel = critLevel,
                                      .critDamageLevel = critAddLevel};
        rows.push(Value::list(fighter.servantID, fighter.honorID, fighter.skinID, fighter.lv, fighter.totalAttr,
                              fighter.bookAttr, Value::list(critLevel, critAddLevel)));
        side.fighters.push_back(garrisonFighter(context.tables(), fighter, bonus.health, percentAdd));
    }
    return {rows, side};
}

TeamBonus boughtLevels(const Request& request)
{
    // "1,attack;2,critical damage;3,health".
    TeamBonus bonus;
    // Levels run from 0, which buys nothing, up to the number of rows in the table. As an example,
    // "1,3;3,2" gives attack 3 and health 2, and critical damage stays 0 because it is not named.
    // If a bonus is named twice, the later level counts.
    const int highest = request.table<PropertyRow>().size();
    for (const std::string& part : common::split(request.text("additional"), ";")) {
        const auto pair = common::split(part, ",");
        require(pair.size() == 2);
        const int level = std::stoi(pair[1]);
        require(level >= 0 && level <= highest);
        const int which = std::stoi(pair[0]);
        require(which >= 1 && which <= 3);
        (which == 1 ? bonus.attack : which == 2 ? bonus.critDamage : bonus.health) = level;
    }
    return bonus;
}

Amount bonusPrice(const Context& context, const TeamBonus& bonus)
{
    // Each bonus costs the one row of its level, and the rows below it are not added: attack 3
    // with health 2 costs row 3 plus row 2.
    Amount price = 0;
    for (const int level : {bonus.attack, bonus.critDamage, bonus.health})
        if (level > 0)
            price += context.table<PropertyRow>().at(level).addTotalConsume;
    return price;
}

Value dispatch(Request& request)
{
    // Brings the player's own enthusiasm up to date before it is compared with the cost, and
    // applies raids already due, which may free servants of his who were on guard.
    catchUp(request);
    const Kind kind = request.choice("houseType", Kind::culture, Kind::trade);
    const auto sizes = levelSizes(request, kind);
    const int level = request.integer("houseLevel", 0, static_cast<int>(sizes.size()) - 1);
    const Place place{kind, level, request.integer("houseID", 0, sizes[level] - 1)};
    const Role& player = request.role();
    Stake& own = stake(request);
    const ResConfigRow& row = rowOf(request, place);
    if (kind == Kind::trade && player.alliance.allianceID == 0)
        refuse("0", Stat::eventRefused);
    if (own.energy < row.costEnergy)
        refuse("3", Stat::eventRefused);
    // A player who holds the point may have lost it meanwhile, which only his own requests have yet worked out.
    if (const Role* owner = playerOf(request, holderOf(request, place)); owner && !owner->isSimulated())
        catchUp(request.as(owner->userID));
    // A copy, taken after the owner has caught up, since that may have handed the point to a
    // raider. The fight, the loot and the new end need the old holder, whose record is overwritten
    // on a victory.
    const Holder holder = holderOf(request, place);
    // The request names the holder whom the player saw, with 0 and 0 for a free point. If the
    // point has changed hands since, the attack is refused before anything is spent, and he does
    // not fight somebody he did not choose.
    if (holder.userID != request.integer("enemyUserID", 0) || holder.areaType != request.integer("enemyAreaType", 0))
        refuse("1", Stat::eventRefused);
    const Seconds now = request.now();
    require(!holder.isHeld() || holder.end > now, "Ресурсы этой точки уже собраны");
    require(holder.userID != player.userID || holder.areaType != player.areaType, "Это ваша точка");

    const std::vector<int> servantIDs = request.integers("servantIDStr");
    require(!servantIDs.empty() && servantIDs.size() <= teamLimit, "Для грабежа отправьте хотя бы одного советника");
    const std::set<int> busy = garrisoned(request);
    auto& sent = day(request).dispatches;
    // A servant may go if he has not been sent today, or if an order has restored him (1). The
    // marks 0 and 2 both bar him. The whole team is checked before gold, enthusiasm or dispatches
    // are touched.
    for (const int servantID : servantIDs) {
        require(player.servants.contains(servantID) && !player.exileServants.contains(servantID));
        require(!busy.contains(servantID), "Советник охраняет точку");
        const auto count = sent.find(servantID);
        require(count == sent.end() || count->second == 1, "Советник уже отправлен сегодня");
    }
    const TeamBonus bonus = boughtLevels(request);
    request.pay(Resource::gold, bonusPrice(request, bonus));
    own.energy -= row.costEnergy;
    // A first dispatch leaves 0 and one after an order leaves 2, so that an order's use can be
    // told from the first sending. This happens before the fight: a defeat uses up the dispatch as
    // well.
    for (const int servantID : servantIDs) {
        const auto count = sent.find(servantID);
        sent[servantID] = count == sent.end() ? 0 : 2;
    }

    Value info = Value::list();
    Value reward = 0;
    bool isWon = true;
    // A point without a holder is won without a fight: the info stays an empty list and the reward
    // 0.
    if (const Role* defender = playerOf(request, holder)) {
        // The same seed goes into the fight and into the answer, next to the garrison's bonus and
        // rows. It has to stay the one that decided the fight.
        const std::int64_t seed = request.random().between(0, 40'000'000);
        auto [rows, garrison] = garrisonOf(request, *defender, holder);
        isWon =
            fightTeamDuel(ownTeam(request, servantIDs, bonus), garrison, percentAdd, seed).winner == TeamSideID::own;
        info = Value::list(seed, Value::list(holder.bonus[0], holder.bonus[1], holder.bonus[2]), std::move(rows));
        if (isWon) {
            const Amount waiting = awaitingUnits(row, holder.start, holder.last, holder.end, now);
            // The units are computed from the defender's time at the point but turned into awards
            // for the attacker: culture experience goes to his team, and trade wealth needs his
            // alliance.
            const Awards taken = unitsAsAwards(player, kind, static_cast<Amount>(waiting * deductPercent), servantIDs);
            if (!taken.empty()) {
                gained(request, kind, taken, now);
                reward = grantWithAlliance(request, taken);
            }
            // A real player has his own list of holdings, which must be closed along with the
            // map's record. loseTo takes the loser from the context, so it needs the owner's and
            // not the attacker's. A simulated player has no such list to close here.
            if (!defender->isSimulated()) {
                const Context owner = request.as(defender->userID);
                for (Holding& lost : stake(owner).holdings)
                    if (lost.state == 1 && lost.place.key() == place.key() && lost.teamID == holder.teamID)
                        loseTo(owner, lost, player, now);
            }
        }
    }
    if (isWon) {
        // A captured point keeps its old end, while a free one starts a full collection. With a
        // span of 3600, a free point taken at 1000 ends at 4600; whoever captures it at 2000 still
        // has until 4600 and not until 5600.
        const Seconds end = holder.isHeld() ? holder.end : now + row.collectionSec;
        // Numbers start from 1, so a player's team is not mistaken for the 0 in the record of a
        // raider.
        const int teamID = own.nextTeamID++;
        editHolder(request, place) = {.userID = player.userID,
                                      .areaType = player.areaType,
                                      .start = now,
                                      .last = now,
                                      .end = end,
                                      .teamID = teamID,
                                      .servants = servantIDs,
                                      .bonus = {bonus.attack, bonus.critDamage, bonus.health}};
        // Start, end, last collection and team repeat those of the map's record. Later plunders
        // and collections match the two by place and team, so they must be written together.
        own.holdings.push_back(
            {.place = place, .capture = now, .end = end, .last = now, .teamID = teamID, .servants = servantIDs});
    }
    return {{"Info", std::move(info)}, {"pkStat", isWon ? 1 : 2}, {"Reward", std::move(reward)}};
}

} // namespace

void catchUp(const Context& context)
{
    Stake& own = stake(context);
    const Seconds now = context.now();
    // Runs once for each player: he starts with full enthusiasm, and recovery counts from this
    // moment and not from time 0.
    if (!own.hasStarted) {
        own.hasStarted = true;
        own.energy = withoutResidence.limit;
        own.lastSettlement = now;
    }
    Day& today = day(context);
    if (!today.hasStarted) {
        today.hasStarted = true;
        today.fightsLeft = fightLimit;
    }
    const auto rates = ::capital::residenceRates(context.tables(), own.houseLevel, withoutResidence);
    const auto recovered = ::capital::recover({own.energy, own.lastSettlement}, rates, now);
    own.energy = recovered.energy;
    own.lastSettlement = recovered.lastSettlement;
    // A raid happens at 600 seconds after the capture, whenever the player's next request comes,
    // and is dated to that moment. It must fall before the end: a point held from 1000 to 1600 is
    // not raided, one held until 1601 is. The raid changes the state, so it strikes a holding
    // once, and it adds no holdings, so the loop's references stay valid.
    for (Holding& holding : own.holdings)
        if (holding.state == 1 && holding.capture + raidAfter <= std::min(now, holding.end - 1))
            raid(context, holding, holding.capture + raidAfter);
}

std::set<int> garrisoned(const Context& context)
{
    std::set<int> busy;
    // The state alone is not enough, because a collection that has run out keeps state 1 until it
    // is collected or finished. Its servants are free from the end onwards.
    for (const Holding& holding : stake(context).holdings)
        if (holding.state == 1 && holding.end > context.now())
            busy.insert(holding.servants.begin(), holding.servants.end());
    return busy;
}

Value servantList(const Context& context)
{
    Value rows = Value::list();
    const std::set<int> busy = garrisoned(context);
    const auto& sent = day(context).dispatches;
    for (const auto& [servantID, servant] : context.role().servants) {
        // Finds the post itself by the same two conditions as garrisoned, since the row needs its
        // place and end as well as the fact that the servant is busy.
        const auto post = std::ranges::find_if(stake(context).holdings, [&](const Holding& holding) {
            return holding.state == 1 && holding.end > context.now() &&
                   std::ranges::find(holding.servants, servantID) != holding.servants.end();
        });
        const auto count = sent.find(servantID);
        const bool isPosted = busy.contains(servantID) && post != stake(context).holdings.end();
        // For a servant without a post, kind and level are -1 and the end is 0. The dispatch mark
        // is -1 if he was not sent today, which keeps it apart from 0, sent once.
        rows.push(Value::list(servantID, isPosted ? 1 : 0, isPosted ? static_cast<int>(post->place.kind) : -1,
                              isPosted ? post->place.level : -1, count == sent.end() ? -1 : count->second,
                              isPosted ? post->end : 0));
    }
    return rows;
}

/// Ends what has run out, once the entry reports it.
void finishEnded(const Context& context)
{
    // Call it after catchUp: a raid due before the end must already have changed the state, or the
    // holding would be paid here as if nobody had plundered it. finish adds to `receive` and not
    // to the holdings, so the loop may go on.
    for (Holding& holding : stake(context).holdings)
        if (holding.state == 1 && holding.end <= context.now())
            finish(context, holding);
}

} // namespace server::capital

namespace server {

void registerCapitalPoints(Registry& registry)
{
    using namespace capital;
    registry.on(capitalPoints::dispatch, dispatch);
    // Catches up before listing, so a raid due by now already shows as a plunder, with its loss,
    // in the rows.
    registry.on(capitalPoints::catchUp, [](Request& request) {
        catchUp(request);
        return Value{{"info", Value::listOf(stake(request).holdings,
                                            [&](const Holding& holding) { return holdingRow(request, holding); })}};
    });
    registry.on(capitalPoints::collect, collect);
}

} // namespace server
