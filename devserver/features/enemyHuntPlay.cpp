// The enemy hunt's commands, as both twins answer them: the entry, the hub, searches and chances, fights, chests,
// the shared list and the shop; and the development controls that stage them.
#include "devserver/features/enemyHuntState.hpp"

#include "devserver/core/sorties.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "devserver/features/eventPoints.hpp"
#include "devserver/features/states.hpp"
#include "devserver/features/tombGrid.hpp"
#include "rules/enemyHunts.hpp"
#include "rules/eventShop.hpp"
#include "rules/exploreChance.hpp"
#include "rules/items.hpp"
#include "rules/servantRules.hpp"
#include "rules/strengtheningSign.hpp"

namespace server::enemyHunt {
namespace {

using enemyHunts::Found;
using enemyHunts::ScanType;

// Changes neither the hunter nor the day's enemies. The sign's award is the first one of its
// offer; when the offer has no row or no award, an empty list keeps the place in the info.
Value enter(Request& request, const HuntRules& rules)
{
    runningSchedule(request, rules);
    refuseUnless(rules.takesPart(request), "Вы не участвуете в событии");
    const HunterDay& day = today(request, rules);
    const DemonShopRow* signRow = rules.offer(request.tables(), strengtheningSign::buyID);
    const Value sign =
        signRow && !signRow->rewardFormat.empty() ? signRow->rewardFormat.front().toValue() : Value::list();
    return {{"info", Value::list(sharedListSeconds, 0, day.signs, std::move(sign))}, {"refresh", tomb::pollTable()}};
}

// Coming back from a find leaves it to the sharers, whereas any other entry keeps it waiting and
// reports its index and id, so that the player can still take it up.
Value enterFight(Request& request, const HuntRules& rules)
{
    runningSchedule(request, rules);
    // The simulated hunters' overdue turns are played out first, so that the health, notices and
    // ranking below already include them.
    followTime(request, rules);
    const auto intoType = request.choice("intoType", enemyHunts::IntoType::fromMain, enemyHunts::IntoType::back);
    Hunter& hunter = hunterOf(request, rules);
    // Has to come before chanceInfo, which counts the shared list: a find left now is already in
    // that count, and its index and id go out as 0.
    if (intoType == enemyHunts::IntoType::back && hunter.lastIndex != 0)
        leaveFind(request, rules, hunter);
    // Entering the hub ends the fight. startFight refuses index 0, so the next blow needs a new
    // joinFight.
    hunter.fightIndex = 0;
    Value info = chanceInfo(request, rules);
    // The day's indexes start at 1, and npcAt refuses an unknown one, so 0 must not reach it.
    const int lastID = hunter.lastIndex != 0 ? npcAt(request, rules, hunter.lastIndex).npcID : 0;
    info.push(hunter.lastIndex);
    info.push(lastID);
    const auto rows = personalRanking(request, rules);
    const int place = personalPlace(request, rules);
    Value answer{{"tNotice", noticeRows(request, rules)},
                 {"npc", npcRows(request, rules)},
                 {"rank", Value::listOf(rows, [](const auto& row) {
                      return Value::list(row.first->nickName, 0, row.second, row.first->userID);
                  })}};
    const Value own = Value::list(dailyEvents::placeOrText(place), hunter.score, request.role().nickName);
    if (isCross(rules)) {
        answer.set("myrank", own);
    } else {
        // After the five counts, the last index and its id, the sharer is the eighth value;
        // buyChance pads its own info to the same layout.
        info.push(rules.sharerOf(request));
        answer.set("my", own);
        answer.set("welfare", reportStateWelfare(request));
    }
    answer.set("info", std::move(info));
    return answer;
}

// Meets a random enemy or chest that is neither beaten nor shared, and remembers it in lastIndex,
// which is what lets takeUp accept it afterwards.
Value explore(Request& request, const HuntRules& rules)
{
    requirePlaying(request, rules);
    Hunter& hunter = hunterOf(request, rules);
    // Checked before the earlier find is left, so a refused search does not give that find away.
    refuseUnless(hunter.chances > 0, "Поиски закончились");
    // Must precede the gathering of open instances: once shared, the old find is no longer among
    // them. If it could not be shared, because there is no sharer or the list is full, it stays
    // open and may be met again.
    leaveFind(request, rules, hunter);
    HuntDay& day = huntDay(request, rules);
    std::vector<int> open;
    for (const auto& [index, npc] : day.npcs)
        if (!npc.isResolved() && npc.sharedBy == 0)
            open.push_back(index);
    // This answer stands when nothing is open, and such a search costs no chance.
    Value found = Value::list(static_cast<int>(Found::nothing), 0, 0);
    if (!open.empty()) {
        HunterDay& days = today(request, rules);
        // The roll follows from the role, the day and the number of searches made, so the same
        // state always meets the same instance. The shift drops the low bits of the product, on
        // which the remainder below would otherwise lean.
        const unsigned roll =
            static_cast<unsigned>(request.role().userID * 7919 + days.searches * 104729 + day.day) * 2654435761u >> 8;
        // Counted after the roll, so that the next search of the day rolls from another number.
        ++days.searches;
        // The remainder keeps the pick inside the list: with 3 open and a roll of 7, 7 % 3 = 1
        // takes the second.
        const int index = open[roll % open.size()];
        const HuntNpc& npc = day.npcs.at(index);
        --hunter.chances;
        hunter.chanceClock = request.now();
        hunter.lastIndex = index;
        found = Value::list(static_cast<int>(enemyHunts::isChest(npc.npcID) ? Found::chest : Found::enemy), npc.npcID,
                            index);
    }
    return {{"npc", std::move(found)}, {"info", chanceInfo(request, rules)}};
}

// Sells one chance at a time, and just to a hunter who has none left. The price is worked out from
// the purchases made earlier today, so the count goes up after the payment; the first purchase is
// priced at 0 bought.
Value buyChance(Request& request, const HuntRules& rules)
{
    requirePlaying(request, rules);
    Hunter& hunter = hunterOf(request, rules);
    refuseUnless(hunter.chances <= 0, "Поисков пока хватает, докупать не нужно");
    HunterDay& day = today(request, rules);
    request.pay(Resource::gold, exploreChance::price(day.chancesBought, enemyHunts::chanceBasePrice));
    ++day.chancesBought;
    ++hunter.chances;
    hunter.chanceClock = request.now();
    // The gold follows the counts: at [9] on one server, at [8] across servers.
    Value info = chanceInfo(request, rules);
    // The zeros hold the places that the hub fills with the last index, its id and, on one server,
    // the sharer.
    for (int unused = 0; unused < (isCross(rules) ? 2 : 3); ++unused)
        info.push(0);
    info.push(request.role().gold);
    return {{"info", std::move(info)}, {"tNotice", noticeRows(request, rules)}, {"npc", npcRows(request, rules)}};
}

// Serves both joining and striking. The award listed is what the kill is worth, whether or not the
// enemy has fallen; isMyKill alone tells that this blow won it.
Value fightAnswer(const Context& context, const HuntRules& rules, int index, const HuntNpc& npc, bool isMyKill,
                  Amount score, Amount dealt)
{
    const Awards award = killAwardOf(context, rules, npc.npcID);
    return {
        {"info", Value::list(0, 0, 0, isMyKill ? 1 : 0, awardRows(award), score, dealt, sharedCount(context, rules))},
        {"npc", enemyRow(context, rules, index, npc)},
        {"servant", today(context, rules).sorties.rows()},
        {"damage", dailyEvents::damageRows(context, isCross(rules), npc.damage)}};
}

// The texts are views, so they must outlive the call to takeUp; the callers pass literals.
struct Sought {
    bool isChest = false;
    /// When the instance is of the other kind, and when the player neither met it nor was it shared with him.
    std::string_view notHere, notMet;
};

/// The enemy or chest at `index` that the player met or that was shared with him; his last find no longer waits.
HuntNpc& takeUp(Request& request, const HuntRules& rules, int index, const Sought& sought)
{
    Hunter& hunter = hunterOf(request, rules);
    HuntNpc& npc = npcAt(request, rules, index);
    // The kind is checked before the meeting, so an enemy's index sent to the chest command is
    // refused with notHere even if the player has met that enemy.
    require(enemyHunts::isChest(npc.npcID) == sought.isChest, sought.notHere);
    require(mayFight(request, rules, hunter, index, npc), sought.notMet);
    // Cleared after mayFight, which may have let the player in by this very index. Another find
    // that is still waiting is kept.
    if (hunter.lastIndex == index)
        hunter.lastIndex = 0;
    return npc;
}

// Strikes nothing, hence the zeros in the answer. A beaten enemy can be joined too, and its row
// then names who beat it.
Value joinFight(Request& request, const HuntRules& rules)
{
    runningSchedule(request, rules);
    followTime(request, rules);
    const int index = request.integer("npcIndex");
    HuntNpc& npc = takeUp(request, rules, index,
                          {.isChest = false, .notHere = "Здесь нет врага", .notMet = "Этот враг вам не встречался"});
    // takeUp may just have cleared lastIndex; from here on fightIndex is what lets the player join
    // this enemy again.
    hunterOf(request, rules).fightIndex = index;
    return fightAnswer(request, rules, index, npc, false, 0, 0);
}

// Strikes the enemy chosen by joinFight and takes no index from the request, so a blow cannot
// reach an enemy that takeUp did not admit.
Value startFight(Request& request, const HuntRules& rules)
{
    requirePlaying(request, rules);
    Hunter& hunter = hunterOf(request, rules);
    require(hunter.fightIndex != 0, "Вы не вступили в бой");
    const int index = hunter.fightIndex;
    HuntNpc& npc = npcAt(request, rules, index);
    // When stateWelfareChange gives an answer, it goes out in place of the blow, before a servant
    // is sent or health is touched.
    if (!isCross(rules))
        if (auto changed = stateWelfareChange(request))
            return std::move(*changed);
    Amount dealt = 0, score = 0;
    bool isMyKill = false;
    // Somebody else may have beaten the enemy since the player joined. Then no servant is sent,
    // and the answer carries a score and damage of 0.
    if (npc.health > 0) {
        HunterDay& day = today(request, rules);
        const int servantID = request.integer("servantID");
        const Role& role = request.role();
        const Servant& servant = day.sorties.send(role, servantID);
        // The power is the server's own count, with the signs, and on one server the state's bonus; what the client
        // sends is only what it showed.
        const double bonus = isCross(rules) ? 0 : stateFightBonus(request, servantID);
        const Amount power = ServantStats(request.tables(), role).getFightValue(servant, bonus);
        // strike cuts the damage to the health that is left: a power of 500 against 300 health
        // deals 300 and kills. It also credits score and points, so they must not be added here
        // again.
        std::tie(dealt, score) =
            strike(request, rules, npc, strengtheningSign::signedPower(power, day.signs, signPercent(request, rules)));
        isMyKill = npc.health <= 0;
        // strike records the kill, its awards and its notice but grants nothing, so the player's
        // items are handed over here. The blows of simulated hunters pass through strike alone.
        if (isMyKill)
            request.grant(killAwardOf(request, rules, npc.npcID));
    }
    return fightAnswer(request, rules, index, npc, isMyKill, score, dealt);
}

// The first opener wins. A player who comes too late gets the winner's name in "open" and keeps
// his key; the rewards are listed in both cases.
Value openChest(Request& request, const HuntRules& rules)
{
    requirePlaying(request, rules);
    // A simulated hunter whose turn is due may open the chest right here, ahead of the player, so
    // this has to run before isResolved is asked.
    followTime(request, rules);
    HuntNpc& npc = takeUp(request, rules, request.integer("npcIndex"),
                          {.isChest = true, .notHere = "Здесь нет сундука", .notMet = "Этот сундук вам не встречался"});
    const DemonNpcRow& row = npcRow(request, rules, npc.npcID);
    std::string taken;
    if (npc.isResolved()) {
        taken = "Вас опередили: сундук уже открыт игроком " + npc.beatName;
    } else {
        // takeChest merely marks the chest and adds the notice, so the key and the contents are
        // settled here, the key first.
        request.payItem(row.npcOpen);
        request.grant(row.boxAward);
        takeChest(request, rules, npc);
    }
    return {{"reward", awardRows(row.boxAward)},
            {"open", Value::list(taken)},
            {"info", chanceInfo(request, rules)},
            {"tNotice", noticeRows(request, rules)},
            {"npc", npcRows(request, rules)}};
}

/// The shared list: what still stands, or what was beaten, the last beaten first.
Value sharedRows(Request& request, const HuntRules& rules)
{
    runningSchedule(request, rules);
    // Turns that are due can move an enemy from the standing list to the beaten one, so they are
    // played before the rows are chosen.
    followTime(request, rules);
    const auto scan = request.choice("scanType", ScanType::standing, ScanType::beaten);
    const int sharer = rules.sharerOf(request);
    Value rows = Value::list();
    for (const auto& [index, npc] : huntDay(request, rules).npcs) {
        // What nobody shares has sharedBy 0, which would match a role without a sharer; the first
        // test keeps such finds out of the list. The last one drops the beaten from the standing
        // list, and the standing from the beaten list.
        if (sharer == 0 || npc.sharedBy != sharer || npc.isResolved() != (scan == ScanType::beaten))
            continue;
        const Amount full = npcRow(request, rules, npc.npcID).maxBlood;
        Value row = Value::list(index, npc.npcID, 0, std::max<Amount>(npc.health, 0), full, npc.finderName,
                                npc.beatName, awardRows(npc.beatAwards), npc.beatOrder);
        if (isCross(rules))
            row.push(npc.beatServer);
        rows.push(std::move(row));
    }
    Value answer{{"info", std::move(rows)}};
    if (!isCross(rules))
        answer.set("other", Value::list(sharer));
    return answer;
}

// The points belong to the hunter's run of the event, while the signs and both lists of counts are
// today's.
Value shopState(Request& request, const HuntRules& rules)
{
    const HunterDay& day = today(request, rules);
    const auto counts = [](const std::map<int, int>& map) {
        return Value::listOf(map, [](const auto& entry) { return Value::list(entry.first, entry.second); });
    };
    return {{"info", Value::list(hunterOf(request, rules).points, request.role().gold, day.signs)},
            {"buy", counts(day.bought)},
            {"exchange", counts(day.exchanged)}};
}

Value buy(Request& request, const HuntRules& rules)
{
    const ActiveTimeDetail& schedule = runningSchedule(request, rules);
    // A running schedule is not enough for a purchase: the moment must also fall within the
    // event's daily hours.
    refuseUnless(eventPhase::getTimeStatus(schedule, request.now(), rules.phases).state == eventPhase::Daily::inHours,
                 "Можно приобрести только во время события");
    const DemonShopRow* offer = rules.offer(request.tables(), request.integer("buyID"));
    require(offer != nullptr, "Нет такого товара");
    HunterDay& day = today(request, rules);
    return tomb::buyFromSignShop(request, *offer, day.signs, day.bought);
}

// Pays with points, which rise together with the score; the score itself is not passed on, so
// spending does not lower the player's place.
Value exchange(Request& request, const HuntRules& rules)
{
    const int exchangeID = request.integer("exchangeID");
    const DemonExchangeRow* row = rules.exchange(request.tables(), exchangeID);
    // Refused before the count is looked up, since the lookup adds an entry and an unknown id
    // would then show in shopState.
    require(row != nullptr, "Нет такого обмена");
    // The first exchange of the day creates the count at 0, and the price below is worked out from
    // the exchanges already made.
    int& times = today(request, rules).exchanged[exchangeID];
    return exchangeFor(request, hunterOf(request, rules).points, times, row->limitTimes,
                       eventShop::exchangePrice(row->integral, times), row->reward);
}
} // namespace

// Each handler gets the twin's rules along with the request, so one set of functions answers under
// either twin's command names.
void registerCommands(Registry& registry, const HuntRules& rules, const enemyHunts::Commands& commands)
{
    registry.on(commands.enter, rules, enter);
    registry.on(commands.shop, rules, shopState);
    registry.on(commands.exchange, rules, exchange);
    registry.on(commands.buy, rules, buy);
    registry.on(commands.hub, rules, enterFight);
    registry.on(commands.search, rules, explore);
    registry.on(commands.buyChance, rules, buyChance);
    registry.on(commands.chest, rules, openChest);
    registry.on(commands.join, rules, joinFight);
    registry.on(commands.blow, rules, startFight);
    registry.on(commands.shared, rules, sharedRows);
}

// The lambdas keep their own copy of the rules, so they do not depend on how long the caller's
// object lives.
void registerControls(Registry& registry, std::string_view prefix, const HuntRules& rules)
{
    registry.figure(std::string(prefix) + "Points",
                    [rules](const Context& context, const Arguments&) { return hunterOf(context, rules).points; });
    registry.figure(std::string(prefix) + "Score",
                    [rules](const Context& context, const Arguments&) { return hunterOf(context, rules).score; });
    // `…Meet INDEX`: the player meets that enemy or chest of the day, as if a search had found it.
    registry.control(std::string(prefix) + "Meet", [rules](Context& context, const Arguments& args) {
        const int index = static_cast<int>(numberAt(args, 0));
        // Called for its refusal: an index that the day lacks must not be stored, or each later
        // hub entry would fail on it.
        npcAt(context, rules, index);
        // Replaces a find that is still waiting without sharing it, unlike a real search.
        hunterOf(context, rules).lastIndex = index;
    });
    // `…Rival INDEX [DAMAGE]`: a simulated hunter, of another server where one can, strikes an enemy of the day or
    // opens a chest; index 0 is the enemy that the player fights.
    registry.control(std::string(prefix) + "Rival", [rules](Context& context, const Arguments& args) {
        // Hunters of other servers stand first in this list, so the front one is a stranger
        // whenever there is one.
        const auto rivals = simulatedHunters(context, rules);
        require(!rivals.empty(), "no simulated player hunts there");
        Context as = context.as(rivals.front()->userID);
        const int index = static_cast<int>(numberAt(args, 0));
        // The fight is the player's, so its index is read from his context and not from the
        // rival's. If he is in no fight, the index stays 0 and npcAt refuses it.
        HuntNpc& npc = npcAt(as, rules, index == 0 ? hunterOf(context, rules).fightIndex : index);
        require(!npc.isResolved(), "nothing left to beat there");
        // Without a DAMAGE argument the blow takes 1 health, and it still earns the rival at least
        // 1 point.
        if (enemyHunts::isChest(npc.npcID))
            takeChest(as, rules, npc);
        else
            strike(as, rules, npc, args.size() > 1 ? numberAt(args, 1) : 1);
    });
    // `…Share INDEX`: a simulated hunter who shares with the player met that enemy or chest and left it to him.
    registry.control(std::string(prefix) + "Share", [rules](Context& context, const Arguments& args) {
        const int sharer = rules.sharerOf(context);
        require(sharer != 0, "the player shares with nobody");
        for (const Role* rival : simulatedHunters(context, rules)) {
            Context as = context.as(rival->userID);
            if (rules.sharerOf(as) != sharer)
                continue;
            HuntNpc& npc = npcAt(as, rules, static_cast<int>(numberAt(args, 0)));
            // Shared in the rival's context, so that the list names him as the finder.
            share(as, rules, npc);
            // share does nothing, without a word, when the find is beaten, shared with others or
            // the list is full; this turns that into a refusal. A find already shared with this
            // sharer passes.
            require(npc.sharedBy == sharer, "that one cannot be shared");
            return;
        }
        // Reached when the loop has found no simulated hunter with the player's sharer.
        refuse("no simulated player shares with the player");
    });
}

} // namespace server::enemyHunt

namespace server {

/// Each twin registers these commands under its own names.
void registerEnemyHuntPlay(Registry& /*registry*/) {}

} // namespace server
