// The expedition and the trade links: two daily runs of stages, won with soldiers and force or with coins and
// intellect.
#include "rules/commands/dailyWaves.hpp"
#include "devserver/core/registry.hpp"
#include "rules/tables/rows/mapNpcRow.hpp"
#include "rules/tables/rows/tradeLevelRow.hpp"
#include "rules/unlocks.hpp"

#include <cmath>

namespace server {
namespace {

// Compared with the best day, not with today's wins: a player who once won 10 stages in a day
// keeps the one-key commands on later days.
constexpr int oneKeyNeedWave = 10;
constexpr int veteranWins = 600;
// Also the upper limit of `enemyId`. A wave's drops need at least this many entries, since
// `enemiesOf` removes a different one for each enemy.
constexpr int enemiesPerWave = 3;
constexpr double dropChance = 0.25;
constexpr std::size_t rankingLength = 100;

struct ExpeditionWaveRow {
    static constexpr std::string_view table = "expeditionWave";

    Amount soldiers = 0;
    Amount power = 0;
    /// Each enemy of the wave offers all but one of them.
    Awards drops;

    static ExpeditionWaveRow from(const TableRecord& row)
    {
        return {row["soldiers"].integer(), row["power"].integer(), awardsFrom(row["drops"])};
    }
};

struct TradeDropRow {
    static constexpr std::string_view table = "tradeDrop";

    Awards drops;

    static TradeDropRow from(const TableRecord& row) { return {awardsFrom(row["drops"])}; }
};

struct Rival {
    // Stays 0 for a trade post, which has no figure to show.
    int npcID = 0;
    /// Soldiers and force, or coins and intellect.
    Amount amount = 0;
    Amount strength = 0;
    Awards drops;
};

/// By the currency of their grind.
struct StagesWon {
    // Grinds are told apart by their currency here and in `Career`, so two grinds that spend the
    // same resource would share their stages and scores.
    std::map<Resource, int> stages;

    SAVED(stages)
};

struct Career {
    std::map<Resource, Amount> score;
    // The most stages won within one day, which opens the one-key commands.
    std::map<Resource, int> bestDay;

    SAVED(score, bestDay)
};

/// The weakest first; the same all day for one player.
std::vector<Rival> enemiesOf(const Context& context, int wave)
{
    const ExpeditionWaveRow row = context.table<ExpeditionWaveRow>().at(wave);
    const int kinds = context.table<MapNpcRow>().size();
    // Seeding from the day, the wave and the user gives the same enemies on each call. `fight`
    // depends on this: it draws the list again, and the index that the player chose must still
    // mean the enemy that was shown.
    Random dice(static_cast<std::uint64_t>(context.day()) * 1000 + wave + context.role().userID);
    const auto firstKind = static_cast<int>(dice.between(0, kinds - 1));
    std::vector<Rival> enemies;
    for (int index = 0; index < enemiesPerWave; ++index) {
        Awards drops = row.drops;
        // The entry is removed from the back: of the drops a, b, c, d the three enemies lose d, c
        // and b. The first drop therefore stays in front for all of them, and `win` treats it as
        // certain.
        drops.erase(drops.end() - 1 - index);
        // The kinds are spread a third of the table apart and wrap round to ids from 1. With 9
        // kinds and `firstKind` 7 the ids are 8, 2 and 5; a wave of 100 soldiers gives 100, 110
        // and 120.
        enemies.push_back({(firstKind + index * kinds / enemiesPerWave) % kinds + 1, row.soldiers * (10 + index) / 10,
                           row.power, drops});
    }
    return enemies;
}

std::vector<Rival> postAt(const Context& context, int levelNum)
{
    const TradeLevelRow post = context.table<TradeLevelRow>().at(levelNum);
    return {{.amount = post.money, .strength = post.brains, .drops = context.table<TradeDropRow>().at(levelNum).drops}};
}

// What sets one grind apart from the other, so that `Run` and the command templates serve both.
// `Run::answer` recognises trade by its address, so a grind has to be passed by reference and not
// copied.
struct Grind {
    Resource currency;
    Attribute attribute;
    Deed deed;
    Amount score;
    Amount exp;
    const char* rankField;
    // The table's size, so the stages run from 1 up to this number.
    int (*lastStage)(const Context&);
    std::vector<Rival> (*rivalsAt)(const Context&, int stage);
    bool (*isOpen)(const Role&);
};

constexpr Grind expedition{
    .currency = Resource::soldier,
    .attribute = Attribute::force,
    .deed = Deed::expedition,
    .score = 10,
    .exp = 5,
    .rankField = "taofaRank",
    .lastStage = [](const Context& context) { return context.table<ExpeditionWaveRow>().size(); },
    .rivalsAt = enemiesOf,
    .isOpen = [](const Role& role) { return role.map.mapID - 1 >= unlock::expeditionChapters; }};
// With `exp` at 0, `win` skips the servant's book and the role's experience.
constexpr Grind trade{.currency = Resource::money,
                      .attribute = Attribute::brains,
                      .deed = Deed::trade,
                      .score = 5,
                      .exp = 0,
                      .rankField = "tradeRank",
                      .lastStage = [](const Context& context) { return context.table<TradeLevelRow>().size(); },
                      .rivalsAt = postAt,
                      .isOpen = [](const Role& role) { return role.officeLV >= unlock::tradeOffice; }};

/// One player's run of today in one grind.
class Run {
public:
    // `won` and `career` refer to the stored state, so a win is recorded there directly with no
    // saving step afterwards. The strength is raised to at least 1 because `costOf` divides by it,
    // and it is read once, so costs stay the same throughout a run.
    Run(const Context& context, const Grind& grind)
        : context(context),
          grind(grind),
          won(context.today<StagesWon>().stages[grind.currency]),
          career(context.state<Career>()),
          strength(static_cast<double>(std::max<Amount>(context.attributes()[grind.attribute], 1)))
    {
        require(grind.isOpen(context.role()), "Эта возможность ещё не открыта");
    }

    int stage() const { return won + 1; }
    /// None once the run is over.
    std::vector<Rival> rivals() const
    {
        return won < grind.lastStage(context) ? grind.rivalsAt(context, stage()) : std::vector<Rival>();
    }

    /// Gives what the rival has left. A loss takes all that the player has.
    Amount fight(int index)
    {
        const std::vector<Rival> choice = rivals();
        // After the last stage `rivals` is empty, so this refuses whatever index was given.
        require(index < std::ssize(choice), "На сегодня всё пройдено");
        require(held() > 0, "Не хватает средств");
        const Rival& rival = choice[index];
        const Amount cost = costOf(rival);
        // Holding exactly the cost is enough to win. A player with less pays everything and stays
        // on the same stage.
        const Amount paid = std::min(cost, held());
        context.pay(grind.currency, paid);
        if (paid == cost)
            win(rival);
        // The rival keeps the share that was not paid for: with an amount of 100, a cost of 200
        // and 150 paid, 100 * 50 / 200 leaves 25. After a win nothing is unpaid and the result is
        // 0.
        return static_cast<Amount>(static_cast<double>(rival.amount) * static_cast<double>(cost - paid) /
                                   static_cast<double>(cost));
    }

    /// Running totals, for as far as the player can pay.
    std::vector<Amount> oneKeyCosts() const
    {
        require(isOneKeyOpen(), "Сначала одержите больше побед");
        std::vector<Amount> totals;
        Amount total = 0;
        for (int next = stage(); next <= grind.lastStage(context); ++next) {
            // Counts the first rival of a stage, the weakest, which `winMany` also fights. With
            // 100 held and costs of 40, 50 and 70 the totals are 40 and 90; the next would be 160
            // and ends the list.
            total += costOf(grind.rivalsAt(context, next).front());
            if (total > held())
                break;
            totals.push_back(total);
        }
        return totals;
    }

    Value answer() const
    {
        const auto info = [&](Value perWin, int hisMax, Value last) {
            return Value::list(stage(), perWin, hisMax, oneKeyNeedWave, grind.lastStage(context),
                               career.score[grind.currency], held(), last);
        };
        const std::vector<Rival> choice = rivals();
        // Trade puts 1 or 0 for the one-key command in the slot where the expedition sends its
        // best day, and today's drops where the expedition sends the role's experience.
        if (&grind == &trade)
            return {{"info",
                     info(grind.score, isOneKeyOpen() ? 1 : 0, toValue(choice.empty() ? Awards() : choice[0].drops))}};
        return {{"info", info(Value::list(grind.score, grind.exp), career.bestDay[grind.currency], context.role().exp)},
                {"list", Value::listOf(choice, [](const Rival& enemy) {
                     return Value::list(enemy.npcID, enemy.amount, toValue(enemy.drops), enemy.strength);
                 })}};
    }

    /// Of the fights so far; they have been granted.
    Awards awards;

private:
    Amount held() const { return context.held(AwardEntry::resource(grind.currency, 0)); }
    bool isOneKeyOpen() const { return career.bestDay[grind.currency] >= oneKeyNeedWave; }
    Amount costOf(const Rival& rival) const
    {
        // Rounded up, so a fraction is charged as a whole unit: an amount of 100 at strength 50
        // against a player's 30 costs 167, not 166.
        return static_cast<Amount>(
            std::ceil(static_cast<double>(rival.amount) * static_cast<double>(rival.strength) / strength));
    }

    /// The first of its drops is certain.
    void win(const Rival& rival)
    {
        // The first drop is recognised by its address, so the loop has to run over references; a
        // copied entry would never match.
        for (const AwardEntry& drop : rival.drops)
            if (&drop == &rival.drops.front() || context.random().chance(dropChance)) {
                context.grant(drop);
                awards.push_back(drop);
            }
        if (grind.exp > 0) {
            const Role& role = context.role();
            const int pupil = context.random().pick(role.servants).first;
            awards.push_back(AwardEntry::servant(pupil, ServantSub::bookExp, 2));
            // The role's experience is granted but not added to `awards`, which lists the
            // servant's book alone; the expedition's answer carries the role's experience itself.
            context.grant({awards.back(), AwardEntry::resource(Resource::exp, grind.exp)});
        }
        career.score[grind.currency] += grind.score;
        // `++won` also advances today's stored count, which moves the run to its next stage. At 7
        // won with a best day of 7, both become 8.
        career.bestDay[grind.currency] = std::max(career.bestDay[grind.currency], ++won);
        context.count(grind.deed);
    }

    const Context& context;
    const Grind& grind;
    int& won;
    Career& career;
    double strength;
};

Value fightEnemy(Request& request)
{
    Run run(request, expedition);
    // Enemies are numbered from 1 for the player and from 0 in the list. The answer below is built
    // after the fight, so a win already shows the next stage.
    const Amount left = run.fight(request.integer("enemyId", 1, enemiesPerWave) - 1);
    Value answer = run.answer();
    answer.set("pkReward", toValue(run.awards));
    answer.set("npcSoldier", Value::list(left));
    return answer;
}

Value tradeWithPost(Request& request)
{
    Run run(request, trade);
    // Ties the request to the current stage: sent again after a win, it names a post already
    // passed and is refused.
    require(request.integer("tradeID") == run.stage(), "С этим местом сейчас нельзя торговать");
    const Amount left = run.fight(0);
    Value answer = run.answer();
    answer.set("pkInfo", Value::list(left, toValue(run.awards)));
    return answer;
}

// The grind is a template argument, so each instance is a plain function that can be registered as
// a handler without capturing anything.
template <const Grind& grind>
Value enter(Request& request)
{
    return Run(request, grind).answer();
}

template <const Grind& grind>
Value listCosts(Request& request)
{
    return {{"info", Value::listOf(Run(request, grind).oneKeyCosts())}};
}

template <const Grind& grind>
Value winMany(Request& request)
{
    Run run(request, grind);
    // The number of payable totals sets the limit: at stage 4 with three totals, `levelNum` may be
    // 4 to 6. If even the next stage is too dear, the upper end falls below the lower one.
    const int last =
        request.integer("levelNum", run.stage(), run.stage() + static_cast<int>(run.oneKeyCosts().size()) - 1);
    // The totals cover every stage up to `last`, so each fight is won and the stage moves on,
    // which is what ends the loop.
    while (run.stage() <= last)
        run.fight(0);
    Value answer = run.answer();
    answer.set("pkReward", toValue(run.awards));
    return answer;
}

/// A player's score in the grind's ranking.
Amount scoreIn(const Grind& grind, const Role& player)
{
    // Uses `contains` and `at` because another player's state is read-only here; a player without
    // an entry counts as 0.
    const auto& scores = player.states.get<Career>().score;
    return scores.contains(grind.currency) ? scores.at(grind.currency) : 0;
}

template <const Grind& grind>
Value rank(Request& request)
{
    const auto scoreOf = [](const Role* player) { return scoreIn(grind, *player); };
    auto players = request.players(request.role().areaType);
    std::ranges::sort(players, {}, [&](const Role* player) { return std::pair(-scoreOf(player), player->userID); });
    // Found before the list is thinned and cut, so a role without a score or below the first 100
    // still learns its place.
    const auto place = std::ranges::find(players, request.role().userID, &Role::userID) - players.begin() + 1;
    std::erase_if(players, [&](const Role* player) { return scoreOf(player) == 0; });
    players.resize(std::min(players.size(), rankingLength));
    return {{"rank", Value::list(place, scoreOf(&request.role()))},
            {grind.rankField, Value::listOf(players, [&](const Role* player) {
                 return Value::list(player->nickName, player->userID, scoreOf(player));
             })}};
}

void seedScores(Context& context)
{
    Random dice(static_cast<std::uint64_t>(context.role().userID));
    // Multiples of the grind's own score, so each seeded total matches a whole number of wins. The
    // seed is the user id, which gives a player the same totals each time.
    for (const Grind* grind : {&expedition, &trade})
        context.state<Career>().score[grind->currency] = grind->score * dice.between(20, 900);
}

/// `expedition WINS`, `trade WINS`: so many stages have been won today.
template <const Grind& grind>
void setStagesWon(Context& context, const Arguments& args)
{
    const auto wins = static_cast<int>(std::clamp<Amount>(numberAt(args, 0), 0, grind.lastStage(context)));
    // The best day is overwritten, not raised, so setting fewer than 10 wins also closes the
    // one-key commands. The clamp above keeps the run from going past its last stage.
    context.today<StagesWon>().stages[grind.currency] = context.state<Career>().bestDay[grind.currency] = wins;
}

} // namespace

void registerDailyWaves(Registry& registry)
{
    registry.on(dailyWaves::enterExpedition, enter<expedition>);
    registry.on(dailyWaves::fightEnemy, fightEnemy);
    registry.on(dailyWaves::listCostsExpedition, listCosts<expedition>);
    registry.on(dailyWaves::winManyExpedition, winMany<expedition>);
    registry.on(dailyWaves::rankExpedition, rank<expedition>);
    registry.on(dailyWaves::enterTrade, enter<trade>);
    registry.on(dailyWaves::tradeWithPost, tradeWithPost);
    registry.on(dailyWaves::listCostsTrade, listCosts<trade>);
    registry.on(dailyWaves::winManyTrade, winMany<trade>);
    registry.on(dailyWaves::rankTrade, rank<trade>);
    registry.onSeed(Seed::simulated, seedScores);
    registry.onSeed(Seed::veteran, [](Context& context) {
        Career& career = context.state<Career>();
        for (const Grind* grind : {&expedition, &trade}) {
            // Gives 6000 points in the expedition and 3000 in trade, with a best day that just
            // opens the one-key commands.
            career.score[grind->currency] = grind->score * veteranWins;
            career.bestDay[grind->currency] = oneKeyNeedWave;
        }
    });
    registry.control("expedition", setStagesWon<expedition>);
    registry.control("trade", setStagesWon<trade>);
    registry.figure("expeditionScore",
                    [](const Context& context, const Arguments&) { return scoreIn(expedition, context.role()); });
    registry.figure("tradeScore",
                    [](const Context& context, const Arguments&) { return scoreIn(trade, context.role()); });
}

} // namespace server
