/*
 * Reads JSON files below a folder and joins the parts of a table into one value. The two functions
 * made here each hold a copy of the root, so they outlive the argument. Joining uses only those
 * functions, so it works over any other source of files.
 */
#include "rules/tables/tableFiles.hpp"

#include "rules/tables/rowRules.hpp"

#include <algorithm>

TableFiles TableFiles::inFolder(const Path& root)
{
    const auto read = [root](const std::string& path) {
        auto content = filelib::readJson(root / path);
        if (!content && std::filesystem::exists(root / path))
            throw BadAnswer((root / path).string() + " is not JSON");
        return content;
    };
    const auto list = [root](const std::string& folder) {
        std::vector<std::string> paths;
        // With an error code, a missing folder gives an empty list instead of an exception.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, missing))
            paths.push_back(folder + "/" + entry.path().filename().string());
        // Directory order is unspecified. Sorting is by text, so "10.json" precedes "2.json", and
        // rows follow that order.
        std::ranges::sort(paths);
        return paths;
    };
    return {.read = read, .list = list};
}

Value TableFiles::readRows(const std::string& stem, const FormulaVariables& variables) const
{
    std::vector<std::string> paths = list(stem);
    paths.insert(paths.begin(), stem + ".json");
    Value rows;
    for (const std::string& path : paths) {
        auto part = read(path);
        if (!part)
            continue;
        try {
            // Rules are expanded before the parts are joined, so each file's rules work on its own
            // rows.
            expandRowRules(*part, variables);
        } catch (const BadAnswer& fault) {
            throw BadAnswer(path + ": " + fault.what());
        }
        if (rows.isAbsent())
            rows = std::move(*part);
        else
            std::ranges::move(part->editItems(), std::back_inserter(rows.editItems()));
    }
    return rows;
}
