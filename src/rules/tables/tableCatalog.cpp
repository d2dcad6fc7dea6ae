/*
 * Serves table ids, schemas and built-in rows from one content reader. The id list is read whole
 * at construction and then stays fixed, so lookups in it take no lock. Schemas and rows are parsed
 * on demand into two caches that share one mutex.
 */
#include "rules/tables/tableCatalog.hpp"

#include "util/numberText.hpp"

#include <algorithm>

TableCatalog::TableCatalog(TableFiles files) : content(std::move(files))
{
    const auto list = content.read("tableIds.json");
    if (!list)
        throw BadAnswer("the list of table ids is missing");
    for (const auto& [id, name] : list->fields()) {
        names[id] = name.text();
        ids[name.text()] = id;
    }
}

std::string_view TableCatalog::idOf(std::string_view name) const
{
    const auto found = ids.find(name);
    return found == ids.end() ? std::string_view() : found->second;
}

const TableSchema& TableCatalog::schema(std::string_view name) const
{
    // The lock is held while the file is read, so two threads cannot parse the same schema. The
    // reference stays good after unlocking because a map never moves its elements.
    const std::scoped_lock lock(reading);
    if (const auto known = schemas.find(name); known != schemas.end())
        return known->second;
    const Value description = content.read("schemas/" + std::string(name) + ".json").value_or(Value());
    return schemas.emplace(name, TableSchema::from(name, description)).first->second;
}

const Value& TableCatalog::builtInRows(std::string_view name) const
{
    const std::scoped_lock lock(reading);
    if (const auto known = rows.find(name); known != rows.end())
        return known->second;
    // An absent result is kept too, so a table without files is looked for only once.
    return rows.emplace(name, content.readRows("tables/" + std::string(name))).first->second;
}

bool TableCatalog::isBuiltIn(std::string_view id) const
{
    // The first call for an id loads that table's rows; an unknown id loads nothing.
    const auto found = names.find(id);
    return found != names.end() && builtInRows(found->second).isPresent();
}

bool isNewPlayerTable(std::string_view id)
{
    static constexpr std::pair<int, int> runs[] = {{9001, 9025}, {9027, 9027}, {9032, 9051}, {9055, 9059}, {9061, 9061},
                                                   {9065, 9067}, {9071, 9071}, {9074, 9075}, {9077, 9077}, {9085, 9086},
                                                   {9089, 9090}, {9110, 9111}, {9125, 9130}, {9134, 9134}};
    // Text that is not a number counts as 0, which lies below every run. Both ends of a run belong
    // to it: 9025 and 9027 match, 9026 does not.
    const auto number = parseInteger(id).value_or(0);
    return std::ranges::any_of(runs, [number](const auto& run) { return run.first <= number && number <= run.second; });
}
