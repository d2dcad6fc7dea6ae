/*
 * Tells clients which versions the served tables have and sends the rows of those they ask for.
 * Versions are computed from the rows when first needed and kept in the core, together with one
 * digest over them all. `replaceRows` swaps in a whole new table set and empties that cache, so
 * the next question computes the versions afresh; `renewSale` goes through it too.
 */
#include "rules/commands/configuration.hpp"
#include "devserver/services/services.hpp"
#include "rules/tables/servedTables.hpp"
#include "rules/tables/tableCatalog.hpp"
#include "rules/tables/tableFiles.hpp"
#include "util/cipher.hpp"

namespace server {
namespace {

/// A table's version follows its rows, so editing a rows file is all it takes to update the clients.
const std::map<std::string, std::string>& versions(Core& core)
{
    // An empty map is the mark of a stale cache. Whoever changes the rows or `tableEdition` must
    // clear it, or clients keep the old versions.
    if (core.tableVersions.empty()) {
        const TableCatalog& catalog = core.tables->catalog();
        std::string joined;
        for (const auto& [id, name] : catalog.namesById()) {
            if (catalog.isBuiltIn(id))
                continue;
            const std::string digest = cipher::md5(core.tables->rows(name).dump());
            // The edition after the point changes a version even when the rows stay the same, as
            // from "1a2b3c4d.0" to "1a2b3c4d.1".
            joined += core.tableVersions[id] = fmt::format("{}.{}", digest.substr(0, 8), core.tableEdition);
        }
        core.totalVersion = cipher::md5(joined);
    }
    return core.tableVersions;
}

/// An answer with the two lists of tables, and the list in which a table belongs.
struct Listing {
    const TableCatalog& catalog;
    Value answer{{"info_Area", Value::list()}, {"info_Common", Value::list()}};

    Value& listFor(const std::string& id)
    {
        return answer.slot(catalog.schema(catalog.namesById().at(id)).isPerServer ? "info_Area" : "info_Common");
    }
};

Value listVersions(Core& core)
{
    Listing listing{core.tables->catalog()};
    for (const auto& [id, version] : versions(core))
        listing.listFor(id).push(Value::list(id, version));
    return std::move(listing.answer);
}

Value sendTables(Core& core, const Request& request)
{
    Listing listing{core.tables->catalog()};
    std::set<std::string> wanted;
    for (const Value& id : request["action"].items())
        wanted.insert(id.textOr());
    // Walks the known versions and not the request, so an unknown or built-in id is passed over
    // and a repeated one is sent once.
    for (const auto& [id, version] : versions(core)) {
        if (wanted.contains(id))
            listing.listFor(id).push(Value::list(id, version, core.tables->rows(listing.catalog.namesById().at(id))));
    }
    return std::move(listing.answer);
}

} // namespace

const std::string& totalVersion(Core& core)
{
    // This call fills `totalVersion` as well, so it must come before the return.
    versions(core);
    return core.totalVersion;
}

void renewSale(Core& core)
{
    const std::string table = "favourable";
    const Seconds today = core.now - core.now % secondsPerDay;
    Value rows = TableFiles::inFolder(TableFolders().rows).readRows(table, {{"today", static_cast<double>(today)}});
    // Equal rows are left alone, which spares the copy of all tables and the new computation of
    // versions.
    if (rows != core.tables->rows(table))
        replaceRows(core, table, std::move(rows));
}

void replaceRows(Core& core, const std::string& table, Value rows)
{
    TableSet::RowsByName all;
    for (const auto& [id, name] : core.tables->catalog().namesById())
        all[name] = core.tables->rows(name);
    all[table] = std::move(rows);
    // The catalog lives on with the set that it came from.
    const std::shared_ptr<const TableCatalog> catalog(core.tables, &core.tables->catalog());
    core.tables = std::make_shared<TableSet>(catalog, std::move(all));
    core.tableVersions.clear();
}

void registerConfiguration(Core& core)
{
    core.registry.on(configuration::listVersions, [&core](Request&) { return listVersions(core); });
    core.registry.on(configuration::sendTables, [&core](Request& request) { return sendTables(core, request); });
}

} // namespace server
