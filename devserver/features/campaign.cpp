// The campaign: waves, bosses, the auto battle and the choices of its story.
#include "rules/commands/campaign.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/core/rows.hpp"
#include "devserver/core/sorties.hpp"
#include "devserver/features/states.hpp"
#include "rules/campaignRules.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/tables/rows/officeRow.hpp"

namespace server {
namespace {

// The type under which registerCampaign registers the restoring of a servant for the boss.
constexpr int bossAttackType = 1;
constexpr int quickLockChapter = 2;
// Auto battle needs a chapter above this one, so it opens in chapter 9. The client gets the number
// on entering, and startAutoFight checks it again.
constexpr int autoLockChapter = 8;
constexpr Seconds secondsPerAutoFight = 3;
/// The enemies that have a sheet with every action, the humblest first.
constexpr std::array troops{1, 4, 6, 3, 5, 18};

/// The first of four, one for each attribute.
constexpr int firstFruit = 5;
constexpr int scrollChest = 43;
constexpr double fruitChance = 0.12, scrollChance = 0.6;

/// The awards of the two choices in a chapter's game.
struct StoryGameRow {
    static constexpr std::string_view table = "storyGame";

    std::vector<Awards> rewards;

    static StoryGameRow from(const TableRecord& row) { return {row["rewards"].map(awardsFrom)}; }
};

// The wounds count only while `woundedAt` is the player's present stage. Moving to another stage
// therefore makes them void without a reset.
struct Campaign {
    /// What the enemy at `woundedAt` has lost so far.
    StageID woundedAt;
    Amount wounds = 0;
    std::string storyMark;
    // The last chapter whose game has been decided, 0 before the first.
    int gameChapter = 0;
    /// 0 without an auto battle.
    Seconds autoEnd = 0;

    SAVED(woundedAt, wounds, storyMark, gameChapter, autoEnd)
};

// Kept apart from Campaign because it lasts a day, and because beatBoss empties it as a whole.
struct BossSorties {
    Sorties sorties;

    SAVED(sorties)
};

// Drops depend on luck and fixed awards don't. They are granted and reported separately, so they
// must not be mixed.
struct Loot {
    Awards drops;
    Awards fixed;
};

// beatBoss moves on to the next chapter without asking whether there is one, so a chapter missing
// from the table is the sign of a finished campaign.
bool isOver(const Context& context)
{
    return !context.table<MapRow>().contains(context.role().map.mapID);
}

// Refuses when the campaign is over, which spares the callers a check of their own.
MapStrongholdRow presentStronghold(const Context& context)
{
    require(!isOver(context), "Кампания пройдена");
    return strongholdAt(context.tables(), context.role().map);
}

Amount enemyLeft(const Context& context)
{
    const Campaign& campaign = context.state<Campaign>();
    const StageID& stage = context.role().map;
    if (isOver(context))
        return 0;
    // With 500 soldiers in full and 120 wounds at this stage, 380 are left; wounds noted for
    // another stage leave the full 500.
    return fullEnemyAt(context.tables(), stage) - (campaign.woundedAt == stage ? campaign.wounds : 0);
}

void wound(const Context& context, Amount damage)
{
    Campaign& campaign = context.state<Campaign>();
    // Adds to what was lost before: with 500 in full, 380 left and 50 damage the wounds become
    // 170. The stage must be set after this line, since enemyLeft compares it; set first, it would
    // make the wounds of an earlier stage count here.
    campaign.wounds = fullEnemyAt(context.tables(), context.role().map) - enemyLeft(context) + damage;
    campaign.woundedAt = context.role().map;
}

Value enemyRow(const Context& context)
{
    const StageID& stage = context.role().map;
    // The enemy changes with every second stronghold, and each chapter starts one further along.
    // Chapter 3, stronghold 5 gives index 2 + 2 = 4, and the remainder wraps round after the last
    // troop.
    const int npcID = troops[(stage.mapID - 1 + (stage.strongholdID - 1) / 2) % troops.size()];
    return Value::list(npcID, enemyLeft(context), context.state<Campaign>().storyMark);
}

// Only collects the awards in the loot, so that many waves can be won before one grant. It must
// not be called at a boss; requireWaves and the loop of claimAutoFight see to that.
void winWave(const Context& context, Loot& loot)
{
    StageID& stage = context.role().map;
    // The very first victory earns the tutorial's promotion.
    const Amount exp = stage == StageID{1, 1, 1} ? context.tables().row<OfficeRow>(2).exp : 2 + stage.mapID / 2;
    loot.fixed.push_back(AwardEntry::resource(Resource::exp, exp));
    // Both awards depend on the stage just won, so they are worked out before it moves on.
    loot.fixed.push_back(AwardEntry::resource(Resource::money, 100 + fullEnemyAt(context.tables(), stage)));
    if (context.random().chance(fruitChance))
        loot.drops.push_back(AwardEntry::item(firstFruit + static_cast<int>(context.random().between(0, 3))));
    context.count(Deed::winBattle);

    // After the last wave the next stronghold begins at its first. With a maxProgress of 3,
    // winning wave 3 makes the wave 4, which is past the end.
    if (++stage.wave > presentStronghold(context).maxProgress)
        stage = {stage.mapID, stage.strongholdID + 1, 1};
}

void beatBoss(const Context& context, Loot& loot)
{
    StageID& stage = context.role().map;
    // Grows with the chapter except for the gold: chapter 4 gives 30 experience, 20 gold and 8000
    // soldiers.
    loot.fixed = {AwardEntry::resource(Resource::exp, 10 + 5 * stage.mapID), AwardEntry::resource(Resource::gold, 20),
                  AwardEntry::resource(Resource::soldier, 2000 * stage.mapID)};
    if (context.random().chance(scrollChance))
        loot.drops.push_back(AwardEntry::item(scrollChest));
    context.count(Deed::beatBoss);
    // Servants who fought this boss may go out again on the same day against the next one.
    context.today<BossSorties>() = {};
    stage = {stage.mapID + 1, 1, 1};
}

Value fightAnswer(const Context& context, const Loot& loot)
{
    // Granting comes first, so that the soldiers sent below include those just won. The map and
    // the enemy are already those of the next fight if this one was won.
    Value answer{{"randReward", context.grant(loot.drops)}, {"sourceReward", context.grant(loot.fixed)}};
    answer.set("info", Value::list(context.role().soldier));
    answer.set("map", stageRow(context.role().map));
    answer.set("npc", enemyRow(context));
    return answer;
}

void requireWaves(const Context& context)
{
    require(!presentStronghold(context).isBoss, "В этой главе остался только главарь");
    // The end stays set until the battle is claimed, so one that has run its time still blocks the
    // waves.
    require(context.state<Campaign>().autoEnd == 0, "Идёт автоматическая битва");
}

Value enter(Request& request)
{
    const Campaign& campaign = request.state<Campaign>();
    Value info = enemyRow(request);
    info.push(quickLockChapter);
    return {{"info", info},
            {"servant", request.today<BossSorties>().sorties.rows()},
            {"auto", Value::list(secondsPerAutoFight, campaign.autoEnd, campaign.autoEnd > 0 ? 1 : 0, autoLockChapter)},
            {"story", campaign.gameChapter}};
}

Value fightWave(Request& request)
{
    requireWaves(request);
    const Role& role = request.role();
    require(role.soldier > 0, "Не хватает солдат");
    const Amount enemy = enemyLeft(request);
    // How many of the player's soldiers one enemy takes with him.
    const double exchange = soldierWorth(enemyForce(fullEnemyAt(request.tables(), role.map), role.map.wave)) /
                            soldierWorth(request.attributes()[Attribute::force]);
    // At least one soldier falls even against an enemy who is nearly beaten or far weaker. With an
    // exchange of 0.5, an enemy of 300 costs 150.
    const Amount cost = std::max<Amount>(static_cast<Amount>(static_cast<double>(enemy) * exchange), 1);

    Loot loot;
    if (cost <= role.soldier)
        winWave(request, loot);
    else
        wound(request, std::min(static_cast<Amount>(static_cast<double>(role.soldier) / exchange), enemy - 1));
    // The loot isn't granted yet, so the player's soldiers are still those he fought with. A lost
    // fight takes them all.
    request.pay(Resource::soldier, std::min(cost, role.soldier));
    return fightAnswer(request, loot);
}

Value strikeBoss(Request& request)
{
    require(presentStronghold(request).isBoss, "Сначала захватите все пункты главы");
    // When this yields an answer, it is returned in place of the fight, before a servant has used
    // his sortie.
    if (auto change = stateWelfareChange(request))
        return std::move(*change);
    const Servant& servant = request.today<BossSorties>().sorties.send(request.role(), request.integer("servantID"));
    const Amount damage = ServantStats(request.tables(), request.role())
                              .getFightValue(servant, stateFightBonus(request, servant.servantID));

    Loot loot;
    // A boss may take several servants: the damage adds up through wound until one of them covers
    // what is left.
    if (damage >= enemyLeft(request))
        beatBoss(request, loot);
    else
        wound(request, damage);
    return fightAnswer(request, loot);
}

void markStory(Request& request)
{
    request.state<Campaign>().storyMark = request.role().map.code().substr(0, 5);
}

Value startAutoFight(Request& request)
{
    requireWaves(request);
    const StageID& stage = request.role().map;
    require(stage.mapID > autoLockChapter, "Автобой ещё не открыт");
    // The whole battle is paid for in advance; claimAutoFight takes no more soldiers.
    request.pay(Resource::soldier,
                autoBattleCost(request.tables(), stage, enemyLeft(request), request.attributes()[Attribute::force]));
    Seconds& end = request.state<Campaign>().autoEnd;
    // Three seconds for each wave left before the boss, so 12 waves take 36 seconds. The stage
    // itself stays where it is until the claim.
    end = request.now() + secondsPerAutoFight * std::ssize(wavesLeft(request.tables(), stage));
    return {{"info", Value::list(request.role().soldier, end)}};
}

Value claimAutoFight(Request& request)
{
    const Seconds end = std::exchange(request.state<Campaign>().autoEnd, 0);
    require(end > 0 && end <= request.now(), "Автоматическая битва ещё не завершилась");
    Loot loot;
    // Plays the waves one after another, each with its own luck and its own count as a deed.
    // winWave moves the stage on every time, which brings the loop to the boss.
    while (!presentStronghold(request).isBoss)
        winWave(request, loot);
    return fightAnswer(request, loot);
}

Value playGame(Request& request)
{
    const int chapter = request.role().map.mapID;
    const StoryGameRow& game = required(request.tables().find<StoryGameRow>(chapter));
    // One choice for each chapter. As the chapter is the player's present one, a game that was
    // passed over can't be played later.
    require(std::exchange(request.state<Campaign>().gameChapter, chapter) < chapter, "Это дело уже решено");
    return {{"reward", request.grant(game.rewards.at(request.integer("type", 1, 2) - 1))}};
}

} // namespace

void registerCampaign(Registry& registry)
{
    registry.on(campaign::enter, enter);
    registry.on(campaign::fightWave, fightWave);
    registry.on(campaign::strikeBoss, strikeBoss);
    registry.on(campaign::markStory, markStory);
    registry.on(campaign::startAutoFight, startAutoFight);
    registry.on(campaign::claimAutoFight, claimAutoFight);
    registry.on(campaign::playGame, playGame);
    // Gives the servant back his sortie of today against the boss.
    registry.onRestoreServant(bossAttackType, [](Request& request, int servantID) {
        request.today<BossSorties>().sorties.restore(servantID);
    });
}

} // namespace server
