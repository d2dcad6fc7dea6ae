/*
 * Two places can hold a file: the package folder and an overlay folder whose contents are recorded
 * as a set of relative paths. Lookups consult that set instead of the disk, so a file added to the
 * overlay later stays unseen until setOverlay runs again.
 */
#include "engine/platform/resources.hpp"

#include "util/dataModule.hpp"
#include "util/diagnostics.hpp"

namespace fs = std::filesystem;

std::optional<Path> Resources::find(std::string_view path) const
{
    if (overlayFiles.contains(path))
        return overlay / path;
    std::error_code ignored;
    Path file = package / path;
    return fs::is_regular_file(file, ignored) ? std::optional(std::move(file)) : std::nullopt;
}

void Resources::setOverlay(const Path& folder, Scope scope)
{
    overlay = folder;
    overlayFiles.clear();
    std::error_code ignored;
    // A folder that cannot be opened yields no entries, which leaves the overlay empty and the
    // package in full use.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        const std::string path = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() &&
            (scope == Scope::everything || !dataModule::packagePath(path).ends_with(".json")))
            overlayFiles.insert(path);
    }
}

std::optional<Value> Resources::readData(std::string_view path) const
{
    // The copy under the overlay's own name for the module goes before one under the plain path.
    for (const std::string& copy : {dataModule::overlayPath(path), std::string(path)}) {
        if (!overlayFiles.contains(copy))
            continue;
        if (auto data = Value::parse(dataModule::jiemi(filelib::read(overlay / copy).value_or(""))))
            return data;
        debugPrint("this module is not loader " + copy);
    }
    return filelib::readJson(package / path);
}

std::vector<std::string> Resources::list(std::string_view folder) const
{
    // The set sorts the paths and merges a package file with its overlay copy, since both end up
    // under the package's name.
    std::set<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(package / folder, ignored))
        if (entry.is_regular_file())
            paths.insert((folder / entry.path().filename()).string());
    for (const std::string& file : overlayFiles)
        if (Path(file).parent_path() == folder)
            paths.insert(dataModule::packagePath(file));
    return {paths.begin(), paths.end()};
}
