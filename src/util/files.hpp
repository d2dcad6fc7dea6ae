// Reading and writing whole files.
#pragma once

#include "util/value.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Path = std::filesystem::path;

namespace filelib {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> read(const Path& file);
/// Nothing also when it is not JSON.
std::optional<Value> readJson(const Path& file);

/// Makes the folders and replaces the file in one step: a kill at any moment leaves the old content or the new.
[[nodiscard]] bool writeAtomically(const Path& file, std::string_view bytes);

/// Moves a file that could not be read out of the way, beside it: "name.unreadable", then "name.unreadable-2" and so
/// on, so that no earlier copy is written over; the log names both. Gives the new path; nothing when the file is not
/// there or could not be moved.
std::optional<Path> setAside(const Path& file);
/// The name under which `setAside` would keep `file` now; empty when there is no free one.
std::optional<Path> asideName(const Path& file);

/// Whether something is at the path; false also when it cannot be told.
bool isPresent(const Path& path);

/// Cleaning up inside a folder of our own, the data folder, which never reaches out of it through a link: a link met on
/// the way is removed itself at most, and nothing is removed or listed through it.
///
/// Whether `path` lies under `root` with no link from there on, `path` itself included.
bool isWithin(const Path& root, const Path& path);
/// Removes the file, the link, or the folder with all in it; nothing when a folder on the way from `root` is a link.
void removeWithin(const Path& root, const Path& path);
/// What a folder holds, in name order; nothing when it is a link or one on the way from `root` is.
std::vector<Path> listWithin(const Path& root, const Path& folder);
/// Removes the first entries of the folder in name order until `kept` are left.
void pruneWithin(const Path& root, const Path& folder, std::size_t kept);

/// One path component that cannot leave its folder.
bool isPlainFileName(std::string_view name);
/// Plain file names joined by "/".
bool isSafeRelativePath(std::string_view path);

/// The folder above the running program's own, where the build puts resources/ and tables/.
Path installFolder();

/// A new empty folder that goes, with all in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return folder; }

private:
    Path folder;
};

} // namespace filelib
