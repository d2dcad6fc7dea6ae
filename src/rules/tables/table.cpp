#include "rules/tables/table.hpp"

#include <fmt/format.h>

#include <bit>

namespace {

/// At most half the entries are taken, so that a probe soon meets an empty one.
constexpr std::size_t entriesPerKey = 2;
constexpr std::size_t fewestEntries = 8;
/// Spreads keys that follow one another across the array.
constexpr std::uint64_t hashFactor = 0x9E3779B97F4A7C15;

/// Rows read from a JSON text keep their elements in what that text's reading made, and only their texts can be
/// borrowed. The client's own tables are built by the program.
bool isReadFromText(const Value& rows)
{
    return rows.items().get_allocator().arena != nullptr;
}

} // namespace

void KeySlots::reserve(std::size_t keys)
{
    const std::size_t wanted = std::bit_ceil(std::max(keys * entriesPerKey, fewestEntries));
    if (wanted <= entries.size())
        return;
    std::vector<Entry> old = std::exchange(entries, std::vector<Entry>(wanted));
    count = 0;
    for (const Entry& entry : old)
        if (entry.slot >= 0)
            emplace(entry.key, entry.slot);
}

std::size_t KeySlots::firstProbe(std::int64_t key) const
{
    return (static_cast<std::uint64_t>(key) * hashFactor >> std::countl_zero(entries.size() - 1)) &
           (entries.size() - 1);
}

int KeySlots::emplace(std::int64_t key, int slot)
{
    if ((count + 1) * entriesPerKey > entries.size())
        reserve(count + 1);
    for (std::size_t probe = firstProbe(key);; probe = (probe + 1) & (entries.size() - 1)) {
        Entry& entry = entries[probe];
        if (entry.slot < 0) {
            entry = {key, slot};
            ++count;
            return slot;
        }
        if (entry.key == key)
            return entry.slot;
    }
}

int KeySlots::find(std::int64_t key) const
{
    if (entries.empty())
        return -1;
    for (std::size_t probe = firstProbe(key);; probe = (probe + 1) & (entries.size() - 1)) {
        const Entry& entry = entries[probe];
        if (entry.slot < 0 || entry.key == key)
            return entry.slot;
    }
}

void TableIndex::build(const TableSchema& schema, const Value& rows,
                       const std::function<void(std::size_t, const TableRecord&)>& store)
{
    name = schema.name;
    if (isReadFromText(rows))
        sent = rows;
    const BorrowedTexts borrowing(sent);
    isPresent = rows.isPresent();
    isKeyed = schema.indexBy > 0;
    if (isKeyed)
        slots.reserve(rows.items().size());
    ColumnMemo memo(schema);
    for (const Value& row : rows.items()) {
        try {
            const int slot = isKeyed ? slots.emplace(row.at(schema.indexBy).integer(), size) : size;
            store(slot, {schema, row, memo});
            size = std::max(size, slot + 1);
        } catch (const BadAnswer& fault) {
            throw BadAnswer(fmt::format("table {}, row {:.80}: {}", name, row.dump(), fault.what()));
        }
    }
}

int TableIndex::slotOf(std::int64_t key) const
{
    if (!isKeyed)
        return key >= 1 && key <= size ? static_cast<int>(key - 1) : -1;
    return slots.find(key);
}

void TableIndex::rejectKey(std::int64_t key) const
{
    throw BadAnswer(fmt::format("table {} has no row {}", name, key));
}
