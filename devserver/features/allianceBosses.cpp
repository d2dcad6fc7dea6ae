// The alliance's boss instances: woken for wealth or gold, fought by the members' servants until defeated or, at half
// past eleven, escaped. Every instance of a day shares one sortie of each servant.
#include "devserver/features/allianceParts.hpp"
#include "devserver/features/states.hpp"

#include "rules/allianceRules.hpp"
#include "rules/commands/allianceBosses.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/allianceBossRow.hpp"

namespace server {
namespace {

using allianceRules::eliteBossLV;

constexpr int allianceBossSortie = 4;
using allianceRules::BossOpening;
using allianceRules::BossState;
// Entering and fighting send at most this many log lines; bossNotices sends the whole log.
constexpr std::size_t firstNotices = 10;
/// The elite instance has no health, and gives a contribution of one for so much damage, within bounds.
constexpr Amount eliteDamagePerContribution = 20'000;
// Damage of 50,000 gives 2, anything below 40,000 gives 1, and from 6,000,000 on the contribution
// stays at 300.
constexpr Amount eliteContributionCap = 300;

bool isState(const AllianceBossFight& boss, BossState state)
{
    return boss.state == static_cast<int>(state);
}

/// The unlocked instances, in order, then the elite one from its level on.
std::vector<const AllianceBossRow*> unlocked(const Context& context, const Alliance& alliance)
{
    std::vector<const AllianceBossRow*> rows;
    // Held apart while the table is walked, so the elite row comes last wherever it stands in the
    // table.
    const AllianceBossRow* elite = nullptr;
    for (const AllianceBossRow& row : context.table<AllianceBossRow>()) {
        if (row.openLV > alliance.lv)
            continue;
        if (row.bossLV == eliteBossLV)
            elite = &row;
        else
            rows.push_back(&row);
    }
    if (elite)
        rows.push_back(elite);
    return rows;
}

// Turns the day over before looking, so yesterday's fight never shows. Looking up an instance that
// has no entry yet creates one, so check the level with unlockedRow first when it comes from a
// request.
AllianceBossFight& bossOf(const Context& context, Alliance& alliance, int bossLV)
{
    newBossDay(context, alliance);
    return alliance.bosses[bossLV];
}

Value entryOf(const Context& context, Alliance& alliance, const AllianceBossRow& row)
{
    const AllianceBossFight& boss = bossOf(context, alliance, row.bossLV);
    // Waking is what fills in the stored health, so a sleeping boss shows the full health of its
    // row instead.
    const Amount health = isState(boss, BossState::asleep) ? row.maxBlood : boss.health;
    return Value::list(row.bossLV, boss.state, health, row.maxBlood, 0, boss.killer);
}

// Refuses a level that the alliance has not reached or that no row has. The list holds pointers
// into the table, so the returned row outlives the local vector.
const AllianceBossRow& unlockedRow(const Request& request, const Alliance& alliance, int bossLV)
{
    const auto rows = unlocked(request, alliance);
    const auto found = std::ranges::find(rows, bossLV, &AllianceBossRow::bossLV);
    require(found != rows.end(), "Этот босс ещё не открыт");
    return **found;
}

Value bossList(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    Value list = Value::list();
    for (const AllianceBossRow* row : unlocked(request, alliance))
        list.push(entryOf(request, alliance, *row));
    return {{"aBase", baseInfo(request, alliance)},
            {"boss", std::move(list)},
            {"servant", request.today<AllianceSorties>().sorties.rows()}};
}

// Asleep, awake and escaped all count as not defeated, so one escaped boss keeps the elite one
// shut for the rest of the day. An instance opened by a level gained during the day counts too.
bool areOrdinaryDefeated(const Request& request, Alliance& alliance)
{
    for (const AllianceBossRow* row : unlocked(request, alliance))
        if (row->bossLV != eliteBossLV && !isState(bossOf(request, alliance, row->bossLV), BossState::defeated))
            return false;
    return true;
}

Value wake(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    const AllianceBossRow& row = unlockedRow(request, alliance, request.integer("bossLV"));
    const auto openType = request.choice("openType", BossOpening::wealth, BossOpening::gold);
    require(allianceRules::isBossWakingHour(request.now()), "Боссы союза отдыхают, загляните позже");
    // The reference is kept while areOrdinaryDefeated may add entries for other instances, so the
    // container of bosses must not move its elements on insertion.
    AllianceBossFight& boss = bossOf(request, alliance, row.bossLV);
    // Nothing but a new day puts an instance back to sleep, so each can be woken once a day,
    // whether it was then defeated or escaped.
    require(isState(boss, BossState::asleep), "Этого босса сегодня уже будили");
    if (row.bossLV == eliteBossLV) {
        require(openType == BossOpening::wealth, "Элитного босса можно разбудить только за богатство союза");
        require(areOrdinaryDefeated(request, alliance), "Сначала победите всех открытых боссов");
    }
    // Wealth comes out of the alliance's common store, gold out of the player's own, and each way
    // needs its own right of the position. The instance changes only after the payment.
    if (openType == BossOpening::wealth) {
        requireRight(request, &AlliancePositionRow::isOpenBossWealth);
        require(alliance.wealth >= row.wealth, "Не хватает богатства союза");
        alliance.wealth -= row.wealth;
    } else {
        requireRight(request, &AlliancePositionRow::isOpenBossGold);
        request.pay(Resource::gold, row.gold);
    }
    // Replaces the whole entry, so log, damage and killer start afresh. The simulated members
    // count the hours of their blows from wokeAt.
    boss = {.state = static_cast<int>(BossState::awake), .health = row.maxBlood, .wokeAt = request.now()};
    addRecord(alliance, request, RecordKind::bossWoken,
              Value::list(request.role().nickName, static_cast<int>(openType), row.bossLV));
    for (const AllianceMember& member : alliance.members)
        standingFollows(request, alliance, member.userID);
    return allianceAnswer(request, alliance);
}

// The log is kept newest first, so a short count gives the latest blows. A log shorter than the
// count is sent whole.
Value logOf(const AllianceBossFight& boss, std::size_t count)
{
    Value list = Value::list();
    for (const Value& line : boss.log)
        if (list.items().size() < count)
            list.push(line);
    return list;
}

Value enterInstance(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    const AllianceBossRow& row = unlockedRow(request, alliance, request.integer("bossLV"));
    return {{"aBase", baseInfo(request, alliance)},
            {"boss", entryOf(request, alliance, row)},
            {"firstNotice", logOf(bossOf(request, alliance, row.bossLV), firstNotices)},
            {"welfare", reportStateWelfare(request)}};
}

Value bossNotices(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    const AllianceBossRow& row = unlockedRow(request, alliance, request.integer("bossLV"));
    const AllianceBossFight& boss = bossOf(request, alliance, row.bossLV);
    return {{"bossNotice", logOf(boss, boss.log.size())}};
}

Value damageRanking(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    const AllianceBossRow& row = unlockedRow(request, alliance, request.integer("bossLV"));
    // Copied out so that sorting leaves the boss's own record alone. Both calls reach the same
    // entry, because whichever runs first has already turned the day over.
    std::vector<std::pair<int, std::pair<Amount, Amount>>> rows(bossOf(request, alliance, row.bossLV).damage.begin(),
                                                                bossOf(request, alliance, row.bossLV).damage.end());
    // Largest total damage first; fighters with equal damage keep the order in which the boss's
    // record lists them.
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& entry) { return entry.second.first; });
    return {{"damage", Value::listOf(rows, [&](const auto& entry) {
                 return Value::list(entry.first, request.player(entry.first).nickName, entry.second.first,
                                    entry.second.second);
             })}};
}

Value fight(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    const AllianceBossRow& row = unlockedRow(request, alliance, request.integer("bossLV"));
    AllianceBossFight& boss = bossOf(request, alliance, row.bossLV);
    // Bonuses changed since the entry: no blow, and the servant's new strength to take.
    const auto change = stateWelfareChange(request);
    Value answer = change.value_or(Value{{"welfare", Value::list(0, Value::list())}, {"msg", ""}});
    // The same four places that strike returns (kill, damage, contribution, award), left at
    // nothing when no blow falls.
    Value my = Value::list(0, 0, 0, Value::list());
    // A boss that another has defeated, or that has escaped, takes no blow: the answer shows how it ended.
    if (!change && isState(boss, BossState::awake)) {
        // The servant is sent only once a blow is certain, so changed bonuses or a boss that is no
        // longer awake cost no sortie.
        const Servant& servant =
            request.today<AllianceSorties>().sorties.send(request.role(), request.integer("servantID"));
        const Amount damage = ServantStats(request.tables(), request.role())
                                  .getFightValue(servant, stateFightBonus(request, servant.servantID));
        const Role& role = request.role();
        my = strike(request, alliance, row, role.userID, servant.servantID, damage);
        request.count(Deed::fightAllianceBoss);
    }
    // Read after the blow, so the entry already shows the reduced health, or the defeat and its
    // killer.
    answer.set("boss", entryOf(request, alliance, row));
    answer.set("firstNotice", logOf(boss, firstNotices));
    answer.set("my", std::move(my));
    answer.set("aBase", baseInfo(request, alliance));
    answer.set("notice", records(request, alliance));
    return answer;
}

} // namespace

// Must run before the day's instances are read or changed. Further calls on the same day do
// nothing, so references taken after the first one stay valid.
void newBossDay(const Context& context, Alliance& alliance)
{
    if (alliance.bossDay == context.day())
        return;
    // An instance left awake escaped at half past eleven of its day.
    for (const auto& [bossLV, boss] : alliance.bosses)
        if (isState(boss, BossState::awake))
            addRecord(alliance, context, RecordKind::bossEscaped, Value::list(bossLV));
    // Cleared only after the loop has recorded the escapes. Those that markEscapes found in time
    // are no longer awake, so none is recorded twice.
    alliance.bosses.clear();
    alliance.bossDay = context.day();
}

void markEscapes(const Context& context, Alliance& alliance)
{
    newBossDay(context, alliance);
    // The moment of escape itself already counts as escaped. Later calls on the same evening find
    // nothing awake and add no second record.
    if (context.now() < allianceRules::bossEscapeAt(context.now()))
        return;
    for (auto& [bossLV, boss] : alliance.bosses)
        if (isState(boss, BossState::awake)) {
            boss.state = static_cast<int>(BossState::escaped);
            addRecord(alliance, context, RecordKind::bossEscaped, Value::list(bossLV));
        }
}

// Does not check that the boss is awake, nor turn the day over or spend a sortie: the callers see
// to that. The striker may be someone other than the role of the context, as when simulated
// members fight.
Value strike(const Context& context, Alliance& alliance, const AllianceBossRow& row, int userID, int servantID,
             Amount damage)
{
    AllianceBossFight& boss = alliance.bosses[row.bossLV];
    Context fighter = context.as(userID);
    const bool isElite = row.bossLV == eliteBossLV;
    // A blow of 10,000 at a boss with 3,000 left takes 3,000 and earns contribution for 3,000,
    // while the log, the ranking and the answer show 10,000.
    const Amount dealt = isElite ? damage : std::min(damage, boss.health);
    // An ordinary boss shares out its row's contribution by health taken: with 500 for 1,000,000
    // health, a blow of 250,000 gives 125. Multiplying before dividing keeps small shares from
    // being cut to nothing, and the least is 1. The inner bound avoids a division by zero.
    const Amount contribution = isElite
                                    ? std::clamp<Amount>(damage / eliteDamagePerContribution, 1, eliteContributionCap)
                                    : std::max<Amount>(1, row.contribution * dealt / std::max<Amount>(row.maxBlood, 1));
    boss.log.push_front(Value::list(0, fighter.role().nickName, servantID, 0, damage, dayTime(context.now())));
    auto& [totalDamage, totalContribution] = boss.damage[userID];
    totalDamage += damage;
    totalContribution += contribution;
    AllianceStanding& standing = fighter.role().alliance;
    standing.contribution += contribution;
    standing.contributionAll += contribution;

    Value award = Value::list();
    bool isKill = false;
    // The elite instance skips all this: it loses no health, is never defeated and pays no gold,
    // so it stays awake until it escapes.
    if (!isElite) {
        boss.health -= dealt;
        if (boss.health <= 0) {
            boss.state = static_cast<int>(BossState::defeated);
            boss.killer = fighter.role().nickName;
            isKill = true;
            // Only the striker of the last blow gets the gold: 150 for a boss of level 3.
            const AwardEntry killAward = AwardEntry::resource(Resource::gold, 50 * row.bossLV);
            fighter.grant(killAward);
            award = killAward.toValue();
            addRecord(alliance, context, RecordKind::bossDefeated,
                      Value::list(fighter.role().nickName, row.bossLV, award));
            // The experience can raise the alliance's level, so the standings of all members are
            // brought up to date after it, not before.
            gainExp(alliance, context, row.exp);
            for (const AllianceMember& member : alliance.members)
                standingFollows(context, alliance, member.userID);
        }
    }
    return Value::list(isKill ? 1 : 0, damage, contribution, std::move(award));
}

void registerAllianceBosses(Registry& registry)
{
    onAlliance(registry, allianceBosses::bossList, bossList);
    onAlliance(registry, allianceBosses::wake, wake);
    onAlliance(registry, allianceBosses::enterInstance, enterInstance);
    onAlliance(registry, allianceBosses::damageRanking, damageRanking);
    onAlliance(registry, allianceBosses::bossNotices, bossNotices);
    onAlliance(registry, allianceBosses::fight, fight);
    // Hands the servant back to the same day's sorties that fight sends from; since the instances
    // share them, one restoring counts for them all.
    registry.onRestoreServant(allianceBossSortie, [](Request& request, int servantID) {
        request.today<AllianceSorties>().sorties.restore(servantID);
    });
}

} // namespace server
