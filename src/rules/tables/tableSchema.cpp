/*
 * Turns a JSON description into a tree of schemas and finds columns by name. A record goes through
 * its memo when it has one, and the search here runs when the memo has no match. Sub-rows get
 * memos of their own, made on first use.
 */
#include "rules/tables/tableSchema.hpp"

#include <fmt/format.h>

TableSchema TableSchema::from(std::string_view name, const Value& description)
{
    TableSchema schema{.name = std::string(name), .isPerServer = description["isPerServer"].flagOr()};
    schema.fields = description["fields"].map([](const Value& field) {
        return field.isRecord() ? from(field["name"].text(), field) : TableSchema{.name = field.text()};
    });
    const Value& key = description["indexBy"];
    // The key may be given by name or by number. A name is looked up among the fields, so they
    // must be filled first.
    schema.indexBy = key.isText() ? schema.positionOf(key.text()) : key.int32Or(0);
    return schema;
}

int TableSchema::positionOf(std::string_view column) const
{
    for (auto position = static_cast<int>(fields.size()); position > 0; --position)
        if (ColumnMemo::isSameName(fields[position - 1].name, column))
            return position;
    throw BadAnswer(fmt::format("{} has no column {}", name, column));
}

int ColumnMemo::search(std::size_t order, std::string_view column, const char* written)
{
    const int position = schema.positionOf(column);
    // Only the next lookup in sequence is remembered, which leaves no gaps. A row that asks
    // differently is searched without overwriting the entry. The stored name points into the
    // schema, which must outlive the memo.
    if (order == count && count < remembered.size())
        remembered[count++] = {.name = schema.fields[position - 1].name, .written = written, .position = position};
    return position;
}

int TableRecord::searchWritten(const char* column) const
{
    return memo ? memo->searchWritten(lookups++, column) : schema.positionOf(column);
}

ColumnMemo& ColumnMemo::nestedAt(int position)
{
    for (auto& [column, memo] : nested)
        if (column == position)
            return *memo;
    // Each memo is allocated separately, so references to it survive the growth of the vector.
    return *nested.emplace_back(position, std::make_unique<ColumnMemo>(schema.fields[position - 1])).second;
}
