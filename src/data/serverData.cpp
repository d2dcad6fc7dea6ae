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

namespace {

/// The entries of a cache, read in the order of their ids: each is found by walking on from the one before.
class CacheWalk {
public:
    explicit CacheWalk(const Value& cache) : next(cache.fields().begin()), end(cache.fields().end()) {}

    /// Absent when the cache has none; `id` must follow the one asked for before.
    const Value& entry(std::string_view id)
    {
        static const Value absent;
        while (next != end && next->first < id)
            ++next;
        return next != end && next->first == id ? next->second : absent;
    }

private:
    Value::Record::const_iterator next;
    Value::Record::const_iterator end;
};

} // namespace

void ServerData::loadAllConfig(const Value& commonCache, const Value& serverCache, LoadSet set)
{
    const auto& catalog = clientData().catalog();
    TableSet::RowsByName tables;
    // The catalog's ids are in the caches' own order.
    CacheWalk common(commonCache);
    CacheWalk own(serverCache);
    for (const auto& [id, name] : catalog->namesById()) {
        const Value& ownEntry = own.entry(id);
        const Value& entry = ownEntry.isPresent() ? ownEntry : common.entry(id);
        // The rows are shared with the cache, not copied.
        if (const Value& rows = entry.at(3); entry.isPresent() && isInLoadSet(id, set))
            tables[name] = rows.isList() ? rows : Value(Value::List());
    }
    current = std::make_shared<const TableSet>(catalog, std::move(tables));
}
