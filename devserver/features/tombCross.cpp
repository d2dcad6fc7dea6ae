// The tomb excavation across servers: the players of a group of servers who hold the pass dig one grid, and rank by
// themselves and by their servers.
#include "devserver/features/crossRank.hpp"
#include "devserver/features/crossTomb.hpp"
#include "devserver/features/tombGrid.hpp"
#include "rules/crossServer.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"
#include "rules/tombs.hpp"

namespace server {
namespace {

using namespace tomb;
using crossRank::passItem;

enum class Ranking { server = 1, personal = 2 };
enum class RewardType { server = 1, personal = 2 };
constexpr std::string_view unranked = "Без рейтинга";

const MultiAreaConfigRow& configOf(const Context& context)
{
    return context.tables().row<MultiAreaConfigRow>(tombs::crossActiveType);
}

const TombRules rules{
    .layout = Layout::crossServer,
    .phases = tombs::crossPhases,
    .npc = npcOf<AreaImperialConfigRow>,
    .offers = rowsAs<AreaImperialShopRow, eventShop::Offer>,
    .exchanges = rowsAs<AreaImperialExchangeRow, eventShop::Exchange>,
    .spanOf = [](const OfficeRow& office) { return office.areaImperialSpanMinutes; },
    .gridKey = [](const Context& context) { return configOf(context).areaID; },
    .players =
        [](const Context& context) {
            std::vector<const Role*> players;
            for (const int areaType : configOf(context).areaList)
                for (const Role* player : context.players(areaType))
                    players.push_back(player);
            return players;
        },
    .takesPart = [](const Context& context) { return context.role().propNumber(passItem) >= 1; },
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

Value serverRows(const std::vector<ServerScore>& rows)
{
    // The tie value is the server's number: of equal scores the lower server stands first.
    return Value::listOf(rows,
                         [](const ServerScore& row) { return Value::list(row.areaType, row.score, row.areaType); });
}

int personalPlace(const Context& context)
{
    const auto rows = personalRanking(context, rules);
    const auto found =
        std::ranges::find(rows, context.role().userID, [](const auto& row) { return row.first->userID; });
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

int serverPlace(const Context& context)
{
    const auto rows = serverRanking(context);
    const auto found = std::ranges::find(rows, context.role().areaType, &ServerScore::areaType);
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

Value ranking(Request& request)
{
    const auto kind = request.choice("rankID", Ranking::server, Ranking::personal);
    if (kind == Ranking::server)
        return {{"rank", serverRows(serverRanking(request))}, {"myRank", Value::list(serverPlace(request))}};
    const auto rows = personalRanking(request, rules);
    const int place = personalPlace(request);
    return {
        {"rank", Value::listOf(rows,
                               [](const auto& row) {
                                   return Value::list(row.first->areaType, row.first->nickName, 0, row.second,
                                                      row.first->userID);
                               })},
        {"myRank", Value::list(place > 0 ? Value(place) : Value(unranked), place > 0 ? rows[place - 1].second : 0)}};
}

Value awardList(Request& request)
{
    const int place = rules.takesPart(request) ? personalPlace(request) : 0;
    return {{"info", Value::list(place > 0 ? Value(place) : Value(unranked), diggerOf(request, rules).score)},
            {"score", serverRows(serverRanking(request))}};
}

/// The hub's row of the tomb carries its claims and its pass.
void amendHub(Request& request, Value& answer)
{
    const Digger& digger = diggerOf(request, rules);
    const auto flag = [&](RewardType type) { return int{digger.claimed.contains(static_cast<int>(type))}; };
    bool isListed = false;
    for (Value& row : answer.slot("rankInfo").editItems())
        if (row.at(1).int32Or(0) == tombs::crossActiveType) {
            row = Value::list(tombs::crossActiveType, Value::list(flag(RewardType::server), flag(RewardType::personal)),
                              passItem);
            isListed = true;
        }
    if (!isListed && scheduleOf(request, rules))
        answer.slot("rankInfo")
            .push(Value::list(tombs::crossActiveType, Value::list(flag(RewardType::server), flag(RewardType::personal)),
                              passItem));
}

} // namespace

Value crossTomb::claim(Request& request)
{
    const ActiveTimeDetail* schedule = scheduleOf(request, rules);
    require(schedule && eventPhase::getComputetime(*schedule, request.now()),
            "Награды выдаются после подведения итогов");
    const auto type = request.choice("rewardType", RewardType::server, RewardType::personal);
    Digger& digger = diggerOf(request, rules);
    require(!digger.claimed.contains(static_cast<int>(type)), "Награда уже получена");
    const int areaID = configOf(request).areaID;
    const int place =
        type == RewardType::personal ? (rules.takesPart(request) ? personalPlace(request) : 0) : serverPlace(request);
    Awards awards;
    const RankBands* bands = nullptr;
    if (type == RewardType::personal) {
        if (const auto* row = request.tables().find<MultiPerRankAwardRow>(areaID))
            bands = &row->rankDetail;
    } else if (const auto* row = request.tables().find<MultiAreaRankAwardRow>(areaID)) {
        bands = &row->rankDetail;
    }
    if (bands)
        for (const RankBand& band : *bands)
            if (band.min <= place && place <= band.max)
                awards = band.rewardFormat;
    require(!awards.empty(), "Ваше место не получает награды");
    digger.claimed.insert(static_cast<int>(type));
    return {{"reward", request.grant(awards)}};
}

void registerTombCross(Registry& registry)
{
    registry.open({"isOpenAreaImperial"});
    registerCommands(registry, rules,
                     {.enter = "080100_RC",
                      .grid = "080101_RC",
                      .dig = "080102_RC",
                      .chest = "080103_RC",
                      .join = "080104_RC",
                      .blow = "080105_RC",
                      .shop = "080108_RC",
                      .exchange = "080109_RC",
                      .buy = "080110_RC",
                      .buyChance = "080111_RC",
                      .restore = "080113_RC"});
    registry.on("080106_RC", ranking);
    registry.on("080112_RC", awardList);
    registry.amend("200200", amendHub);
    registerRivalControl(registry, "crossTombRival", rules);
    registry.onLogin([](Request& request, Value& answer) {
        answer.slot("crossUrl").push(Value::list(tombs::crossActiveType, request.baseUrl() + "/crossTomb"));
    });
}

} // namespace server
