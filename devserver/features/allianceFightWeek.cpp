// The battle's week: the simulated members dispatch, the alliances are paired at the end of the preparation, and at
// the battle time every pair is settled by the same simulation that the clients replay.
#include "devserver/features/allianceFight.hpp"

#include "devserver/core/core.hpp"
#include "devserver/features/allianceParts.hpp"
#include "rules/allianceBattleTables.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/servantRow.hpp"

#include <algorithm>
#include <ctime>

namespace server {
namespace allianceFight {
namespace {

/// Game day 0 was a Friday.
constexpr int firstWeekday = 5;
constexpr std::array seededPoints{840, 620, 515, 430, 360, 290, 250, 210};

// Day 0 gives (0 + 5 - 1) % 7 + 1 = 5, Friday; day 4 gives 8 % 7 + 1 = 2, Tuesday. Subtracting one
// before the modulo and adding it after makes Sunday 7 and not 0.
int weekdayOf(Seconds time)
{
    return static_cast<int>((time / secondsPerDay + firstWeekday - 1) % 7) + 1;
}

} // namespace

bool takesPart(int areaType)
{
    return std::ranges::count(servers, areaType) > 0;
}

// The search starts with today, so on a war day the result can already lie in the past; callers
// compare it with the clock. From Sunday it passes Monday and stops at Tuesday 12:00. It ends
// because warDays is not empty.
Seconds battleTimeAt(Seconds now)
{
    for (Seconds day = now / secondsPerDay;; ++day)
        if (std::ranges::count(warDays, weekdayOf(day * secondsPerDay)) > 0)
            return day * secondsPerDay + battleHour * secondsPerHour;
}

using allianceBattle::BagKind;

// Months are counted on through the years, so neighbours differ by one across New Year: December
// 2023 is 24287 and January 2024 is 24288. The calendar is UTC.
int monthOf(Seconds time)
{
    const std::time_t moment = static_cast<std::time_t>(time + gameEpoch);
    std::tm parts{};
    gmtime_r(&moment, &parts);
    return (parts.tm_year + 1900) * 12 + parts.tm_mon;
}

FightServants& fightServantsOf(const Context& context, int month)
{
    FightServants& spent = context.state<FightServants>();
    // Any other month, earlier or later, empties the set, so a caller must pass the month it means
    // to read or write.
    if (spent.month != month)
        spent = {.month = month};
    return spent;
}

// A servant whom the player does not have counts as 0. The stats are built anew on each call, so a
// loop over many servants should build them once, as botServants does.
Amount fightValueOf(const Context& context, const Role& player, int servantID)
{
    const auto found = player.servants.find(servantID);
    return found == player.servants.end() ? 0 : ServantStats(context.tables(), player).getFightValue(found->second);
}

/// The best servants of a simulated member, strongest first; a made-up one when he has none.
std::vector<std::pair<Amount, int>> botServants(const Context& context, const Role& player)
{
    std::vector<std::pair<Amount, int>> servants;
    // One reckoning of the household for all of them: made for each, it read every servant and wife once a servant.
    const ServantStats stats(context.tables(), player);
    for (const auto& [servantID, servant] : player.servants)
        servants.emplace_back(stats.getFightValue(servant), servantID);
    std::ranges::sort(servants, std::greater{});
    // Two are wanted because botPlan needs a second servant for the ambush.
    if (servants.size() < 2) {
        const std::vector<ServantRow>& rows = context.table<ServantRow>().rows();
        for (std::size_t i = 0; i < rows.size() && servants.size() < 2; ++i) {
            // The start row follows from the user id and each try moves on by 7 rows, so the
            // choice is repeatable. With 60 rows, user 100 starts at row 40 and then tries row 47.
            // Repeats are skipped, and the bound on `i` ends the search when the table has too few
            // servants.
            const int servantID = rows[(static_cast<std::size_t>(player.userID) + i * 7) % rows.size()].servantID;
            if (std::ranges::count(servants, servantID, &std::pair<Amount, int>::second) == 0)
                servants.emplace_back(4000 + player.userID % 97 * 131 + static_cast<Amount>(i) * 900, servantID);
        }
    }
    return servants;
}

/// A simulated member's bag: most use one, a few the ambush.
Value botPlan(int userID, const std::vector<std::pair<Amount, int>>& servants)
{
    constexpr std::array kinds{0, 2, 3, 4, 7, 8, 1, 0, 2};
    // The bag follows from the user id modulo 9: user 13 has index 4 and kind 7, user 15 has index
    // 6 and kind 1, the ambush. Two of the nine places are 0, no bag.
    const int kind = kinds[static_cast<std::size_t>(userID) % kinds.size()];
    // The second servant must not be the one who is sent; dispatchBots has put that one at the
    // front. Without a second servant the ambush falls back to no bag.
    if (kind == static_cast<int>(BagKind::ambush) && servants.size() > 1)
        return Value::list(kind, 0, servants[1].second, servants[1].first);
    return Value::list(kind == static_cast<int>(BagKind::ambush) ? 0 : kind);
}

const Role* playerOf(const Context& context, int userID)
{
    return context.findPlayer(userID);
}

void dispatchBots(const Context& context, AllianceFightWorld& world, const Alliance& alliance)
{
    // The mark is set before the work and holds until allianceFightWorld starts a new battle. It
    // also keeps a list that pair has cut or emptied from being filled again.
    if (!world.botsDispatched.insert(alliance.allianceID).second)
        return;
    std::vector<FightJoin>& joins = world.joins[alliance.allianceID];
    for (const AllianceMember& member : alliance.members) {
        const Role* player = playerOf(context, member.userID);
        if (!player || !player->isSimulated() || std::ranges::count(joins, member.userID, &FightJoin::userID) > 0)
            continue;
        auto servants = botServants(context, *player);
        if (servants.empty())
            continue;
        // Not always his strongest, so that the members of an alliance do not all send the same adviser.
        const auto chosen = static_cast<std::size_t>(member.userID) % std::min<std::size_t>(3, servants.size());
        // User 100 with five servants has 100 % 3 = 1, so the second strongest moves to the front
        // and is sent, while the strongest takes his place, where botPlan looks for an ambush. The
        // swap must therefore come before that call.
        std::swap(servants.front(), servants[chosen]);
        joins.push_back({.userID = member.userID,
                         .servantID = servants.front().second,
                         .fightValue = servants.front().first,
                         .plan = botPlan(member.userID, servants),
                         .order = ++world.nextOrder});
    }
}

// A user who is not a member, such as one who has left since his dispatch, gets 4. His row then
// sorts behind positions 1 to 3, and he fails getAward's test for head or deputy.
int positionIn(const Alliance& alliance, int userID)
{
    const AllianceMember* member = alliance.member(userID);
    return member ? member->position : 4;
}

Value joinRows(const Context& context, const Alliance& alliance, const std::vector<FightJoin>& joins)
{
    return Value::listOf(joins, [&](const FightJoin& join) {
        const Role* player = context.findPlayer(join.userID);
        return Value::list(join.userID, positionIn(alliance, join.userID), player ? player->nickName : std::string(),
                           join.servantID, join.fightValue, join.plan, join.order);
    });
}

allianceBattle::AllianceEntry entryOf(const Context& context, const AllianceFightWorld& world, const Alliance& alliance)
{
    const auto found = world.joins.find(alliance.allianceID);
    return entryFrom(context, alliance, found == world.joins.end() ? std::vector<FightJoin>() : found->second);
}

// `joins` is taken by value, so sorting it into fighting order leaves the caller's list as it was.
allianceBattle::AllianceEntry entryFrom(const Context& context, const Alliance& alliance, std::vector<FightJoin> joins)
{
    allianceBattle::AllianceEntry entry{
        .areaID = alliance.areaType, .allianceID = alliance.allianceID, .name = alliance.name, .lv = alliance.lv};
    if (const Role* head = playerOf(context, alliance.head().userID))
        entry.representative = {.bodyID = head->figureID, .honorID = head->honorID, .officeLV = head->officeLV};
    if (joins.empty())
        return entry;
    // The leader fights first, then the deputies, the elite and the members, each in the order they joined.
    std::ranges::stable_sort(joins, [&](const FightJoin& a, const FightJoin& b) {
        // A deputy who joined ninth still fights before an ordinary member who joined second; the
        // order number decides between equal positions.
        const int pa = positionIn(alliance, a.userID);
        const int pb = positionIn(alliance, b.userID);
        return pa != pb ? pa < pb : a.order < b.order;
    });
    for (const FightJoin& join : joins) {
        const Role* player = playerOf(context, join.userID);
        entry.members.push_back({.userID = join.userID,
                                 .positionID = positionIn(alliance, join.userID),
                                 .nickName = player ? player->nickName : std::string(),
                                 .servantID = join.servantID,
                                 .fightValue = join.fightValue,
                                 .plan = allianceBattle::bagFrom(join.plan),
                                 .skinID = join.skinID});
    }
    return entry;
}

Amount totalOf(const AllianceFightWorld& world, int allianceID)
{
    const auto found = world.joins.find(allianceID);
    Amount total = 0;
    if (found != world.joins.end())
        for (const FightJoin& join : found->second)
            total += join.fightValue;
    return total;
}

std::vector<Alliance*> contenders(const Context& context, AllianceFightWorld& world, Seconds battleTime)
{
    std::vector<Alliance*> list;
    for (auto& [allianceID, alliance] : alliances(context)) {
        if (!takesPart(alliance.areaType))
            continue;
        // A newcomer is entered with battleTime + 1, so it fails the test below for this battle
        // and passes for the next. Alliances entered by seed have 0 and pass at once.
        const auto first = world.firstBattle.try_emplace(allianceID, battleTime + 1).first->second;
        if (first <= battleTime)
            list.push_back(&alliance);
    }
    return list;
}

// The draw is one greedy pass: the contenders are sorted, then each unpaired one takes the first
// later one that fits. The simulated members must dispatch before it, because the pairing compares
// totals. Players can no longer change their rows by then, as checkServant refuses them after the
// preparation.
void pair(const Context& context, AllianceFightWorld& world, Seconds battleTime)
{
    world.pairedFor = battleTime;
    world.opponents.clear();
    std::vector<Alliance*> list = contenders(context, world, battleTime);
    for (Alliance* alliance : list)
        dispatchBots(context, world, *alliance);
    // Alliances with players are drawn first, so that a player always meets someone; then by points.
    const auto hasPlayers = [&](const Alliance* alliance) {
        return std::ranges::any_of(alliance->members, [&](const AllianceMember& member) {
            const Role* player = playerOf(context, member.userID);
            return player && !player->isSimulated();
        });
    };
    std::ranges::stable_sort(list, [&](const Alliance* a, const Alliance* b) {
        if (hasPlayers(a) != hasPlayers(b))
            return hasPlayers(a);
        return world.points[a->allianceID] > world.points[b->allianceID];
    });
    const auto modeOf = [&](int allianceID) {
        const auto found = world.modes.find(allianceID);
        return found == world.modes.end() ? OpponentMode::normal : found->second;
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        Alliance& one = *list[i];
        if (world.opponents.contains(one.allianceID))
            continue;
        // Set before the search, so an alliance that finds no partner still has an entry and is
        // settled as one without an opponent.
        world.opponents[one.allianceID] = static_cast<int>(allianceBattle::noOpponent);
        if (modeOf(one.allianceID) == OpponentMode::none)
            continue;
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            Alliance& two = *list[j];
            // Two equal totals would each see themselves lose.
            if (world.opponents.contains(two.allianceID) || two.areaType == one.areaType ||
                modeOf(two.allianceID) == OpponentMode::none ||
                totalOf(world, one.allianceID) == totalOf(world, two.allianceID))
                continue;
            // Both directions are written because settle walks this map and settles each alliance
            // from its own side.
            world.opponents[one.allianceID] = two.allianceID;
            world.opponents[two.allianceID] = one.allianceID;
            // One side's mode trims the other side's list, so both directions are tried. `few`
            // cuts a list of 4 or more to 3, one short of minJoinPerNum; `empty` clears it. Either
            // way the other side cannot fight, and the alliance with the mode wins if it has sent
            // 4 itself.
            for (const auto& [own, other] : {std::pair{&one, &two}, std::pair{&two, &one}})
                if (modeOf(own->allianceID) == OpponentMode::few) {
                    auto& joins = world.joins[other->allianceID];
                    if (std::ssize(joins) >= minJoinPerNum)
                        joins.resize(minJoinPerNum - 1);
                } else if (modeOf(own->allianceID) == OpponentMode::empty) {
                    world.joins[other->allianceID].clear();
                }
            break;
        }
    }
}

// The rank is one more than the number of alliances ahead; on equal points the lower id is ahead.
// With 500 points for id 7 and 300 for both 5 and 9, the ranks are 1 for 7, 2 for 5 and 3 for 9.
int rankOf(const AllianceFightWorld& world, int allianceID)
{
    const Amount own = world.points.contains(allianceID) ? world.points.at(allianceID) : 0;
    int rank = 1;
    for (const auto& [other, points] : world.points)
        if (other != allianceID && (points > own || (points == own && other < allianceID)))
            ++rank;
    return rank;
}

Value enemyRecord(const Context& context, const AllianceFightWorld& world, int enemyID)
{
    // An id of 0 stands for an alliance that was not drawn, a negative one for a draw without a
    // partner. A positive id must belong to an existing alliance, as `at` throws otherwise.
    if (enemyID <= 0)
        return Value::list(0, allianceBattle::noOpponent, "", 0, 0, 0, 0);
    const Alliance& enemy = alliances(context).at(enemyID);
    const auto joins = world.joins.find(enemyID);
    return Value::list(enemy.areaType, enemy.allianceID, enemy.name, enemy.lv, rankOf(world, enemyID), 1,
                       joins == world.joins.end() ? 0 : static_cast<int>(joins->second.size()));
}

FightSide sideOf(const allianceBattle::AllianceEntry& entry)
{
    return {.areaType = entry.areaID,
            .allianceID = static_cast<int>(entry.allianceID),
            .name = entry.name,
            .lv = entry.lv,
            .total = allianceBattle::sideTotals({entry, {}})[0]};
}

// Runs once from each side of a pair, with `own` on the left, so the same battle is simulated
// twice with the sides swapped. Each run changes the points and the aftermath of `own` alone.
void settleOne(const Context& context, AllianceFightWorld& world, const Alliance& own, int enemyID, Seconds battleTime)
{
    const allianceBattle::AllianceEntry left = entryOf(context, world, own);
    allianceBattle::AllianceEntry right;
    if (enemyID > 0)
        right = entryOf(context, world, alliances(context).at(enemyID));
    else
        right.allianceID = allianceBattle::noOpponent;
    const allianceBattle::LineUp team{left, right};
    const bool leftEnough = std::ssize(left.members) >= minJoinPerNum;
    const bool rightEnough = std::ssize(right.members) >= minJoinPerNum;
    // This covers the cases without a fight: with 4 or more members sent, the own side wins
    // against an opponent who is absent or has too few. With fewer than 4 it loses, even if the
    // other side is short too.
    bool isWin = leftEnough;
    if (leftEnough && rightEnough && right.hasOpponent()) {
        isWin = allianceBattle::calculateFightStream(
                    team, allianceBattle::battleTablesOf(context.tables(), allianceBattle::Variant::battle))
                    .isLeftWin;
        // The record is added in the winner's run, so a fought pair leaves one and not two.
        // Battles decided without a fight leave none.
        if (isWin)
            world.records.push_front({.battleTime = battleTime,
                                      .winner = sideOf(left),
                                      .loser = sideOf(right),
                                      .team = allianceBattle::lineUpValue(team, allianceBattle::Variant::battle)});
    }
    const int enemyLV = right.hasOpponent() ? right.lv : own.lv;
    Amount& points = world.points[own.allianceID];
    // Beating a level 6 opponent adds 6 points. A loss at own level 4 takes 4, but 3 points drop
    // to 0 and not to -1. A win without an opponent counts at the own level.
    points = std::max<Amount>(0, points + (isWin ? enemyLV : -own.lv));

    FightAftermath& after = world.aftermath[own.allianceID];
    // This replaces the whole aftermath and so clears the old participants and claims; what was
    // left unclaimed from the previous battle is gone. The participants must be added afterwards.
    after = {.battleTime = battleTime,
             .isWin = isWin,
             .enemy = enemyRecord(context, world, enemyID),
             .enemyLV = enemyLV,
             .team = allianceBattle::lineUpValue(team, allianceBattle::Variant::battle)};
    for (const allianceBattle::Member& member : left.members)
        after.participants.insert(static_cast<int>(member.userID));
    // The month is that of the battle, not of the clock: settling waits for a request and may
    // happen after the month has turned.
    const int month = monthOf(battleTime);
    for (const allianceBattle::Member& member : left.members) {
        FightServants& spent = fightServantsOf(context.as(static_cast<int>(member.userID)), month);
        spent.servants.insert(member.servantID);
        // The ambush servant is spent along with the dispatched one, whether or not the battle was
        // fought.
        if (member.plan.bagKind() == BagKind::ambush)
            spent.servants.insert(member.plan.ambushServantID);
    }
}

void settle(const Context& context, AllianceFightWorld& world, Seconds battleTime)
{
    // When no request came between the end of the preparation and the battle, the pairs have yet
    // to be drawn.
    if (world.pairedFor != battleTime)
        pair(context, world, battleTime);
    const auto opponents = world.opponents;
    for (const auto& [allianceID, enemyID] : opponents)
        if (const auto found = alliances(context).find(allianceID); found != alliances(context).end())
            settleOne(context, world, found->second, enemyID, battleTime);
    while (world.records.size() > keptRecords)
        world.records.pop_back();
}

void seed(const Context& context, AllianceFightWorld& world)
{
    world.isSeeded = true;
    std::size_t index = 0;
    for (const auto& [allianceID, alliance] : alliances(context))
        if (takesPart(alliance.areaType)) {
            // 0 lies before the coming battle, so alliances present at the start take part in it,
            // unlike those that appear later.
            world.firstBattle[allianceID] = 0;
            const Role* head = playerOf(context, alliance.head().userID);
            const bool isPlayers = head && !head->isSimulated();
            // An alliance led by a player starts with 50 points at level 5. The others take
            // seededPoints in turn, plus the id modulo 17: the first of them, with id 20, gets 840
            // + 3 = 843. `index` moves on for these alone.
            world.points[allianceID] =
                isPlayers ? 10 * alliance.lv : seededPoints[index++ % seededPoints.size()] + allianceID % 17;
        }
}

void dispatchServant(std::vector<FightJoin>& joins, const FightJoin& sent, int& nextOrder)
{
    const auto own = std::ranges::find(joins, sent.userID, &FightJoin::userID);
    if (sent.servantID == 0) {
        require(own != joins.end(), "Вы никого не отправили");
        require(allianceBattle::bagFrom(own->plan).kind == 0,
                "После использования мешочка с ценностями нельзя отозвать советника");
        // The place in the order goes with the row, so a member who sends someone again joins at
        // the end.
        joins.erase(own);
        return;
    }
    if (own == joins.end()) {
        joins.push_back(sent);
        joins.back().order = ++nextOrder;
        return;
    }
    require(allianceBattle::bagFrom(own->plan).ambushServantID != sent.servantID, "Этот советник уже в засаде");
    // The bag and the order number are left as they were, so a change of servant costs the member
    // neither.
    own->servantID = sent.servantID;
    own->fightValue = sent.fightValue;
    own->skinID = sent.skinID;
}

} // namespace allianceFight

// The order of the steps matters: settling needs the old lists, so it comes before they are
// cleared, and the draw needs the new battle's. With lists for Tuesday and the next request on
// Wednesday, Tuesday is settled, the lists are cleared for Thursday, and the draw waits until
// Thursday 00:00. After a longer silence just the one battle that has lists is settled.
AllianceFightWorld& allianceFightWorld(const Context& context)
{
    using namespace allianceFight;
    AllianceFightWorld& world = context.world<AllianceFightWorld>();
    if (!world.isSeeded)
        seed(context, world);
    const Seconds now = context.now();
    // In a fresh world joinsFor is 0 and there is nothing to settle. After the battle it stays at
    // today's noon until midnight, so settledFor keeps later requests from settling the same
    // battle again.
    if (world.joinsFor != 0 && now >= world.joinsFor && world.settledFor != world.joinsFor) {
        world.settledFor = world.joinsFor;
        settle(context, world, world.joinsFor);
    }
    const Seconds current = battleTimeAt(now);
    if (world.joinsFor != current) {
        world.joinsFor = current;
        world.joins.clear();
        world.botsDispatched.clear();
        world.opponents.clear();
        world.pairedFor = 0;
    }
    if (now >= current - preparationMargin && world.pairedFor != current)
        pair(context, world, current);
    return world;
}

Amount allianceFightPoints(const Context& context, const Alliance& alliance)
{
    // Reading through the clock settles a battle that is due before its points are shown.
    AllianceFightWorld& world = allianceFightWorld(context);
    const auto found = world.points.find(alliance.allianceID);
    return found == world.points.end() ? 0 : found->second;
}

namespace {

/// `allianceFightOpponent normal|none|few|empty`: what the role's alliance meets at the next pairing; `empty` is an
/// opponent whose members sent no one.
void chooseOpponent(Context& context, const Arguments& args)
{
    require(!args.empty(), "normal, none, few or empty");
    const Alliance& alliance = required(allianceOf(context, context.role().userID), "the role is in no alliance");
    // A word that is not recognised counts as normal.
    const OpponentMode mode = args[0] == "none"    ? OpponentMode::none
                              : args[0] == "few"   ? OpponentMode::few
                              : args[0] == "empty" ? OpponentMode::empty
                                                   : OpponentMode::normal;
    AllianceFightWorld& world = allianceFightWorld(context);
    world.modes[alliance.allianceID] = mode;
    // Forces a new draw at the next request once the preparation is over. pair and settle leave
    // the mode in place, so it holds for later battles until it is set again.
    world.pairedFor = 0;
}

} // namespace

void registerAllianceFightWeek(Registry& registry)
{
    registry.control("allianceFightOpponent", chooseOpponent);
}

} // namespace server
