// The decoded rows of one table: an immutable snapshot that is cheap to copy and outlives a reload.
#pragma once

#include "rules/tables/tableSchema.hpp"

#include <functional>
#include <memory>
#include <vector>

/// The slots of a table's rows by their keys, in one flat array: a lookup probes on from the key's hash.
class KeySlots {
public:
    void reserve(std::size_t count);
    /// The slot of `key`, which takes `slot` when it has none yet.
    int emplace(std::int64_t key, int slot);
    /// -1 when no row has this key.
    int find(std::int64_t key) const;

private:
    struct Entry {
        std::int64_t key = 0;
        int slot = -1;
    };

    std::size_t firstProbe(std::int64_t key) const;

    std::vector<Entry> entries;
    std::size_t count = 0;
};

/// The part of a decoded table that does not depend on its row type.
struct TableIndex {
    /// Calls `store(slot, record)` for each row. A row with an earlier row's key gets that row's slot.
    void build(const TableSchema& schema, const Value& rows,
               const std::function<void(std::size_t, const TableRecord&)>& store);
    /// The slot of the row with this key, or -1.
    int slotOf(std::int64_t key) const;
    [[noreturn]] void rejectKey(std::int64_t key) const;

    std::string name;
    /// The rows as they were sent, whose texts the decoded rows borrow.
    Value sent;
    bool isPresent = false;
    bool isKeyed = false;
    int size = 0;
    KeySlots slots;
};

template <class Row>
class Table {
public:
    struct Content : TableIndex {
        std::vector<Row> rows;
    };

    explicit Table(std::shared_ptr<const Content> content) : content(std::move(content)) {}

    /// False for a table that has not been downloaded; it then has no rows.
    bool isPresent() const { return content->isPresent; }
    int size() const { return content->size; }
    bool empty() const { return size() == 0; }

    /// The row with this value in the key column or, in a table without one, at this position from 1.
    const Row* find(std::int64_t key) const
    {
        const int slot = content->slotOf(key);
        return slot < 0 ? nullptr : &content->rows[slot];
    }
    bool contains(std::int64_t key) const { return find(key) != nullptr; }
    /// Throws BadAnswer when there is no such row.
    const Row& at(std::int64_t key) const
    {
        const Row* row = find(key);
        if (!row)
            content->rejectKey(key);
        return *row;
    }

    /// In the order in which they were sent.
    const std::vector<Row>& rows() const { return content->rows; }
    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }

private:
    std::shared_ptr<const Content> content;
};
