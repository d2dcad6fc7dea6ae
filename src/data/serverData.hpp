// The configuration tables that the server sent, loaded from the two caches. Built after ClientData.
#pragma once

#include "rules/tables/tableSet.hpp"
#include "util/service.hpp"

enum class LoadSet : std::uint8_t { all, newPlayer };

/// A cache is a record of entries [id, version, rows] by id.
class ServerData : public Service<ServerData> {
public:
    ServerData();

    /// Keep the Table, or an id, across a request: a bare reference to a row ends with the next load.
    template <class Row>
    Table<Row> table() const
    {
        return current->table<Row>();
    }
    /// False before the first load, and after a new role's short load for the tables outside it.
    bool has(std::string_view name) const { return current->has(name); }

    /// The current set, with the client's own tables, for the functions of rules/.
    const TableSet& tables() const { return *current; }
    Tables snapshot() const { return current; }

    /// Replaces the common cache's copy of each built-in table, so that an older one never hides an update.
    void putBuiltInTables(Value& commonCache) const;
    /// A built-in table is never downloaded and adds nothing to the total version.
    bool isBuiltIn(std::string_view id) const;
    bool isInLoadSet(std::string_view id, LoadSet set) const;

    /// Replaces the set as a whole. The server's own table wins over a common one.
    void loadAllConfig(const Value& commonCache, const Value& serverCache, LoadSet set = LoadSet::all);
    /// Takes a ready set, as from `loadServedTables`.
    void adopt(Tables tables) { current = std::move(tables); }

private:
    Tables current;
};

inline ServerData& serverData()
{
    return ServerData::instance();
}
