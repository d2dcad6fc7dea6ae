// Where table files are read from: the client's resources, which an update may replace, or a plain folder.
#pragma once

#include "rules/tables/formula.hpp"
#include "util/files.hpp"

#include <functional>
#include <vector>

struct TableFiles {
    /// A JSON file by its relative path; nothing when it is missing or does not parse.
    std::function<std::optional<Value>(const std::string& path)> read;
    /// The relative paths of the files directly in a folder, in order.
    std::function<std::vector<std::string>(const std::string& folder)> list;

    static TableFiles inFolder(const Path& root);

    /// The rows of "`stem`.json" and then of every file in the folder `stem`, with their rules expanded.
    /// Absent when there is no such file.
    Value readRows(const std::string& stem, const FormulaVariables& variables = {}) const;
};
