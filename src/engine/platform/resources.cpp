#include "engine/platform/resources.hpp"

namespace fs = std::filesystem;

std::optional<Path> Resources::find(std::string_view path) const
{
    if (overlayFiles.contains(path))
        return overlay / path;
    std::error_code ignored;
    Path file = package / path;
    return fs::is_regular_file(file, ignored) ? std::optional(std::move(file)) : std::nullopt;
}

void Resources::setOverlay(const Path& folder)
{
    overlay = folder;
    overlayFiles.clear();
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
        if (entry.is_regular_file())
            overlayFiles.insert(entry.path().lexically_relative(folder).string());
}

std::optional<Value> Resources::readData(std::string_view path) const
{
    if (overlayFiles.contains(path))
        if (auto data = filelib::readJson(overlay / path))
            return data;
    return filelib::readJson(package / path);
}

std::vector<std::string> Resources::list(std::string_view folder) const
{
    std::set<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(package / folder, ignored))
        if (entry.is_regular_file())
            paths.insert((folder / entry.path().filename()).string());
    for (const std::string& file : overlayFiles)
        if (Path(file).parent_path() == folder)
            paths.insert(file);
    return {paths.begin(), paths.end()};
}
