// The answer that carries every table: parsed, loaded and decoded into rows, against the JSON library's bare parse.
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "rules/tables/rows/academyLvRow.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/bookExpRow.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/childExpRow.hpp"
#include "rules/tables/rows/childIdentityRow.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "rules/tables/rows/fixedHaloRow.hpp"
#include "rules/tables/rows/mapNpcRow.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/tables/rows/mapStrongholdRow.hpp"
#include "rules/tables/rows/miracleRow.hpp"
#include "rules/tables/rows/missionRows.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/servantChatRow.hpp"
#include "rules/tables/rows/servantHaloBaseRow.hpp"
#include "rules/tables/rows/servantHaloRow.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/servantLVRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/rows/servantSkillRow.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"
#include "rules/tables/rows/specialtyRow.hpp"
#include "rules/tables/rows/tradeLevelRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/tables/rows/warehouseRuleRow.hpp"
#include "rules/tables/rows/wifePositionRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "rules/tables/rows/wifeSkillExpRow.hpp"
#include "rules/tables/servedTables.hpp"
#include "rules/tables/tableCatalog.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

std::string allTablesText()
{
    const Tables tables = loadServedTables();
    Value entries;
    for (const auto& [id, name] : tables->catalog().namesById())
        entries.set(id, Value::list(id, "1", tables->rows(name)));
    return entries.dump();
}

template <class... Rows>
int decodeRows()
{
    return (serverData().table<Rows>().size() + ...);
}

void tablesParsedAndMapped(benchmark::State& state)
{
    const std::string text = allTablesText();
    const ClientData client(std::make_shared<const TableCatalog>(TableFiles::inFolder(TableFolders().content)));
    ServerData server;
    for ([[maybe_unused]] const auto pass : state) {
        server.loadAllConfig(Value::parse(text).value(), {});
        benchmark::DoNotOptimize(
            decodeRows<AcademyLvRow, ActiveTimeRow, BookExpRow, BookRow, ChildExpRow, ChildIdentityRow,
                       CountryConfigRow, FixedHaloRow, MapNpcRow, MapRow, MapStrongholdRow, MiracleRow, MissionRow,
                       OfficeRow, PropRow, ServantChatRow, ServantHaloBaseRow, ServantHaloRow, ServantHonorRow,
                       ServantLVRow, ServantRow, ServantSkillRow, SkinBaseRow, SkinIndexRow, SpecialtyRow,
                       TradeLevelRow, VipRow, WarehouseRuleRow, WifePositionRow, WifeRow, WifeSkillExpRow>());
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void tablesBareParse(benchmark::State& state)
{
    const std::string text = allTablesText();
    for ([[maybe_unused]] const auto pass : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

BENCHMARK(tablesParsedAndMapped)->Unit(benchmark::kMillisecond);
BENCHMARK(tablesBareParse)->Unit(benchmark::kMillisecond);

} // namespace
