// The enemy hunt's days: laid out afresh each day, met by searches, beaten by blows, opened first, shared, and taken up
// by simulated hunters; and the hunters' own part in them.
#include "devserver/features/enemyHuntState.hpp"

#include "devserver/core/sorties.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "devserver/features/states.hpp"
#include "devserver/features/tombGrid.hpp"
#include "rules/enemyHunts.hpp"
#include "rules/eventShop.hpp"
#include "rules/exploreChance.hpp"
#include "rules/items.hpp"
#include "rules/servantRules.hpp"
#include "rules/strengtheningSign.hpp"
#include "util/numlib.hpp"

namespace server::enemyHunt {
namespace {

/// A hunter is told of his part before the hours.
constexpr dailyEvents::Refusals huntRefusals{.outsider = "Вы не участвуете в событии", .isPartFirst = true};

} // namespace

bool isCross(const HuntRules& rules)
{
    return rules.layout == Layout::crossServer;
}

HunterDay& today(const Context& context, const HuntRules& rules)
{
    HunterDays& days = context.today<HunterDays>();
    return isCross(rules) ? days.cross : days.local;
}

Value awardRows(const Awards& awards)
{
    return Value::listOf(awards, [](const AwardEntry& entry) { return entry.toValue(); });
}

const ActiveTimeDetail& runningSchedule(const Context& context, const HuntRules& rules)
{
    return dailyEvents::runningSchedule(scheduleOf(context, rules), huntRefusals);
}

void requirePlaying(const Context& context, const HuntRules& rules)
{
    dailyEvents::requirePlaying(context, scheduleOf(context, rules), rules.phases, rules.takesPart, huntRefusals);
}

const DemonNpcRow& npcRow(const Context& context, const HuntRules& rules, int npcID)
{
    return required(rules.npc(context.tables(), npcID));
}

Awards killAwardOf(const Context& context, const HuntRules& rules, int npcID)
{
    const DemonKillAwardRow* row = rules.killAward(context.tables(), npcID);
    return row ? row->rewardFormat : Awards{};
}

/// The day's enemies and chests, laid out afresh each day.
HuntDay& huntDay(const Context& context, const HuntRules& rules)
{
    HuntDay& day = context.world<HuntDays>().byKey[rules.dayKey(context) * 2 + (isCross(rules) ? 1 : 0)];
    if (day.day == context.day())
        return day;
    day = {.day = context.day()};
    int index = 0;
    const auto add = [&](int npcID, int count) {
        const DemonNpcRow* row = rules.npc(context.tables(), npcID);
        if (!row)
            return;
        for (int i = 0; i < count; ++i)
            day.npcs[++index] = {.npcID = npcID, .health = row->maxBlood};
    };
    add(enemyHunts::bossID, 1);
    for (int npcID = enemyHunts::firstEnemyID; npcID <= enemyHunts::lastEnemyID; ++npcID)
        add(npcID, enemiesOfAKind);
    for (int npcID = enemyHunts::firstChestID; npcID <= enemyHunts::lastChestID; ++npcID)
        add(npcID, chestsOfAKind);
    return day;
}

HuntNpc& npcAt(const Context& context, const HuntRules& rules, int index)
{
    HuntDay& day = huntDay(context, rules);
    const auto found = day.npcs.find(index);
    require(found != day.npcs.end(), "Нет такого врага");
    return found->second;
}

int sharedCount(const Context& context, const HuntRules& rules)
{
    const int sharer = rules.sharerOf(context);
    if (sharer == 0)
        return 0;
    const HuntDay& day = huntDay(context, rules);
    return static_cast<int>(std::ranges::count_if(
        day.npcs, [&](const auto& entry) { return entry.second.sharedBy == sharer && !entry.second.isResolved(); }));
}

/// What the role met goes to its alliance's or group's shared list, while that has room.
void share(const Context& context, const HuntRules& rules, HuntNpc& npc)
{
    const int sharer = rules.sharerOf(context);
    if (npc.isResolved() || sharer == 0 || npc.sharedBy != 0 || sharedCount(context, rules) >= sharedCap)
        return;
    npc.sharedBy = sharer;
    npc.sharedAt = context.now();
    npc.finderName = context.role().nickName;
}

/// The find that the player leaves is shared.
void leaveFind(const Context& context, const HuntRules& rules, Hunter& hunter)
{
    if (hunter.lastIndex == 0)
        return;
    HuntNpc& npc = npcAt(context, rules, hunter.lastIndex);
    hunter.lastIndex = 0;
    share(context, rules, npc);
}

void addNotice(const Context& context, const HuntRules& rules, int npcID, const Awards& awards)
{
    HuntDay& day = huntDay(context, rules);
    const int key = day.notices.empty() ? 1 : day.notices.rbegin()->first + 1;
    day.notices[key] = {
        .name = context.role().nickName, .npcID = npcID, .awards = awards, .server = context.role().areaType};
}

void markBeaten(const Context& context, const HuntRules& rules, HuntNpc& npc, const Awards& awards)
{
    npc.beatID = context.role().userID;
    npc.beatName = context.role().nickName;
    npc.beatServer = context.role().areaType;
    npc.beatAwards = awards;
    npc.beatOrder = ++huntDay(context, rules).beaten;
    addNotice(context, rules, npc.npcID, awards);
}

/// A row per id: the boss's health in percent and who killed it, else how many of the id are left today.
Value npcRows(const Context& context, const HuntRules& rules)
{
    const HuntDay& day = huntDay(context, rules);
    Value rows = Value::list();
    for (int npcID = 1; npcID <= enemyHunts::npcKinds; ++npcID) {
        Value row = Value::list(npcID, 0, 0, 0);
        if (npcID == enemyHunts::bossID) {
            const auto boss = std::ranges::find_if(
                day.npcs, [](const auto& entry) { return entry.second.npcID == enemyHunts::bossID; });
            double percent = 0;
            std::string killer;
            int killerServer = 0;
            if (boss != day.npcs.end()) {
                const Amount full = npcRow(context, rules, enemyHunts::bossID).maxBlood;
                percent = full > 0 ? static_cast<double>(std::max<Amount>(boss->second.health, 0)) * 100.0 /
                                         static_cast<double>(full)
                                   : 0;
                killer = boss->second.beatName;
                killerServer = boss->second.beatServer;
            }
            row.push(percent);
            row.push(killer);
            if (isCross(rules))
                row.push(killerServer);
        } else {
            row.push(static_cast<int>(std::ranges::count_if(day.npcs, [&](const auto& entry) {
                return entry.second.npcID == npcID && !entry.second.isResolved();
            })));
        }
        rows.push(std::move(row));
    }
    return rows;
}

/// The ticker's rows: across servers the awards at [4] and the server after them, on one server the awards at [5].
Value noticeRows(const Context& context, const HuntRules& rules)
{
    const HuntDay& day = huntDay(context, rules);
    Value rows = Value::list();
    std::size_t skip = day.notices.size() > noticesShown ? day.notices.size() - noticesShown : 0;
    for (const auto& [key, notice] : day.notices) {
        if (skip > 0) {
            --skip;
            continue;
        }
        if (isCross(rules))
            rows.push(Value::list(notice.name, 0, notice.npcID, awardRows(notice.awards), notice.server));
        else
            rows.push(Value::list(notice.name, 0, notice.npcID, 0, awardRows(notice.awards)));
    }
    return rows;
}

/// The first five of the counts: chances, their clock, bought today, the shared ones and their cap.
Value chanceInfo(const Context& context, const HuntRules& rules)
{
    const Hunter& hunter = hunterOf(context, rules);
    return Value::list(hunter.chances, hunter.chanceClock, today(context, rules).chancesBought,
                       sharedCount(context, rules), sharedCap);
}

/// One blow by the context's player; gives the damage dealt and the score it earned.
std::pair<Amount, Amount> strike(const Context& context, const HuntRules& rules, HuntNpc& npc, Amount damage)
{
    const Amount dealt = std::min(damage, npc.health);
    npc.health -= dealt;
    npc.damage[context.role().userID] += dealt;
    Amount score = std::max<Amount>(1, dealt / damagePerPoint);
    Hunter& hunter = hunterOf(context, rules);
    if (npc.health <= 0) {
        const Awards award = killAwardOf(context, rules, npc.npcID);
        if (!award.empty())
            score += award.front().amount;
        markBeaten(context, rules, npc, award);
    }
    hunter.score += score;
    hunter.points += score;
    return {dealt, score};
}

/// The chest goes to the context's player, its key spent by the caller.
void takeChest(const Context& context, const HuntRules& rules, HuntNpc& npc)
{
    const DemonNpcRow& row = npcRow(context, rules, npc.npcID);
    markBeaten(context, rules, npc, row.boxAward);
}

/// The simulated hunters of the day, those of other servers first.
std::vector<const Role*> simulatedHunters(const Context& context, const HuntRules& rules)
{
    std::vector<const Role*> rivals = rules.players(context);
    std::erase_if(rivals, [](const Role* role) { return !role->isSimulated(); });
    std::ranges::stable_partition(rivals, [&](const Role* role) { return role->areaType != context.role().areaType; });
    return rivals;
}

/// What lies shared is taken up by simulated hunters who share it: every so often one strikes a shared enemy, or
/// opens a shared chest before anybody else does.
void followTime(const Context& context, const HuntRules& rules)
{
    const auto hunters = simulatedHunters(context, rules);
    for (auto& [index, npc] : huntDay(context, rules).npcs) {
        if (npc.sharedBy == 0 || npc.isResolved())
            continue;
        std::vector<const Role*> sharers;
        for (const Role* hunter : hunters)
            if (rules.sharerOf(context.as(hunter->userID)) == npc.sharedBy)
                sharers.push_back(hunter);
        if (sharers.empty())
            continue;
        const int due = static_cast<int>((context.now() - npc.sharedAt) / simulatedDelay);
        for (; npc.simulatedTurns < due && !npc.isResolved(); ++npc.simulatedTurns) {
            Context as = context.as(sharers[static_cast<std::size_t>(npc.simulatedTurns) % sharers.size()]->userID);
            if (enemyHunts::isChest(npc.npcID))
                takeChest(as, rules, npc);
            else
                strike(as, rules, npc, npcRow(context, rules, npc.npcID).maxBlood / simulatedBlowShare);
        }
    }
}

Value enemyRow(const Context& context, const HuntRules& rules, int index, const HuntNpc& npc)
{
    Value row = Value::list(index, npc.npcID, npc.health, npcRow(context, rules, npc.npcID).maxBlood, npc.beatName);
    if (isCross(rules))
        row.push(npc.beatServer);
    return row;
}

/// Whether the player may fight or open it: met by his own search, or shared with him.
bool mayFight(const Context& context, const HuntRules& rules, const Hunter& hunter, int index, const HuntNpc& npc)
{
    return index == hunter.lastIndex || index == hunter.fightIndex ||
           (npc.sharedBy != 0 && npc.sharedBy == rules.sharerOf(context)) || npc.damage.contains(context.role().userID);
}

int signPercent(const Context& context, const HuntRules& rules)
{
    const DemonShopRow* row = rules.offer(context.tables(), strengtheningSign::buyID);
    return row && !row->rewardFormat.empty() ? row->rewardFormat.front().sub : 0;
}
const ActiveTimeDetail* scheduleOf(const Context& context, const HuntRules& rules)
{
    return eventPhase::scheduleOf(context.tables().find<ActiveTimeRow>(rules.phases.group), rules.phases);
}

bool isSettled(const Context& context, const HuntRules& rules)
{
    const ActiveTimeDetail* schedule = scheduleOf(context, rules);
    return schedule && eventPhase::getComputetime(*schedule, context.now());
}

Hunter& hunterOf(const Context& context, const HuntRules& rules)
{
    Hunters& hunters = context.state<Hunters>();
    const auto newDay = [](Hunter& hunter) { hunter.lastIndex = hunter.fightIndex = 0; };
    return dailyEvents::followRound(context, isCross(rules) ? hunters.cross : hunters.local, scheduleOf(context, rules),
                                    dailyChances, rules.spanOf, +newDay);
}

std::vector<std::pair<const Role*, Amount>> personalRanking(const Context& context, const HuntRules& rules)
{
    std::vector<std::pair<const Role*, Amount>> rows;
    for (const Role* player : rules.players(context)) {
        Context as = context.as(player->userID);
        const Amount score = hunterOf(as, rules).score;
        if (score > 0)
            rows.emplace_back(player, score);
    }
    dailyEvents::sortRanked(rows);
    return rows;
}

int personalPlace(const Context& context, const HuntRules& rules)
{
    return dailyEvents::placeOf(context, personalRanking(context, rules));
}

void restoreSortie(Context& context, const HuntRules& rules, int servantID)
{
    today(context, rules).sorties.restore(servantID);
}
} // namespace server::enemyHunt

namespace server {

/// The veteran holds keys of every chest; both twins' chests open with the same keys.
void registerEnemyHuntDay(Registry& registry)
{
    registry.onSeed(Seed::veteran, [](Context& context) {
        constexpr int keysOfVeteran = 3;
        for (int npcID = enemyHunts::firstChestID; npcID <= enemyHunts::lastChestID; ++npcID)
            if (const auto* chest = context.tables().find<DemonNpcRow>(npcID))
                context.grant(AwardEntry::item(chest->npcOpen, keysOfVeteran));
    });
}

} // namespace server
