/*
 * Finds a table's rows by name, the configuration's own before the catalog's built-in ones, and
 * decodes them once per row struct under a lock.
 */
#include "rules/tables/tableSet.hpp"

#include "rules/tables/tableCatalog.hpp"

TableSet::TableSet(std::shared_ptr<const TableCatalog> catalog, RowsByName configuration)
    : tableCatalog(std::move(catalog)), configuration(std::move(configuration))
{
}

const Value& TableSet::rows(std::string_view name) const
{
    // Returned by reference, so it has to outlive the call.
    static const Value absent;
    if (const auto found = configuration.find(name); found != configuration.end())
        return found->second;
    return tableCatalog->idOf(name).empty() ? tableCatalog->builtInRows(name) : absent;
}

std::shared_ptr<const TableIndex> TableSet::decoded(const std::string_view* name, Decoder decoder) const
{
    const std::scoped_lock lock(decoding);
    // A first lookup inserts null; if the decoder throws, the entry stays null and the next call
    // decodes again.
    auto& table = cache[name];
    if (!table)
        table = decoder(tableCatalog->schema(*name), rows(*name));
    return table;
}
