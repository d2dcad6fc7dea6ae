// The tables built into the client (content/tables): texts, small lookups and the never-downloaded configuration.
#pragma once

#include "rules/tables/tableSet.hpp"
#include "util/service.hpp"

class ClientData : public Service<ClientData> {
public:
    /// Reads through `resources()`, each file on first use, so an update's copies hide the package's.
    ClientData();
    explicit ClientData(std::shared_ptr<const TableCatalog> catalog);

    template <class Row>
    Table<Row> table() const
    {
        return tables.table<Row>();
    }
    /// A file of content/tables that is not a list of rows, such as a story.
    const Value& document(std::string_view name) const { return tables.rows(name); }

    const std::shared_ptr<const TableCatalog>& catalog() const { return tableCatalog; }

    /// The built-in configuration tables as a cache holds them: id to [id, "", rows].
    Value fixationConfig() const;
    /// Writes `rows` over the first rows of a built-in configuration table, from the next load on.
    void overwriteRows(std::string_view name, const Value& rows);

private:
    std::shared_ptr<const TableCatalog> tableCatalog;
    TableSet tables;
    TableSet::RowsByName overwritten;
};

inline ClientData& clientData()
{
    return ClientData::instance();
}
