// Finds the game's files by their relative paths: in the overlay that updates fill, else in the package.
#pragma once

#include "util/files.hpp"
#include "util/service.hpp"

#include <set>
#include <vector>

class Resources : public Service<Resources> {
public:
    explicit Resources(Path packageFolder) : package(std::move(packageFolder)) {}

    const Path& packageFolder() const { return package; }
    /// An absolute path is taken as it is.
    std::optional<Path> find(std::string_view path) const;
    bool exists(std::string_view path) const { return find(path).has_value(); }

    /// What an overlay may replace: pictures and sounds, or data modules too.
    enum class Scope { assets, everything };
    /// Lists what `folder` holds now; those files hide the package's until the next call.
    void setOverlay(const Path& folder, Scope scope = Scope::everything);

    /// A JSON data module, such as "content/tables/npc.json"; nothing when it is missing or does not parse.
    /// An overlay's copy (util/dataModule.hpp) that does not parse gives way to the package's.
    std::optional<Value> readData(std::string_view path) const;
    /// The relative paths of the files directly in `folder`, in order.
    std::vector<std::string> list(std::string_view folder) const;

private:
    Path package;
    Path overlay;
    std::set<std::string, std::less<>> overlayFiles;
};

inline Resources& resources()
{
    return Resources::instance();
}
