// One consistent, immutable set of tables, as the rules of both the client and the server read them.
#pragma once

#include "rules/tables/table.hpp"

#include <map>
#include <memory>
#include <mutex>

class TableCatalog;

/// A row struct has `static constexpr std::string_view table` and `static Row from(const TableRecord&)`.
class TableSet {
public:
    using RowsByName = std::map<std::string, Value, std::less<>>;

    /// `configuration` holds the tables that have ids. The client's own tables are in every set.
    explicit TableSet(std::shared_ptr<const TableCatalog> catalog, RowsByName configuration = {});

    /// Decoded on first use. A reference to a row lasts as long as this set or any copy of the Table.
    template <class Row>
    Table<Row> table() const
    {
        using Content = Table<Row>::Content;
        return Table<Row>(std::static_pointer_cast<const Content>(decoded(&Row::table, &decode<Row>)));
    }
    /// `table<Row>().at(key)` and `.find(key)`, for a quick look.
    template <class Row>
    const Row& row(std::int64_t key) const
    {
        return table<Row>().at(key);
    }
    template <class Row>
    const Row* find(std::int64_t key) const
    {
        return table<Row>().find(key);
    }

    bool has(std::string_view name) const { return rows(name).isPresent(); }
    /// A table as it is sent; absent when the set lacks it.
    const Value& rows(std::string_view name) const;
    const TableCatalog& catalog() const { return *tableCatalog; }

private:
    using Decoder = std::shared_ptr<const TableIndex> (*)(const TableSchema&, const Value&);

    template <class Row>
    static std::shared_ptr<const TableIndex> decode(const TableSchema& schema, const Value& rows)
    {
        auto content = std::make_shared<typename Table<Row>::Content>();
        content->rows.reserve(rows.items().size());
        content->build(schema, rows, [&list = content->rows](std::size_t slot, const TableRecord& record) {
            if (slot < list.size())
                list[slot] = Row::from(record);
            else
                list.push_back(Row::from(record));
        });
        return content;
    }

    /// The address of a row struct's `table` tells it from any other struct that reads the same table.
    std::shared_ptr<const TableIndex> decoded(const std::string_view* name, Decoder decoder) const;

    std::shared_ptr<const TableCatalog> tableCatalog;
    RowsByName configuration;
    mutable std::mutex decoding;
    mutable std::map<const std::string_view*, std::shared_ptr<const TableIndex>> cache;
};

using Tables = std::shared_ptr<const TableSet>;

/// A table, or one of its rows, read as the struct that the rows of several tables share; the twins of an event name
/// their tables by them: `rowsAs<AreaDemonShopRow, eventShop::Offer>`, `rowAs<AreaDemonNpcRow, DemonNpcRow>`.
template <class Row, class Base = Row>
std::vector<Base> rowsAs(const TableSet& tables)
{
    const auto table = tables.table<Row>();
    return {table.begin(), table.end()};
}
template <class Row, class Base = Row>
const Base* rowAs(const TableSet& tables, int key)
{
    return tables.find<Row>(key);
}
