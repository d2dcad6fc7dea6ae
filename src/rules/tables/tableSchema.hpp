// The client's description of a table's columns, and a row seen through it.
#pragma once

#include "util/value.hpp"

#include <string>
#include <string_view>
#include <vector>

struct TableSchema {
    std::string name;
    /// The columns in order. One that has fields of its own holds a list of sub-rows.
    std::vector<TableSchema> fields;
    /// The position of the key column, from 1; 0 when rows are found by their own position.
    int indexBy = 0;
    /// Each server has rows of its own, which the client caches apart from the common tables.
    bool isPerServer = false;

    static TableSchema from(std::string_view name, const Value& description);

    /// From 1. Of two columns with one name the later counts; a name that is no column throws BadAnswer.
    int positionOf(std::string_view column) const;
};

/// One row, read by column name. It only looks at the row, so mapping a table copies nothing.
class TableRecord {
public:
    TableRecord(const TableSchema& schema, const Value& row) : schema(schema), row(row) {}

    /// Absent when the row is shorter than its schema.
    const Value& operator[](std::string_view column) const { return row.at(schema.positionOf(column)); }
    /// The row as it was sent, for a table without column names.
    const Value& values() const { return row; }

    /// The sub-rows of a column with a nested schema, in order: `row.nested<WifeSkillRow>("skill")`.
    template <class Row>
    std::vector<Row> nested(std::string_view column) const
    {
        const int position = schema.positionOf(column);
        return row.at(position).map([&](const Value& sub) { return Row::from({schema.fields[position - 1], sub}); });
    }

private:
    const TableSchema& schema;
    const Value& row;
};
