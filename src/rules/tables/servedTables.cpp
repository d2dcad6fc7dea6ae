#include "rules/tables/servedTables.hpp"

#include "rules/tables/tableCatalog.hpp"

Tables loadServedTables(const TableFolders& folders)
{
    auto catalog = std::make_shared<const TableCatalog>(TableFiles::inFolder(folders.content));
    const auto files = TableFiles::inFolder(folders.rows);
    const FormulaVariables variables{{"opened", static_cast<double>(folders.opened)}};
    TableSet::RowsByName tables;
    for (const auto& [id, name] : catalog->namesById()) {
        Value rows = catalog->isBuiltIn(id) ? catalog->builtInRows(name) : files.readRows(name, variables);
        tables[name] = rows.isPresent() ? std::move(rows) : Value::list();
    }
    return std::make_shared<const TableSet>(std::move(catalog), std::move(tables));
}
