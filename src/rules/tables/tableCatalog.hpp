// What the build knows of the tables: their ids, their schemas and the rows of the built-in ones.
#pragma once

#include "rules/tables/tableFiles.hpp"
#include "rules/tables/tableSchema.hpp"

#include <map>
#include <mutex>

/// Schemas and rows are read on first use and kept, so references to them last as long as the catalog.
class TableCatalog {
public:
    using Names = std::map<std::string, std::string, std::less<>>;

    /// `content` reads the content folder: "tableIds.json", "schemas/NAME.json", "tables/NAME.json".
    explicit TableCatalog(TableFiles content);

    /// Id ("9001") to name ("office") of every configuration table, in ascending order.
    const Names& namesById() const { return names; }
    /// Empty for a table of the client's own, which has no id.
    std::string_view idOf(std::string_view name) const;

    /// A table without a schema file has neither column names nor a key.
    const TableSchema& schema(std::string_view name) const;
    /// Absent for a table that is not built into the client.
    const Value& builtInRows(std::string_view name) const;
    /// Whether this configuration table is built in, and so never downloaded.
    bool isBuiltIn(std::string_view id) const;

private:
    TableFiles content;
    Names names;
    Names ids;
    mutable std::mutex reading;
    mutable std::map<std::string, TableSchema, std::less<>> schemas;
    mutable std::map<std::string, Value, std::less<>> rows;
};

/// Whether a new role needs this table before its first screen; the others follow in the background.
bool isNewPlayerTable(std::string_view id);
