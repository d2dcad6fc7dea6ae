/*
 * Builds a whole TableSet from files on disk. The catalog comes first, since its ids decide which
 * tables are loaded and whether their rows come from it or from the rows folder. Catalog and rows
 * then move into the set together.
 */
#include "rules/tables/servedTables.hpp"

#include "rules/tables/tableCatalog.hpp"

namespace {

/// The client's content, and behind it the tables that the server keeps to itself, laid out the same way.
TableFiles contentAndOwn(const TableFolders& folders)
{
    const auto content = TableFiles::inFolder(folders.content);
    const auto own = TableFiles::inFolder(folders.rows / "own");
    const auto read = [=](const std::string& path) {
        auto file = content.read(path);
        return file ? std::move(file) : own.read(path);
    };
    // The fallback is for a folder as a whole: one file in the content copy hides all those of the
    // other.
    const auto list = [=](const std::string& folder) {
        auto paths = content.list(folder);
        return paths.empty() ? own.list(folder) : paths;
    };
    return {.read = read, .list = list};
}

} // namespace

Tables loadServedTables(const TableFolders& folders)
{
    auto catalog = std::make_shared<const TableCatalog>(contentAndOwn(folders));
    const auto files = TableFiles::inFolder(folders.rows);
    // `today` is never before `opened`: with `opened` at 500 and `today` left at 0, formulas get
    // 500 for both.
    const FormulaVariables variables{{"opened", static_cast<double>(folders.opened)},
                                     {"today", static_cast<double>(std::max(folders.today, folders.opened))}};
    TableSet::RowsByName tables;
    for (const auto& [id, name] : catalog->namesById()) {
        Value rows = catalog->isBuiltIn(id) ? catalog->builtInRows(name) : files.readRows(name, variables);
        tables[name] = rows.isPresent() ? std::move(rows) : Value::list();
    }
    return std::make_shared<const TableSet>(std::move(catalog), std::move(tables));
}
