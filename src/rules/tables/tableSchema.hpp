// The client's description of a table's columns, and a row seen through it.
#pragma once

#include "util/value.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

/// The positions of the columns that a table's decoder reads, in the order it reads them. Each row of a table is
/// decoded by the same code, which asks for the same columns in the same order, so after the first row a lookup only
/// confirms the name at the remembered position. A row that asks otherwise falls back to the search.
class ColumnMemo {
public:
    explicit ColumnMemo(const TableSchema& schema) : schema(schema) {}

    /// The position of `column`, asked for as the `order`-th lookup of a row.
    int positionOf(std::size_t order, std::string_view column)
    {
        if (order < count && isSameName(remembered[order].name, column))
            return remembered[order].position;
        return search(order, column, nullptr);
    }
    /// Whether the `order`-th lookup was remembered as of the name that the decoder's code holds at `written`. Every
    /// row passes a name written in the code at the same address, so the address alone confirms it, without reading
    /// the name: two different names never begin at one address. A lookup not yet remembered has no address.
    bool isRememberedAt(std::size_t order, const char* written) const
    {
        return order < mostRemembered && remembered[order].written == written;
    }
    /// Of a remembered lookup: the index of its column in a row, from 0.
    std::size_t indexAt(std::size_t order) const { return static_cast<std::size_t>(remembered[order].position - 1); }
    /// The position of a name written in the decoder's code, remembered with its address.
    int searchWritten(std::size_t order, const char* column) { return search(order, column, column); }
    /// The memo of the sub-rows in the column at `position`, shared by those of every row of the table.
    ColumnMemo& nestedAt(int position);

    /// Column names are short: they are compared in place, by the words at their two ends, without a call.
    static bool isSameName(std::string_view name, std::string_view column)
    {
        const std::size_t size = name.size();
        if (size != column.size())
            return false;
        if (size > 2 * sizeof(std::uint64_t))
            return name == column;
        if (size >= sizeof(std::uint64_t))
            return isSameAtEnds<std::uint64_t>(name.data(), column.data(), size);
        if (size >= sizeof(std::uint32_t))
            return isSameAtEnds<std::uint32_t>(name.data(), column.data(), size);
        if (size >= sizeof(std::uint16_t))
            return isSameAtEnds<std::uint16_t>(name.data(), column.data(), size);
        return size == 0 || name[0] == column[0];
    }

private:
    struct Column {
        std::string_view name;
        /// Where the decoder's code holds the name, when it was written there.
        const char* written = nullptr;
        int position = 0;
    };
    /// Lookups past this many in a row are searched each time; no decoder reads so many columns.
    static constexpr std::size_t mostRemembered = 40;

    template <class Word>
    static Word wordAt(const char* bytes)
    {
        Word word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    template <class Word>
    static bool isSameAtEnds(const char* a, const char* b, std::size_t size)
    {
        return wordAt<Word>(a) == wordAt<Word>(b) &&
               wordAt<Word>(a + size - sizeof(Word)) == wordAt<Word>(b + size - sizeof(Word));
    }

    int search(std::size_t order, std::string_view column, const char* written);

    const TableSchema& schema;
    std::array<Column, mostRemembered> remembered;
    std::size_t count = 0;
    /// By the position of their column; a table has few columns of sub-rows.
    std::vector<std::pair<int, std::unique_ptr<ColumnMemo>>> nested;
};

/// One row, read by column name. It only looks at the row, so mapping a table copies nothing.
class TableRecord {
public:
    TableRecord(const TableSchema& schema, const Value& row) : schema(schema), row(row), cells(row.items()) {}
    /// A row of a table decoded row after row, whose column lookups are shared through `memo`.
    TableRecord(const TableSchema& schema, const Value& row, ColumnMemo& memo)
        : schema(schema), row(row), cells(row.items()), memo(&memo)
    {
    }

    /// Absent when the row is shorter than its schema.
    const Value& operator[](std::string_view column) const
    {
        return cell(memo ? memo->positionOf(lookups++, column) : schema.positionOf(column));
    }
    /// The same for a name written in the code, as decoders write them: `row["mapID"]`. After a table's first row it
    /// takes a few instructions in the decoder itself.
    template <std::size_t size>
    [[gnu::always_inline]] const Value& operator[](const char (&column)[size]) const
    {
        if (memo && memo->isRememberedAt(lookups, column)) {
            const std::size_t index = memo->indexAt(lookups++);
            return index < cells.size() ? cells[index] : absentCell;
        }
        return cell(searchWritten(column));
    }
    /// The row as it was sent, for a table without column names.
    const Value& values() const { return row; }

    /// The sub-rows of a column with a nested schema, in order: `row.nested<WifeSkillRow>("skill")`. They share their
    /// column lookups as the rows of a table do, with the sub-rows of the table's other rows.
    template <class Row>
    std::vector<Row> nested(std::string_view column) const
    {
        const int position = positionOf(column);
        const TableSchema& fields = schema.fields[position - 1];
        std::optional<ColumnMemo> ownMemo;
        ColumnMemo& subMemo = memo ? memo->nestedAt(position) : ownMemo.emplace(fields);
        return cell(position).map([&](const Value& sub) { return Row::from({fields, sub, subMemo}); });
    }

private:
    int positionOf(std::string_view column) const
    {
        return memo ? memo->positionOf(lookups++, column) : schema.positionOf(column);
    }
    int searchWritten(const char* column) const;

    /// From 1, as `Value::at`.
    const Value& cell(int position) const
    {
        return position >= 1 && position <= std::ssize(cells) ? cells[position - 1] : absentCell;
    }

    static inline const Value absentCell;

    const TableSchema& schema;
    const Value& row;
    /// The row's elements, looked up once for all its columns.
    std::span<const Value> cells;
    ColumnMemo* memo = nullptr;
    mutable std::size_t lookups = 0;
};
