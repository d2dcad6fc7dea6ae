/*
 * Reads and replaces whole files, moves unreadable ones aside, and lists or removes entries below
 * a root without following links. `isWithin` is the gate for the listing and removing functions,
 * and `pruneWithin` is built on both of them. Most failures come back as nothing or false;
 * `installFolder` and the making of a temporary folder throw.
 */
#include "util/files.hpp"

#include "util/diagnostics.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace filelib {
namespace {

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // The system may take only part: after 3 of 10 bytes the loop goes on with the other 7. An
        // interrupted call took none and is repeated.
        bytes.remove_prefix(written < 0 ? 0 : written);
    }
    return true;
}

} // namespace

std::optional<std::string> read(const Path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Fails when the file has become shorter since its size was taken.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<Value> readJson(const Path& file)
{
    const auto text = read(file);
    return text ? Value::parse(*text) : std::nullopt;
}

bool writeAtomically(const Path& file, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // The draft lies beside the file because a rename replaces in one step only within one file
    // system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Flushed before the rename, lest a power cut leave the new name on content that never reached
    // the disk.
    const bool isWritten = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    // `close` comes first in the condition so that it runs even after a failed write.
    if (::close(descriptor) == 0 && isWritten && ::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

std::optional<Path> asideName(const Path& file)
{
    constexpr int mostCopies = 1000;
    for (int copy = 1; copy <= mostCopies; ++copy) {
        Path aside = file;
        aside += copy == 1 ? std::string(".unreadable") : ".unreadable-" + std::to_string(copy);
        if (!isPresent(aside))
            return aside;
    }
    return std::nullopt;
}

std::optional<Path> setAside(const Path& file)
{
    if (!isPresent(file))
        return std::nullopt;
    // A rename replaces whatever has the new name, hence the search for a free one.
    if (const auto aside = asideName(file); aside && ::rename(file.c_str(), aside->c_str()) == 0) {
        debugPrint("File error: " + file.string() + " could not be read and is kept as " + aside->string());
        return aside;
    }
    debugPrint("File error: " + file.string() + " could not be read, nor moved aside");
    return std::nullopt;
}

bool isPresent(const Path& path)
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool isWithin(const Path& root, const Path& path)
{
    // Compared as text, with ".." resolved: under "/data", "/data/a/../b" gives "b", while
    // "/data/../etc" gives "../etc" and is refused. The root itself gives "." and passes.
    const Path inside = path.lexically_normal().lexically_relative(root.lexically_normal());
    if (inside.empty() || *inside.begin() == ".." || inside.is_absolute())
        return false;
    Path walked = root;
    for (const Path& part : inside) {
        if (part == ".")
            continue;
        walked /= part;
        std::error_code ignored;
        // A part that does not exist is no link, so a path still to be made can pass.
        if (std::filesystem::is_symlink(walked, ignored))
            return false;
    }
    return true;
}

void removeWithin(const Path& root, const Path& path)
{
    Path inside = path.lexically_normal();
    // "/data/cache/" ends in an empty name; without this step its parent would be "/data/cache"
    // itself.
    if (!inside.has_filename())
        inside = inside.parent_path();
    // Only the parent must be free of links, so that a link in the last place can be removed. The
    // root itself is never removed.
    if (inside != root.lexically_normal() && isWithin(root, inside.parent_path())) {
        std::error_code ignored;
        // A link goes itself, here and in the folders below: the walk never follows one.
        std::filesystem::remove_all(inside, ignored);
    }
}

std::vector<Path> listWithin(const Path& root, const Path& folder)
{
    std::vector<Path> entries;
    if (!isWithin(root, folder))
        return entries;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        entries.push_back(entry.path());
    // The system lists a folder in no set order, and `pruneWithin` relies on this one.
    std::ranges::sort(entries);
    return entries;
}

void pruneWithin(const Path& root, const Path& folder, std::size_t kept)
{
    const std::vector<Path> entries = listWithin(root, folder);
    // With 5 entries and 3 to keep, indexes 0 and 1 go. Adding `kept` rather than subtracting it
    // avoids wrapping below zero when there are fewer entries.
    for (std::size_t index = 0; index + kept < entries.size(); ++index)
        removeWithin(root, entries[index]);
}

bool isPlainFileName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The "sv" suffix keeps the zero character in the set; a plain C string would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool isSafeRelativePath(std::string_view path)
{
    // Each part is checked alone, so "/a", "a//b" and "a/" fail on an empty part.
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        if (!isPlainFileName(path.substr(0, slash)))
            return false;
        path.remove_prefix(slash + 1);
    }
    return isPlainFileName(path);
}

Path installFolder()
{
    // "/opt/game/bin/client" gives "/opt/game".
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

TemporaryFolder::TemporaryFolder()
{
    // `mkdtemp` writes the chosen letters over the X's, so the name must be a string it can
    // change.
    std::string name = (std::filesystem::temp_directory_path() / "vermilion-XXXXXX").string();
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    folder = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace filelib
