// The tomb excavation of one server: its players dig one grid and rank by themselves and by their alliances.
#include "devserver/features/alliances.hpp"
#include "devserver/features/states.hpp"
#include "devserver/features/tombGrid.hpp"
#include "rules/tombs.hpp"

namespace server {
namespace {

using namespace tomb;

/// The sortie of the tomb's fights, which "100000" restores.
constexpr int tombSortie = 7;
enum class RankType { personal = 1, alliance = 2 };
constexpr std::string_view unranked = "Без рейтинга";

const TombRules rules{
    .layout = Layout::oneServer,
    .phases = tombs::localPhases,
    .npc = npcOf<ImperialConfigRow>,
    .offers = rowsAs<ImperialShopRow, eventShop::Offer>,
    .exchanges = rowsAs<ImperialExchangeRow, eventShop::Exchange>,
    .spanOf = [](const OfficeRow& office) { return office.imperialSpanMinutes; },
    .gridKey = [](const Context& context) { return context.role().areaType; },
    .players = [](const Context& context) { return context.players(context.role().areaType); },
    .takesPart = [](const Context&) { return true; },
    .welfareOf = stateWelfareOf,
};

struct AllianceScore {
    const Alliance* alliance = nullptr;
    Amount score = 0;
};

std::vector<AllianceScore> allianceRanking(const Context& context)
{
    std::map<int, Amount> byAlliance;
    for (const auto& [role, score] : personalRanking(context, rules))
        if (const Alliance* alliance = allianceOf(context, role->userID))
            byAlliance[alliance->allianceID] += score;
    std::vector<AllianceScore> rows;
    for (const auto& [id, score] : byAlliance)
        rows.push_back({&alliances(context).at(id), score});
    std::ranges::stable_sort(rows, std::greater{}, &AllianceScore::score);
    return rows;
}

int personalPlace(const Context& context)
{
    const auto rows = personalRanking(context, rules);
    const auto found =
        std::ranges::find(rows, context.role().userID, [](const auto& row) { return row.first->userID; });
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

int alliancePlace(const Context& context, const std::vector<AllianceScore>& rows)
{
    const Alliance* own = allianceOf(context, context.role().userID);
    const auto found = std::ranges::find(rows, own, &AllianceScore::alliance);
    return own && found != rows.end() ? static_cast<int>(found - rows.begin()) + 1 : 0;
}

Value placeOrText(int place)
{
    return place > 0 ? Value(place) : Value(unranked);
}

Value ranking(Request& request)
{
    const auto type = request.choice("rankType", RankType::personal, RankType::alliance);
    if (type == RankType::personal) {
        const auto rows = personalRanking(request, rules);
        const int place = personalPlace(request);
        return {{"rank",
                 Value::listOf(rows, [](const auto& row) { return Value::list(row.first->nickName, 0, row.second); })},
                {"myRank",
                 Value::list(placeOrText(place), place > 0 ? rows[place - 1].second : 0, request.role().nickName)}};
    }
    const auto rows = allianceRanking(request);
    const int place = alliancePlace(request, rows);
    const Alliance* own = allianceOf(request, request.role().userID);
    return {{"rank", Value::listOf(
                         rows, [](const AllianceScore& row) { return Value::list(row.alliance->name, 0, row.score); })},
            {"myRank", Value::list(placeOrText(place), place > 0 ? rows[place - 1].score : 0, own ? own->name : "")}};
}

bool isSettled(const Context& context)
{
    const ActiveTimeDetail* schedule = scheduleOf(context, rules);
    return schedule && eventPhase::getComputetime(*schedule, context.now());
}

Value awardList(Request& request)
{
    const Digger& digger = diggerOf(request, rules);
    const int place = personalPlace(request);
    const auto alliancesRanked = allianceRanking(request);
    const int ownAlliancePlace = alliancePlace(request, alliancesRanked);
    const auto flag = [&](RankType type) { return digger.claimed.contains(static_cast<int>(type)) ? "1" : "0"; };
    return {{"info", Value::list(Value::list(placeOrText(place), digger.score, flag(RankType::personal)),
                                 Value::list(placeOrText(ownAlliancePlace), 0, flag(RankType::alliance)))}};
}

Value claim(Request& request)
{
    const auto type = request.choice("rankType", RankType::personal, RankType::alliance);
    require(isSettled(request), "Награды выдаются после подведения итогов");
    Digger& digger = diggerOf(request, rules);
    require(!digger.claimed.contains(static_cast<int>(type)), "Награда уже получена");
    Awards awards;
    if (type == RankType::personal) {
        const int place = personalPlace(request);
        for (const ImperialPerRankAwardRow& band : request.table<ImperialPerRankAwardRow>())
            if (band.minRank <= place && place <= band.maxRank)
                awards = band.rewardFormat;
    } else {
        const int place = alliancePlace(request, allianceRanking(request));
        const Alliance* own = allianceOf(request, request.role().userID);
        const bool isHead = own && own->head().userID == request.role().userID;
        for (const ImperialAllianceAwardRow& band : request.table<ImperialAllianceAwardRow>())
            if (band.minRank <= place && place <= band.maxRank)
                awards = isHead ? band.head : band.members;
    }
    require(!awards.empty(), "Ваше место не получает награды");
    digger.claimed.insert(static_cast<int>(type));
    return {{"reward", request.grant(awards)}};
}

} // namespace

void registerTomb(Registry& registry)
{
    registry.open({"isOpenImperial"});
    tomb::registerCommands(registry, rules,
                           {.enter = "091700",
                            .grid = "091701",
                            .dig = "091702",
                            .chest = "091703",
                            .join = "091704",
                            .blow = "091705",
                            .shop = "091708",
                            .exchange = "091709",
                            .buy = "091710",
                            .buyChance = "091711"});
    registry.on("091706", ranking);
    registry.on("091707", claim);
    registry.on("091712", awardList);
    registry.onRestoreServant(tombSortie, restoreSortie);
    registerRivalControl(registry, "tombRival", rules);
}

} // namespace server
