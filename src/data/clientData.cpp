/*
 * Serves the built-in tables from a catalog that reads through two callbacks, and keeps changed
 * configuration rows beside it. Those changes reach the game only through `fixationConfig`, which
 * prefers them to the catalog's rows; `table` and `document` never see them.
 */
#include "data/clientData.hpp"

#include "engine/platform/resources.hpp"
#include "rules/tables/tableCatalog.hpp"

#include <algorithm>

namespace {

TableFiles contentResources()
{
    static constexpr std::string_view root = "content/";
    const auto read = [](const std::string& path) { return resources().readData(std::string(root) + path); };
    const auto list = [](const std::string& folder) {
        auto paths = resources().list(std::string(root) + folder);
        // The catalog works with paths relative to the root, which `read` puts back in front.
        for (std::string& path : paths)
            path.erase(0, root.size());
        return paths;
    };
    return {.read = read, .list = list};
}

} // namespace

ClientData::ClientData() : ClientData(std::make_shared<const TableCatalog>(contentResources())) {}

ClientData::ClientData(std::shared_ptr<const TableCatalog> catalog)
    : tableCatalog(std::move(catalog)), tables(tableCatalog)
{
}

Value ClientData::fixationConfig() const
{
    Value entries = Value::record();
    for (const auto& [id, name] : tableCatalog->namesById()) {
        if (!tableCatalog->isBuiltIn(id))
            continue;
        const auto changed = overwritten.find(name);
        entries.set(
            id, Value::list(id, "", changed == overwritten.end() ? tableCatalog->builtInRows(name) : changed->second));
    }
    return entries;
}

void ClientData::overwriteRows(std::string_view name, const Value& rows)
{
    // A first call starts from the built-in rows, a later one from the rows already changed.
    Value::List& target =
        overwritten.try_emplace(std::string(name), tableCatalog->builtInRows(name)).first->second.editItems();
    // Grows but never shrinks: two rows written over five leave the last three standing.
    target.resize(std::max(target.size(), rows.items().size()));
    std::ranges::copy(rows.items(), target.begin());
}
