#include "data/serverData.hpp"

#include "data/clientData.hpp"
#include "rules/tables/tableCatalog.hpp"

ServerData::ServerData() : current(std::make_shared<const TableSet>(clientData().catalog())) {}

void ServerData::putBuiltInTables(Value& commonCache) const
{
    Value entries = clientData().fixationConfig();
    for (auto& [id, entry] : entries.editFields())
        commonCache.set(id, std::move(entry));
}

bool ServerData::isBuiltIn(std::string_view id) const
{
    return clientData().catalog()->isBuiltIn(id);
}

bool ServerData::isInLoadSet(std::string_view id, LoadSet set) const
{
    return set == LoadSet::all || isNewPlayerTable(id);
}

void ServerData::loadAllConfig(const Value& commonCache, const Value& serverCache, LoadSet set)
{
    const auto& catalog = clientData().catalog();
    TableSet::RowsByName tables;
    for (const auto& [id, name] : catalog->namesById()) {
        const Value& entry = serverCache[id].isPresent() ? serverCache[id] : commonCache[id];
        // The rows are shared with the cache, not copied.
        if (const Value& rows = entry.at(3); entry.isPresent() && isInLoadSet(id, set))
            tables[name] = rows.isList() ? rows : Value(Value::List());
    }
    current = std::make_shared<const TableSet>(catalog, std::move(tables));
}
