/*
 * Runs the grid that both tomb events share, with a `TombRules` value supplying the tables, the
 * hours, the grid's key and the players. Commands find the shared `Grid` through `gridOf` and the
 * player's own `Digger` through `diggerOf`; what is counted by the day lies in `DiggerDay`. A plot
 * comes into being when `dig` first reaches it, and from then on `strike` and `beat` change it for
 * everybody. Simulated players have no clock of their own: `followTime` makes up their missing
 * digs when a request comes, so it must run before the grid is read.
 */
#include "devserver/features/tombGrid.hpp"

#include "devserver/features/dailyEvents.hpp"
#include "devserver/features/eventPoints.hpp"
#include "rules/eventShop.hpp"
#include "rules/exploreChance.hpp"
#include "rules/items.hpp"
#include "rules/servantRules.hpp"
#include "rules/stateRules.hpp"
#include "rules/strengtheningSign.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tombs.hpp"

namespace server::tomb {
namespace {

// Indexed by x; `contentOf` takes the first floor from here and works out the others.
constexpr int firstFloor[tombs::plotsPerFloor] = {2, 0, 8, 0, 3, 9};
/// Every tenth floor has the boss in its middle.
constexpr int bossEvery = 10;
/// Of a hundred plots, so many hold an enemy and so many a chest.
constexpr int enemyShare = 22;
constexpr int chestShare = 12;
// Added to 2 in `contentOf`, so the enemies drawn there have the IDs 2 to 7.
constexpr int enemyKinds = 6;
constexpr int chestKinds = 3;
// For the whole grid, not for each simulated player.
constexpr int simulatedDigsPerHour = 3;
/// A simulated player's blow takes so much of an enemy's full health.
constexpr Amount simulatedBlowShare = 3;
/// A blow earns a point for so much damage, and at least one.
constexpr Amount damagePerPoint = 200000;

/// Every grid of every server and group, by its key and twin.
struct Grids {
    // An area's key is doubled, and 1 is added for the twin across servers, so the two layouts can
    // never share a grid.
    std::map<int, Grid> byKey;

    SAVED(byKey)
};

/// The role's part in each twin.
struct Diggers {
    Digger local, cross;

    SAVED(local, cross)
};

constexpr std::string_view bonusChangedText = "Государственный бонус изменился: атакуйте ещё раз";

// Takes the [kind, level] pairs of a welfare answer apart for `servantBonuses`, reading them at
// positions 1 and 2.
std::vector<std::pair<int, int>> levelsOf(const Value& welfare)
{
    std::vector<std::pair<int, int>> levels;
    for (const Value& pair : welfare.items())
        levels.emplace_back(pair.at(1).int32(), pair.at(2).int32());
    return levels;
}

/// What a plot holds, the same for every player of the round.
int contentOf(int x, int y)
{
    // The content follows from the coordinates alone, so nothing is stored until a plot is dug. A
    // change to these constants alters the plots still undug in a running round, while dug ones
    // keep their saved `npcID`.
    if (y == 0)
        return firstFloor[x];
    // With y counted from 0 this holds for y = 9, 19, 29 and so on, and it goes before the draw so
    // that the boss is always there.
    if (y % bossEvery == bossEvery - 1 && x == 2)
        return tombs::bossID;
    // The unsigned product wraps by design, and the shift drops its weakest bits. For x = 4, y = 1
    // the hash is 15535124: the roll is 24, which falls among the chests (22 to 33), and 155351 %
    // 3 = 2 picks the third kind.
    const unsigned hash = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u >> 8;
    const int roll = static_cast<int>(hash % 100);
    if (roll < enemyShare)
        return 2 + static_cast<int>(hash / 100 % enemyKinds);
    if (roll < enemyShare + chestShare)
        return tombs::firstChestID + static_cast<int>(hash / 100 % chestKinds);
    return 0;
}

bool isCross(const TombRules& rules)
{
    return rules.layout == Layout::crossServer;
}

Seconds hoursRun(const Context& context, const ActiveTimeDetail& schedule)
{
    // Counts full hours: 2 hours 50 minutes give 2. It is 0 before the start and stands still
    // after `aEnd`, which also stops the simulated digs and scores from growing.
    return std::max<Seconds>(0, (std::min(context.now(), schedule.aEnd) - schedule.aStart) / secondsPerHour);
}

/// A digger is told of the hours before his part.
constexpr dailyEvents::Refusals tombRefusals{.outsider = "Вы не участвуете в событии"};

const ActiveTimeDetail& runningSchedule(const Context& context, const TombRules& rules)
{
    return dailyEvents::runningSchedule(scheduleOf(context, rules), tombRefusals);
}

/// Refuses outside today's hours.
void requirePlaying(const Context& context, const TombRules& rules)
{
    dailyEvents::requirePlaying(context, scheduleOf(context, rules), rules.phases, rules.takesPart, tombRefusals);
}

// Reads the percent from the first reward of the first offer, so the sign must stay the first row
// of the shop's table. An empty table or reward gives 0.
int signPercent(const Context& context, const TombRules& rules)
{
    const auto offers = rules.offers(context.tables());
    if (offers.empty() || offers.front().rewardFormat.empty())
        return 0;
    return offers.front().rewardFormat.front().sub;
}

Plot& dig(const Context& context, const TombRules& rules, Grid& grid, int x, int y, bool& isFresh)
{
    // `try_emplace` leaves a plot that exists untouched, so its content and health are set once,
    // by the first to dig. An empty plot has no row in the table and keeps its default health.
    const auto [found, isNew] = grid.plots.try_emplace(keyOf(x, y));
    isFresh = isNew;
    if (isNew) {
        found->second.npcID = contentOf(x, y);
        if (const TombNpc* npc = rules.npc(context.tables(), found->second.npcID))
            found->second.health = npc->maxBlood;
    }
    return found->second;
}

void requirePlot(const Request& request, int& x, int& y)
{
    x = request.integer("x", 0, tombs::plotsPerFloor - 1);
    y = request.integer("y", 0, floors - 1);
}

// Finds a plot without creating it, so a chest or an enemy cannot be reached before somebody has
// dug there. The reference leads into the shared grid, and what callers change is kept.
Plot& dugPlot(const Request& request, const TombRules& rules)
{
    int x = 0, y = 0;
    requirePlot(request, x, y);
    Grid& grid = gridOf(request, rules);
    const auto found = grid.plots.find(keyOf(x, y));
    require(found != grid.plots.end(), "Этот участок ещё не раскопан");
    return found->second;
}

/// Marks the plot as beaten by the context's player.
void beat(const Context& context, Plot& plot)
{
    // A `beatID` other than 0 is what marks a plot as done for `openChest`, `followTime` and
    // `actAsRival`.
    plot.beatID = context.role().userID;
    plot.beatName = context.role().nickName;
    plot.beatServer = context.role().areaType;
}

Value cellRow(const TombRules& rules, int key, const Plot& plot)
{
    // Takes the key apart as y * 1000 + x, so 4003 is x = 3, y = 4; it has to match `keyOf`.
    Value row = Value::list(key % 1000, key / 1000, plot.npcID, plot.beatID, plot.beatName);
    if (isCross(rules)) {
        // Two zeros hold places, so that the server comes eighth in the row.
        row.push(0);
        row.push(0);
        row.push(plot.beatServer);
    }
    return row;
}

Value enemyState(const TombRules& rules, const Plot& plot)
{
    Value row = Value::list(plot.npcID, std::max<Amount>(plot.health, 0), plot.beatID, plot.beatName,
                            static_cast<int>(plot.damage.size()));
    if (isCross(rules))
        row.push(plot.beatServer);
    return row;
}

/// One blow by the context's player; gives the score it earned.
Amount strike(const Context& context, const TombRules& rules, Plot& plot, Amount damage)
{
    // The enemy must still be alive: a blow at zero health would earn a point and grant the kill's
    // award again. Callers check `health` or `beatID` first.
    const TombNpc& npc = required(rules.npc(context.tables(), plot.npcID));
    const Amount dealt = std::min(damage, plot.health);
    plot.health -= dealt;
    plot.damage[context.role().userID] += dealt;
    // Damage counts only up to the health that was left. A blow of 900000 at full effect earns 4
    // points and one of 50000 earns 1; a blow of 900000 at an enemy with 300000 left also earns 1,
    // besides the score for the kill.
    Amount score = std::max<Amount>(1, dealt / damagePerPoint);
    if (plot.health <= 0) {
        beat(context, plot);
        score += npc.struckScore;
        context.grant(npc.struckAward);
    }
    Digger& digger = diggerOf(context, rules);
    // The same gain goes to both: `score` ranks the player, while `points` are what the exchange
    // works with.
    digger.score += score;
    digger.points += score;
    return score;
}

/// The simulated players dig on from the second floor as the hours of the round pass, opening what they find first
/// and striking what they meet.
void followTime(const Context& context, const TombRules& rules)
{
    const ActiveTimeDetail* schedule = scheduleOf(context, rules);
    if (!schedule)
        return;
    Grid& grid = gridOf(context, rules);
    std::vector<const Role*> rivals = rules.players(context);
    std::erase_if(rivals, [](const Role* role) { return !role->isSimulated(); });
    if (rivals.empty())
        return;
    // The total due since the round began, not what is missing. After 5 hours it is 15; if the
    // grid stands at 12, this request adds three digs.
    const int due = static_cast<int>(hoursRun(context, *schedule)) * simulatedDigsPerHour;
    // The counter is saved with the grid, so no dig is played twice, whoever's request comes next.
    // A step that finds nothing to do still counts.
    for (; grid.simulatedDigs < due; ++grid.simulatedDigs) {
        const int step = grid.simulatedDigs;
        // With six plots to a floor the steps visit x = 0, 5, 4, 3, 2, 1, each plot once, before y
        // goes up. Step 7 gives x = 5, y = 2.
        const int x = step * 5 % tombs::plotsPerFloor, y = 1 + step / tombs::plotsPerFloor;
        if (y >= floors)
            break;
        const Role* rival = rivals[static_cast<std::size_t>(step) % rivals.size()];
        // The rival acts in his own context, so marks, scores and awards are his and not those of
        // the player whose request this is.
        Context as = context.as(rival->userID);
        bool isFresh = false;
        Plot& plot = dig(as, rules, grid, x, y, isFresh);
        const TombNpc* npc = rules.npc(as.tables(), plot.npcID);
        if (!npc || plot.beatID != 0)
            continue;
        // A simulated player opens a chest without paying a key or taking its award. An enemy gets
        // a single blow for a third of its full health, so a fresh one is left for others to
        // finish.
        if (npc->isChest())
            beat(as, plot);
        else
            strike(as, rules, plot, npc->maxBlood / simulatedBlowShare);
    }
}

Value enter(Request& request, const TombRules& rules)
{
    // Called for its check alone; the schedule it returns is not used.
    runningSchedule(request, rules);
    followTime(request, rules);
    return {{"info", entryInfo(request, rules)}, {"refresh", pollTable()}};
}

Value gridRows(Request& request, const TombRules& rules)
{
    refuseUnless(rules.takesPart(request), "Вы не участвуете в событии");
    followTime(request, rules);
    Grid& grid = gridOf(request, rules);
    Value rows = Value::list();
    for (const auto& [key, plot] : grid.plots)
        rows.push(cellRow(rules, key, plot));
    Value answer{{"info", std::move(rows)}};
    if (rules.welfareOf) {
        const Value welfare = rules.welfareOf(request);
        // What the client is now told is kept as text, and `blow` compares against it. Reporting
        // the welfare without storing it would make the next fight answer with a change that the
        // client already knows.
        diggerOf(request, rules).welfareSeen = welfare.dump();
        answer.set("welfare", welfare);
    }
    return answer;
}

Value digPlot(Request& request, const TombRules& rules)
{
    requirePlaying(request, rules);
    int x = 0, y = 0;
    requirePlot(request, x, y);
    // Runs before the plot is looked up, since a simulated player may have dug it in the meantime,
    // and then the player's chance is not spent.
    followTime(request, rules);
    Digger& digger = diggerOf(request, rules);
    Grid& grid = gridOf(request, rules);
    const bool wasDug = grid.plots.contains(keyOf(x, y));
    // Only a new plot costs a chance. Asking about a dug one gives its content for nothing, even
    // with no chances left.
    if (!wasDug) {
        require(digger.chances > 0, "Раскопки закончились");
        --digger.chances;
        digger.chanceClock = request.now();
    }
    bool isFresh = false;
    const Plot& plot = dig(request, rules, grid, x, y, isFresh);
    const int bought = request.today<DiggerDay>().chancesBought;
    Value info = Value::list(plot.npcID, isFresh ? 1 : 0, plot.beatName);
    if (isCross(rules)) {
        // The two layouts order the same figures differently: across servers the chances come
        // first, on one server a 0 stands there and the chances come last.
        for (const Value& value : {Value(digger.chances), Value(digger.chanceClock), Value(bought), Value(plot.beatID),
                                   Value(plot.beatServer)})
            info.push(value);
    } else {
        for (const Value& value :
             {Value(0), Value(digger.chanceClock), Value(bought), Value(plot.beatID), Value(digger.chances)})
            info.push(value);
    }
    return {{"info", std::move(info)}};
}

Value openChest(Request& request, const TombRules& rules)
{
    requirePlaying(request, rules);
    Plot& plot = dugPlot(request, rules);
    const TombNpc& npc = required(rules.npc(request.tables(), plot.npcID));
    require(npc.isChest(), "Здесь нет сундука");
    // The first to come pays the key and gets the award. Later callers pay nothing and get the
    // same answer, with the name of the one who opened it.
    if (plot.beatID == 0) {
        request.payItem(npc.userProp);
        beat(request, plot);
        request.grant(npc.struckAward);
    }
    // The answer shows the first entry only, though the whole award is granted above; an empty
    // award gives a default entry.
    const AwardEntry content = npc.struckAward.empty() ? AwardEntry{} : npc.struckAward.front();
    Value info = Value::list(content.toValue(), plot.beatID, plot.beatName);
    if (isCross(rules))
        info.push(plot.beatServer);
    return {{"info", std::move(info)}};
}

Value sortieRows(const DiggerDay& day)
{
    return Value::listOf(day.timesUsed, [&](const auto& used) {
        // The last figure is 0 for a servant who was restored and may fight again, and 1
        // otherwise.
        return Value::list(used.first, used.second, day.restored.contains(used.first) ? 0 : 1);
    });
}

Value joinFight(Request& request, const TombRules& rules)
{
    // Joining does not ask for the event's hours, so a fight can be looked at outside them; only
    // the blow itself is refused then.
    followTime(request, rules);
    Plot& plot = dugPlot(request, rules);
    const TombNpc& npc = required(rules.npc(request.tables(), plot.npcID));
    require(!npc.isChest(), "Здесь нет врага");
    return {{"info", enemyState(rules, plot)},
            {"servant", sortieRows(request.today<DiggerDay>())},
            {"rank", dailyEvents::damageRows(request, isCross(rules), plot.damage)}};
}

Value blow(Request& request, const TombRules& rules)
{
    requirePlaying(request, rules);
    Plot& plot = dugPlot(request, rules);
    const TombNpc& npc = required(rules.npc(request.tables(), plot.npcID));
    require(!npc.isChest(), "Здесь нет врага");
    const AwardEntry killAward = npc.struckAward.empty() ? AwardEntry{} : npc.struckAward.front();
    // A state's bonus that changed since the client learnt it changes the power that it shows: the blow waits.
    std::map<int, double> bonuses;
    if (rules.welfareOf) {
        const Value welfare = rules.welfareOf(request);
        std::string& seen = diggerOf(request, rules).welfareSeen;
        // Returns before a servant is touched, so the refused blow costs nothing. The new bonuses
        // are stored as seen, and the same request goes through when it is repeated.
        if (welfare.dump() != seen) {
            seen = welfare.dump();
            return {{"welfare", Value::list(1, welfare)}, {"msg", bonusChangedText}};
        }
        bonuses = stateRules::servantBonuses(request.tables(), levelsOf(welfare));
    }
    Amount score = 0;
    // An enemy who fell to somebody else in the meantime is no error: no servant is used, the
    // score is 0, and the answer shows the state as it is.
    if (plot.health > 0) {
        DiggerDay& day = request.today<DiggerDay>();
        const int servantID = request.integer("servantID");
        const Role& role = request.role();
        require(role.servants.contains(servantID) && !role.exileServants.contains(servantID), "Нет такого советника");
        int& used = day.timesUsed[servantID];
        // The restoration is erased only when the servant has fought already, since `||` stops at
        // the first true part. The count goes to 1 on the first fight and to 2 on the one after a
        // restoration.
        require(used == 0 || day.restored.erase(servantID) > 0, "Советник уже сражался сегодня");
        ++used;
        const auto bonus = bonuses.find(servantID);
        const Amount power =
            ServantStats(request.tables(), role)
                .getFightValue(role.servants.at(servantID), bonus == bonuses.end() ? 0 : bonus->second);
        // The signs bought today raise the power after the servant's own bonus has been counted
        // in.
        score =
            strike(request, rules, plot, strengtheningSign::signedPower(power, day.signs, signPercent(request, rules)));
    }
    return {{"info", Value::list(score, killAward.toValue())},
            {"rank", dailyEvents::damageRows(request, isCross(rules), plot.damage)},
            {"npc", enemyState(rules, plot)}};
}

Value shopState(Request& request, const TombRules& rules)
{
    const DiggerDay& day = request.today<DiggerDay>();
    const auto counts = [](const std::map<int, int>& map) {
        return Value::listOf(map, [](const auto& entry) { return Value::list(entry.first, entry.second); });
    };
    return {{"info", Value::list(diggerOf(request, rules).points, request.role().gold, day.signs)},
            {"buy", counts(day.bought)},
            {"exchange", counts(day.exchanged)}};
}

} // namespace

Value buyFromSignShop(Request& request, const eventShop::Offer& offer, int& signs, std::map<int, int>& bought)
{
    const bool isSign = offer.buyID == strengtheningSign::buyID;
    // The sign is limited and priced by the signs held, other goods by how many were bought.
    // `signs` and `bought` are the caller's own counters and are changed in place.
    const int used = isSign ? signs : bought[offer.buyID];
    refuseUnless(!eventShop::isSoldOut(offer.limitTimes, used), "Достигнут лимит покупок");
    const Amount price = isSign ? strengtheningSign::nextPrice(offer.price.amount, signs) : offer.price.amount;
    refuseUnless(request.role().gold >= price, "Не хватает золотых слитков");
    request.pay(Resource::gold, price);
    // Every row's purchase counts, the sign's too, so that each row's limit holds.
    ++bought[offer.buyID];
    Value granted = Value::list();
    // A sign is no item: it only raises the counter, and the granted list in the answer stays
    // empty.
    if (isSign)
        signs = strengtheningSign::held(signs + 1);
    else
        granted = request.grant(offer.rewardFormat);
    return {{"info", Value::list(request.role().gold, std::move(granted), signs)}};
}

namespace {

Value buy(Request& request, const TombRules& rules)
{
    const ActiveTimeDetail& schedule = runningSchedule(request, rules);
    // The shop checks the hours itself instead of calling `requirePlaying`, so that the refusal
    // can speak of buying.
    refuseUnless(eventPhase::getTimeStatus(schedule, request.now(), rules.phases).state == eventPhase::Daily::inHours,
                 "Можно приобрести только во время события");
    const int buyID = request.integer("buyID");
    const auto offers = rules.offers(request.tables());
    const auto offer = std::ranges::find(offers, buyID, &eventShop::Offer::buyID);
    require(offer != offers.end(), "Нет такого товара");
    DiggerDay& day = request.today<DiggerDay>();
    return buyFromSignShop(request, *offer, day.signs, day.bought);
}

Value exchange(Request& request, const TombRules& rules)
{
    const int exchangeID = request.integer("exchangeID");
    const auto rows = rules.exchanges(request.tables());
    const auto row = std::ranges::find(rows, exchangeID, &eventShop::Exchange::exchangeID);
    require(row != rows.end(), "Нет такого обмена");
    // A reference to today's count. The price is worked out from it before `exchangeFor` runs, so
    // it is the price for the exchanges already made.
    int& times = request.today<DiggerDay>().exchanged[exchangeID];
    return exchangeFor(request, diggerOf(request, rules).points, times, row->limitTimes,
                       eventShop::exchangePrice(row->integral, times), row->reward);
}

// Sells one chance at a time, and only when none are left. The price is taken from the purchases
// made so far today, before this one is counted.
Value buyChance(Request& request, const TombRules& rules)
{
    requirePlaying(request, rules);
    Digger& digger = diggerOf(request, rules);
    refuseUnless(digger.chances <= 0, "Раскопок пока хватает, докупать не нужно");
    DiggerDay& day = request.today<DiggerDay>();
    request.pay(Resource::gold, exploreChance::price(day.chancesBought, chanceBasePrice));
    ++day.chancesBought;
    ++digger.chances;
    digger.chanceClock = request.now();
    return {{"info", Value::list(digger.chances, digger.chanceClock, day.chancesBought, request.role().gold)}};
}

void restore(Request& request, int servantID)
{
    DiggerDay& day = request.today<DiggerDay>();
    // Allows one restoration a day: the servant must have fought exactly once, and a second
    // request before his next fight fails at the insert. After the restored fight the count is 2,
    // which is refused too.
    require(day.timesUsed[servantID] == 1 && day.restored.insert(servantID).second,
            "Этого советника нельзя восстановить");
}

} // namespace

int dailyChances(int officeLV)
{
    constexpr int least = 5;
    // The division drops the remainder: offices 0 to 2 get 5 digs, office 7 gets 7.
    return least + officeLV / 3;
}

// May be null, which callers here take to mean that no round is scheduled.
const ActiveTimeDetail* scheduleOf(const Context& context, const TombRules& rules)
{
    return eventPhase::scheduleOf(context.tables().find<ActiveTimeRow>(rules.phases.group), rules.phases);
}

Grid& gridOf(const Context& context, const TombRules& rules)
{
    // Creates the grid when it is first asked for. Area 3 uses 6 for its own grid and 7 for the
    // one across servers.
    Grid& grid = context.world<Grids>().byKey[rules.gridKey(context) * 2 + (isCross(rules) ? 1 : 0)];
    const ActiveTimeDetail* schedule = scheduleOf(context, rules);
    const Seconds round = schedule ? schedule->aStart : 0;
    // A round is known by its start time, and a grid from another round is emptied in place. With
    // no schedule the round is 0, which empties it as well. References to plots must not be kept
    // across a change of round.
    if (grid.round != round)
        grid = {.round = round};
    return grid;
}

// Picks the twin by the layout, so the two events never mix their scores or claims, then has
// `followRound` bring it up to the current round.
Digger& diggerOf(const Context& context, const TombRules& rules)
{
    Diggers& diggers = context.state<Diggers>();
    return dailyEvents::followRound(context, isCross(rules) ? diggers.cross : diggers.local, scheduleOf(context, rules),
                                    dailyChances(context.role().officeLV), rules.spanOf);
}

// Digs the plot for a simulated player and acts on what is there. A chest is opened in any case;
// an enemy is struck only when `damage` is above 0.
void actAsRival(Context& context, const TombRules& rules, int x, int y, Amount damage)
{
    std::vector<const Role*> rivals = rules.players(context);
    std::erase_if(rivals, [](const Role* role) { return !role->isSimulated(); });
    require(!rivals.empty(), "no simulated player meets in this grid");
    // Across servers the rival comes from another server where one can.
    const auto other =
        std::ranges::find_if(rivals, [&](const Role* rival) { return rival->areaType != context.role().areaType; });
    Context as = context.as((other != rivals.end() ? *other : rivals.front())->userID);
    bool isFresh = false;
    Plot& plot = dig(as, rules, gridOf(context, rules), x, y, isFresh);
    const TombNpc* npc = rules.npc(as.tables(), plot.npcID);
    if (!npc || plot.beatID != 0)
        return;
    if (npc->isChest())
        beat(as, plot);
    else if (damage > 0)
        strike(as, rules, plot, damage);
}

std::vector<std::pair<const Role*, Amount>> personalRanking(const Context& context, const TombRules& rules)
{
    constexpr Amount simulatedHourly = 12;
    const ActiveTimeDetail* schedule = scheduleOf(context, rules);
    const Seconds hours = schedule ? hoursRun(context, *schedule) : 0;
    std::vector<std::pair<const Role*, Amount>> rows;
    for (const Role* player : rules.players(context)) {
        Context as = context.as(player->userID);
        Amount score = diggerOf(as, rules).score;
        // Worked out anew at each call and not stored, so asking twice adds nothing. Player 20 has
        // 20 % 9 + 1 = 3, which makes 36 an hour and 360 after ten hours.
        if (player->isSimulated())
            score += (player->userID % 9 + 1) * simulatedHourly * hours;
        // Nobody is ranked with a score of 0, and a real player must also take part in the event.
        if (score > 0 && (player->isSimulated() || rules.takesPart(as)))
            rows.emplace_back(player, score);
    }
    dailyEvents::sortRanked(rows);
    return rows;
}

Value entryInfo(const Context& context, const TombRules& rules)
{
    Digger& digger = diggerOf(context, rules);
    const DiggerDay& day = context.today<DiggerDay>();
    return Value::list(0, digger.chances, digger.chanceClock, day.signs, 0, floors, day.chancesBought, chanceBasePrice);
}

Value pollTable()
{
    return Value::list(Value::list(0, 30, 2), Value::list(30, 70, 3), Value::list(70, 100, 4));
}

void registerCommands(Registry& registry, const TombRules& rules, const tombs::Commands& commands)
{
    registry.on(commands.enter, rules, enter);
    registry.on(commands.grid, rules, gridRows);
    registry.on(commands.dig, rules, digPlot);
    registry.on(commands.chest, rules, openChest);
    registry.on(commands.join, rules, joinFight);
    registry.on(commands.blow, rules, blow);
    registry.on(commands.shop, rules, shopState);
    registry.on(commands.buy, rules, buy);
    registry.on(commands.exchange, rules, exchange);
    registry.on(commands.buyChance, rules, buyChance);
}

void restoreOrdered(Request& request)
{
    request.payItem(Item::restoreOrder);
    restore(request, request.integer("servantID"));
}

// Takes no item for the restoration, unlike `restoreOrdered`; the rule of once a day still holds.
void restoreSortie(Request& request, int servantID)
{
    restore(request, servantID);
}

void registerRivalControl(Registry& registry, std::string_view name, const TombRules& rules)
{
    // The rules are captured by value, so the handler does not depend on the caller's object
    // living on.
    registry.control(name, [rules](Context& context, const Arguments& args) {
        const int x = static_cast<int>(numberAt(args, 0)), y = static_cast<int>(numberAt(args, 1));
        // Checked here because nothing further down does so, and `contentOf` uses x as an index
        // into the first floor.
        require(x >= 0 && x < tombs::plotsPerFloor && y >= 0 && y < floors, "no such plot");
        // The damage may be left out; 0 then digs the plot without a blow.
        actAsRival(context, rules, x, y, args.size() > 2 ? numberAt(args, 2) : 0);
    });
}

} // namespace server::tomb

namespace server {

/// The veteran holds keys of every chest and orders to restore servants.
void registerTombGrid(Registry& registry)
{
    constexpr int keysOfVeteran = 3;
    constexpr int restoresOfVeteran = 5;
    registry.onSeed(Seed::veteran, [](Context& context) {
        // The keys come from the one-server table. An ID without a row is passed over.
        for (int npcID = tombs::firstChestID; npcID <= tombs::lastChestID; ++npcID)
            if (const auto* chest = context.tables().find<ImperialConfigRow>(npcID))
                context.grant(AwardEntry::item(chest->userProp, keysOfVeteran));
        context.grant(AwardEntry::item(Item::restoreOrder, restoresOfVeteran));
    });
}

} // namespace server
