// The answer that carries every table: parsed, loaded and decoded into every kind of row that the client reads, against
// the parser's own bare parse of the same text into its own tree.
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/chat/chatHonorRow.hpp"
#include "rules/affairs.hpp"
#include "rules/recipes.hpp"
#include "rules/seats.hpp"
#include "rules/tables/rows/academyLvRow.hpp"
#include "rules/tables/rows/academyRows.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/alliancePositionRow.hpp"
#include "rules/tables/rows/allianceRow.hpp"
#include "rules/tables/rows/baseAttrRow.hpp"
#include "rules/tables/rows/bookExpRow.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/bookStrongPropRow.hpp"
#include "rules/tables/rows/bookUpRatioRow.hpp"
#include "rules/tables/rows/cabinetRow.hpp"
#include "rules/tables/rows/childExpRow.hpp"
#include "rules/tables/rows/childIdentityRow.hpp"
#include "rules/tables/rows/childSeatRow.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "rules/tables/rows/findTypeRow.hpp"
#include "rules/tables/rows/fixedHaloRow.hpp"
#include "rules/tables/rows/honorNameRow.hpp"
#include "rules/tables/rows/mapNpcRow.hpp"
#include "rules/tables/rows/mapPrisonerRow.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/tables/rows/mapStrongholdRow.hpp"
#include "rules/tables/rows/miracleRow.hpp"
#include "rules/tables/rows/missionRows.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"
#include "rules/tables/rows/multiClothRow.hpp"
#include "rules/tables/rows/multiSkinRow.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/raidRow.hpp"
#include "rules/tables/rows/sceneUnlockRow.hpp"
#include "rules/tables/rows/servantChatRow.hpp"
#include "rules/tables/rows/servantHaloBaseRow.hpp"
#include "rules/tables/rows/servantHaloRow.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/servantInfoRow.hpp"
#include "rules/tables/rows/servantLVRow.hpp"
#include "rules/tables/rows/servantPropRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/rows/servantSkillRow.hpp"
#include "rules/tables/rows/shareBasicRow.hpp"
#include "rules/tables/rows/shopRows.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"
#include "rules/tables/rows/specialtyRow.hpp"
#include "rules/tables/rows/systemRulesRow.hpp"
#include "rules/tables/rows/tradeLevelRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/tables/rows/warehouseRuleRow.hpp"
#include "rules/tables/rows/wifeDialogRow.hpp"
#include "rules/tables/rows/wifePositionRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "rules/tables/rows/wifeSkillExpRow.hpp"
#include "rules/tables/servedTables.hpp"
#include "rules/tables/tableCatalog.hpp"
#include "scene/map/outings/places.hpp"

#include <benchmark/benchmark.h>
#include <simdjson.h>

namespace {

// Measures what it costs to turn one large JSON text into typed rows, with a plain simdjson parse
// of the text as the yardstick. allTablesText builds that text from the served tables, and each
// benchmark calls it once before its loop, so building it is not timed. tablesParsedAndMapped then
// parses, loads and decodes in every pass, while tablesSimdjson stops at the parser's own tree.
// Both report bytes processed from the length of their text, which lets their throughput be
// compared directly.
std::string allTablesText()
{
    const Tables tables = loadServedTables();
    Value entries;
    // Each table is stored under its id as a list of three: the id again, the string "1" and the
    // rows, which are looked up by name.
    for (const auto& [id, name] : tables->catalog().namesById())
        entries.set(id, Value::list(id, "1", tables->rows(name)));
    return entries.dump();
}

// Adds up the row counts of the tables named in Rows. The fold needs at least one type, since an
// empty pack has no sum under +. The order in which the operands are evaluated is unspecified, so
// no table here may rely on another having been read first.
template <class... Rows>
int decodeRows()
{
    return (serverData().table<Rows>().size() + ...);
}

void tablesParsedAndMapped(benchmark::State& state)
{
    const std::string text = allTablesText();
    // The catalogue is read from its folder here, ahead of the loop, so that reading stays out of
    // the measured time.
    const ClientData client(std::make_shared<const TableCatalog>(TableFiles::inFolder(TableFolders().content)));
    ServerData server;
    int rows = 0;
    for ([[maybe_unused]] const auto pass : state) {
        // The text is parsed afresh in each pass, so the parse is part of the time. The load has
        // to precede decodeRows, which takes no argument and reaches the tables through
        // serverData().
        server.loadAllConfig(Value::parse(text).value(), {});
        // A row type counts towards the time and the total only if it is listed here, so a new
        // kind of row needs its header above and its name in this list.
        rows = decodeRows<
            AcademyAddExpRow, AcademyBaseRow, AcademyConfigRow, AcademyLvRow, ActiveTimeRow, AffairRow,
            AlliancePositionRow, AllianceRow, BaseAttrRow, BookExpRow, BookRow, BookStrongPropRow, BookUpRatioRow,
            CabinetRow, chat::ChatHonorRow, ChildExpRow, ChildIdentityRow, ChildSeatRow, CollegeSeatRow,
            CountryConfigRow, ExileSeatRow, FavourableRow, FindTypeRow, FixedHaloRow, GiftRow, HonorNameRow, MapNpcRow,
            MapPrisonerRow, MapRow, MapStrongholdRow, MiracleRow, MissionActiveRow, MissionRow, MultiAreaConfigRow,
            MultiAreaRankAwardRow, MultiClothRow, MultiPerRankAwardRow, MultiSkinRow, OfficeRow, outings::PlaceRow,
            ProducingCoolRow, PropRow, RaidRow, RecipeRow, SceneUnlockRow, ServantChatRow, ServantHaloBaseRow,
            ServantHaloRow, ServantHonorRow, ServantInfoRow, ServantLVRow, ServantPropRow, ServantRow, ServantSkillRow,
            ShareBasicRow, SkinBaseRow, SkinIndexRow, SpecialFundRow, SpecialtyRow, SystemRulesRow, TradeLevelRow,
            VipRow, WarehouseRuleRow, WifeDialogRow, WifePositionRow, WifeRow, WifeSeatRow, WifeSkillExpRow>();
        benchmark::DoNotOptimize(rows);
    }
    // rows is assigned in each pass, not added to, so the counter shows the total of one pass
    // whatever the number of iterations.
    state.counters["rows"] = rows;
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void tablesSimdjson(benchmark::State& state)
{
    const std::string text = allTablesText();
    // One parser serves all passes, so its buffers are reused after the first. The tree belongs to
    // the parser and is replaced by the next parse, so no element may be kept from one pass to
    // another.
    simdjson::dom::parser parser;
    for ([[maybe_unused]] const auto pass : state)
        benchmark::DoNotOptimize(parser.parse(text).value());
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

// Without UseRealTime or manual time, the library works from CPU time, for the number of
// iterations and for the bytes per second alike.
BENCHMARK(tablesParsedAndMapped)->Unit(benchmark::kMillisecond);
BENCHMARK(tablesSimdjson)->Unit(benchmark::kMillisecond);

} // namespace
