#include "rules/tables/table.hpp"

#include <fmt/format.h>

void TableIndex::build(const TableSchema& schema, const Value& rows,
                       const std::function<void(std::size_t, const TableRecord&)>& store)
{
    name = schema.name;
    isPresent = rows.isPresent();
    isKeyed = schema.indexBy > 0;
    if (isKeyed)
        slots.reserve(rows.items().size());
    for (const Value& row : rows.items()) {
        try {
            const int slot = isKeyed ? slots.try_emplace(row.at(schema.indexBy).integer(), size).first->second : size;
            store(slot, {schema, row});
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
    const auto found = slots.find(key);
    return found == slots.end() ? -1 : found->second;
}

void TableIndex::rejectKey(std::int64_t key) const
{
    throw BadAnswer(fmt::format("table {} has no row {}", name, key));
}
