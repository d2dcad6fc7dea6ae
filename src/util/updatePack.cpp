/*
 * Writes and reads signed update packs. `build` puts a list of changes and the new contents into
 * one folder, zips them and signs the zip's bytes. `open` goes the other way and checks the
 * signature before it unzips, so an altered archive is never parsed. One bad line refuses the
 * whole pack, so no caller sees part of its changes.
 */
#include "util/updatePack.hpp"

#include "util/archive.hpp"
#include "util/cipher.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

namespace {

constexpr std::string_view packEnding = ".zip";
constexpr const char* listName = "file_list.txt";
/// What the list cannot hold in a path.
constexpr const char* separators = ",\r\n";

// "a.zip" gives "a/". The name must have passed `isName`, or the subtraction may wrap.
std::string folderOf(const std::string& packName)
{
    return packName.substr(0, packName.size() - packEnding.size()) + '/';
}

std::string_view withoutLineEnd(std::string_view line)
{
    // With nothing but line ends the search gives npos, and npos + 1 is 0, so the result is empty.
    return line.substr(0, line.find_last_not_of("\r\n") + 1);
}

/// "FOLDER/PATH,FLAG,UNREAD". The flag D deletes; any other writes.
std::optional<PackChange> readLine(std::string_view line, const std::string& folder, const archive::Files& files)
{
    const auto fields = common::split(line, ",");
    if (fields.size() < 2 || !fields[0].starts_with(folder))
        return std::nullopt;
    std::string path = fields[0].substr(folder.size());
    const bool isDeletion = fields[1] == "D" || fields[1] == "d";
    // With the folder "p/", the line "p/res/old/,D,0" deletes "res/old". The slash goes before the
    // path is checked.
    if (isDeletion && path.ends_with('/'))
        path.pop_back();
    // Sought by the whole field, since the archive's names include the folder.
    const auto file = files.find(fields[0]);
    if (!filelib::isSafeRelativePath(path) || (!isDeletion && file == files.end()))
        return std::nullopt;
    return PackChange{std::move(path), isDeletion ? std::nullopt : std::optional(file->second)};
}

} // namespace

bool UpdatePack::isName(std::string_view name)
{
    return name.ends_with(packEnding) && filelib::isPlainFileName(name.substr(0, name.size() - packEnding.size()));
}

UpdatePack UpdatePack::build(std::string name, const std::vector<PackChange>& changes, std::string_view privateKey)
{
    if (!isName(name) || name.find_first_of(separators) != std::string::npos)
        throw std::invalid_argument(fmt::format("a pack cannot be named \"{}\"", name));
    const std::string folder = folderOf(name);
    archive::Files files;
    // This reference is used while entries are added, so `archive::Files` must keep references to
    // its elements valid.
    std::string& list = files[folder + listName];
    for (const auto& [path, content] : changes) {
        // A comma or line end would split the line wrongly in `readLine`, and a file with the
        // list's name would overwrite the list.
        if (!filelib::isSafeRelativePath(path) || path.find_first_of(separators) != std::string::npos ||
            path == listName)
            throw std::invalid_argument(fmt::format("a pack cannot hold the path \"{}\"", path));
        list += fmt::format("{}{},{},{}\n", folder, path, content ? 'M' : 'D', content ? content->size() : 0);
        if (content)
            files[folder + path] = *content;
    }
    UpdatePack pack{.name = std::move(name), .bytes = archive::zip(files)};
    pack.signature = cipher::sign(pack.bytes, privateKey);
    return pack;
}

std::optional<std::vector<PackChange>> UpdatePack::open(std::string_view publicKey) const
{
    if (!isName(name) || !cipher::verify(bytes, withoutLineEnd(signature), publicKey))
        return std::nullopt;
    const std::string folder = folderOf(name);
    const auto files = archive::unzip(bytes);
    if (!files || !files->contains(folder + listName))
        return std::nullopt;

    std::vector<PackChange> changes;
    for (const std::string& line : common::split(files->at(folder + listName), "\n")) {
        // Each line ends in a line feed, so `split` leaves an empty piece after the last.
        if (withoutLineEnd(line).empty())
            continue;
        auto change = readLine(withoutLineEnd(line), folder, *files);
        if (!change)
            return std::nullopt;
        changes.push_back(std::move(*change));
    }
    return changes;
}
