// The enemy hunt across servers: the players of a group of servers who hold the pass hunt the group's enemies of the
// day, share what they leave with the whole group, and rank by themselves and by their servers.
#include "devserver/features/crossEnemyHunt.hpp"
#include "devserver/features/crossRank.hpp"
#include "devserver/features/enemyHuntDay.hpp"
#include "rules/crossServer.hpp"
#include "rules/enemyHunts.hpp"
#include "rules/items.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

namespace server {
namespace {

using namespace enemyHunt;
using crossRank::passItem;
using enemyHunts::CrossRanking;
using RewardType = crossServer::AwardType;
constexpr std::string_view unranked = "Без рейтинга";

const MultiAreaConfigRow& configOf(const Context& context)
{
    return context.tables().row<MultiAreaConfigRow>(enemyHunts::crossActiveType);
}

const HuntRules rules{
    .layout = Layout::crossServer,
    .phases = enemyHunts::crossPhases,
    .npc = rowOf<AreaDemonNpcRow, DemonNpcRow>,
    .killAward = rowOf<AreaDemonKillAwardRow, DemonKillAwardRow>,
    .offer = rowOf<AreaDemonShopRow, DemonShopRow>,
    .exchange = rowOf<AreaDemonExchangeRow, DemonExchangeRow>,
    .spanOf = [](const OfficeRow& office) { return office.areaDemonSpanMinutes; },
    .dayKey = [](const Context& context) { return configOf(context).areaID; },
    .players =
        [](const Context& context) {
            std::vector<const Role*> players;
            for (const int areaType : configOf(context).areaList)
                for (const Role* player : context.players(areaType))
                    players.push_back(player);
            return players;
        },
    .takesPart = [](const Context& context) { return context.role().propNumber(passItem) >= 1; },
    // What a participant leaves is the whole group's.
    .sharerOf = [](const Context& context) { return configOf(context).areaID; },
};

struct ServerScore {
    int areaType = 0;
    Amount score = 0;
};

std::vector<ServerScore> serverRanking(const Context& context)
{
    std::map<int, Amount> byServer;
    for (const int areaType : configOf(context).areaList)
        byServer[areaType] = 0;
    for (const auto& [role, score] : personalRanking(context, rules))
        byServer[role->areaType] += score;
    std::vector<ServerScore> rows;
    for (const auto& [areaType, score] : byServer)
        rows.push_back({areaType, score});
    std::ranges::stable_sort(rows, std::greater{}, &ServerScore::score);
    return rows;
}

int serverPlace(const Context& context)
{
    const auto rows = serverRanking(context);
    const auto found = std::ranges::find(rows, context.role().areaType, &ServerScore::areaType);
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

int ownPlace(const Context& context)
{
    return rules.takesPart(context) ? personalPlace(context, rules) : 0;
}

Value placeOrText(int place)
{
    return place > 0 ? Value(place) : Value(unranked);
}

Value ranking(Request& request)
{
    const auto kind = request.choice("rankID", CrossRanking::server, CrossRanking::personal);
    if (kind == CrossRanking::server) {
        const auto rows = serverRanking(request);
        const int place = serverPlace(request);
        // The tie key is the server's number: of equal scores the lower server stands first.
        return {{"rank",
                 Value::listOf(
                     rows, [](const ServerScore& row) { return Value::list(row.areaType, row.score, row.areaType); })},
                {"myRank", Value::list(placeOrText(place), place > 0 ? rows[place - 1].score : 0)}};
    }
    const auto rows = personalRanking(request, rules);
    const int place = ownPlace(request);
    return {{"rank", Value::listOf(rows,
                                   [](const auto& row) {
                                       return Value::list(row.first->areaType, row.first->nickName, 0, row.second,
                                                          row.first->userID);
                                   })},
            {"myRank", Value::list(placeOrText(place), place > 0 ? rows[place - 1].second : 0)}};
}

Value awardList(Request& request)
{
    const int place = ownPlace(request);
    const int server = serverPlace(request);
    const auto servers = serverRanking(request);
    return {{"myrank", Value::list(placeOrText(place), hunterOf(request, rules).score)},
            {"arearank", Value::list(placeOrText(server), server > 0 ? servers[server - 1].score : 0)}};
}

const RankBands* bandsOf(const Context& context, RewardType type)
{
    const int areaID = configOf(context).areaID;
    if (type == RewardType::personal) {
        const auto* row = context.tables().find<MultiPerRankAwardRow>(areaID);
        return row ? &row->rankDetail : nullptr;
    }
    const auto* row = context.tables().find<MultiAreaRankAwardRow>(areaID);
    return row ? &row->rankDetail : nullptr;
}

/// The hub's row of the hunt carries its claims and its pass.
void amendHub(Request& request, Value& answer)
{
    if (!scheduleOf(request, rules))
        return;
    const Hunter& hunter = hunterOf(request, rules);
    const auto flag = [&](RewardType type) { return int{hunter.claimed.contains(static_cast<int>(type))}; };
    Value row = Value::list(enemyHunts::crossActiveType,
                            Value::list(flag(RewardType::server), flag(RewardType::personal)), passItem);
    for (Value& listed : answer.slot("rankInfo").editItems())
        if (listed.at(1).int32Or(0) == enemyHunts::crossActiveType) {
            listed = std::move(row);
            return;
        }
    answer.slot("rankInfo").push(std::move(row));
}

} // namespace

Value crossEnemyHunt::claim(Request& request)
{
    require(isSettled(request, rules), "Награды выдаются после подведения итогов");
    const auto type = request.choice("rewardType", RewardType::server, RewardType::personal);
    Hunter& hunter = hunterOf(request, rules);
    require(!hunter.claimed.contains(static_cast<int>(type)), "Награда уже получена");
    const int place = type == RewardType::personal ? ownPlace(request) : serverPlace(request);
    const RankBands* bands = bandsOf(request, type);
    const RankBand* band = bands ? crossServer::findBand(*bands, place) : nullptr;
    require(band && !band->rewardFormat.empty(), "Ваше место не получает награды");
    const Awards awards = band->rewardFormat;
    hunter.claimed.insert(static_cast<int>(type));
    return {{"reward", request.grant(awards)}};
}

void registerEnemyHuntCross(Registry& registry)
{
    registry.open({"isOpenAreaRootDemon"});
    registerCommands(registry, rules,
                     {.enter = "070100_RC",
                      .shop = "070101_RC",
                      .exchange = "070102_RC",
                      .buy = "070103_RC",
                      .hub = "070104_RC",
                      .search = "070105_RC",
                      .buyChance = "070106_RC",
                      .chest = "070107_RC",
                      .join = "070108_RC",
                      .blow = "070109_RC",
                      .shared = "070115_RC"});
    registry.on("070110_RC", awardList);
    registry.on("070111_RC", ranking);
    registry.on("070116_RC", [](Request& request) {
        request.payItem(Item::restoreOrder);
        restoreSortie(request, rules, request.integer("servantID"));
        return Value::record();
    });
    registry.amend("200200", amendHub);
    registerControls(registry, "crossHunt", rules);
    registry.onLogin([](Request& request, Value& answer) {
        answer.slot("crossUrl").push(Value::list(enemyHunts::crossActiveType, request.baseUrl() + "/crossEnemyHunt"));
    });
}

} // namespace server
