/*
 * Fetches pictures and picture packs by id and version and keeps them in the documents folder,
 * where file names carry both numbers. A finished icon or pack download goes through checkedBy,
 * which runs acceptIcon or unpack before the listener hears of it and turns a bad result into a
 * failure. Icon lookups are answered from iconVersions, filled from disk at construction and
 * updated by acceptIcon, while packs and share pictures are looked for on disk. followTables
 * clears out superseded files and starts the skin packs that isSame finds wanting.
 */
#include "net/gFileCache.hpp"

#include "data/serverData.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/picture.hpp"
#include "engine/time/scheduler.hpp"
#include "rules/tables/rows/multiSkinRow.hpp"
#include "rules/tables/rows/shareBasicRow.hpp"
#include "util/archive.hpp"
#include "util/diagnostics.hpp"
#include "util/numberText.hpp"

#include <fmt/format.h>

#include <cstdio>

namespace fs = std::filesystem;
using Phase = DownloadEvent::Phase;

namespace {

// Skin 12 in version 3 has its zip at assets/skinZip/skin12_3.zip and its pictures in
// assets/image/skins/skin12. Only the zip's name holds the version.
struct PackPlace {
    std::string_view stem;
    std::string_view zipFolder;
    std::string_view pictureFolder;
};

// Indexed by the value of IconKind, as packPlaces is by PackKind, so the order here must follow
// the enums.
constexpr std::array iconFolders = {"assets/image/props", "assets/image/cloth"};
constexpr std::array packPlaces = {
    PackPlace{"skin", "assets/skinZip", "assets/image/skins"},
    PackPlace{"active", "assets/activeZip", "assets/image/active"},
    PackPlace{"welfare", "assets/welfareZip", "assets/image/welfare"},
};
constexpr std::string_view shareFolder = "assets/image/share";

struct ActivePackRow {
    static constexpr std::string_view table = "allpowerful";
    std::pair<int, int> idAndVersion;

    static ActivePackRow from(const TableRecord& row)
    {
        return {{row["activeID"].int32(), row["activityVer"].int32Or(0)}};
    }
};

struct WelfarePackRow {
    static constexpr std::string_view table = "welfareConfig";
    std::pair<int, int> idAndVersion;

    static WelfarePackRow from(const TableRecord& row)
    {
        return {{row["welfareID"].int32(), row["welfareVer"].int32Or(0)}};
    }
};

template <class Row>
std::map<int, int> packVersions()
{
    std::map<int, int> versions;
    // When rows repeat an id, insert keeps the version of the first.
    for (const Row& row : serverData().table<Row>())
        versions.insert(row.idAndVersion);
    return versions;
}

const PackPlace& placeOf(PackKind kind)
{
    return packPlaces[static_cast<std::size_t>(kind)];
}

std::string iconPath(IconKind kind, int id, int version)
{
    return fmt::format("{}/{}_{}.png", iconFolders[static_cast<std::size_t>(kind)], id, version);
}

std::string zipPath(PackKind kind, const RemoteAsset& pack)
{
    return fmt::format("{}/{}{}_{}.zip", placeOf(kind).zipFolder, placeOf(kind).stem, pack.id, pack.version);
}

std::string sharePath(const RemoteAsset& picture)
{
    const char* ending = picture.url.ends_with(".png") ? ".png" : ".jpg";
    return fmt::format("{}/share{}_{}{}", shareFolder, picture.id, picture.version, ending);
}

// An empty file of this name inside a pack's folder tells which version was unpacked there, as the
// folder's own name does not.
std::string markerName(int version)
{
    return fmt::format("VERSION_{}", version);
}

bool isThere(const Path& file)
{
    // With an error code exists does not throw, and a path that cannot be examined counts as
    // absent.
    std::error_code ignored;
    return fs::exists(file, ignored);
}

void discard(const Path& path)
{
    filelib::removeWithin(device().directories.documents, path);
}

struct VersionedFile {
    Path file;
    int id = 0;
    int version = 0;
};

/// The files named like "skin12_3.zip" or "12_3.png".
std::vector<VersionedFile> listVersioned(const Path& folder)
{
    std::vector<VersionedFile> files;
    for (const Path& entry : filelib::listWithin(device().directories.documents, folder)) {
        const std::string stem = entry.stem().string();
        // In "skin12_3" the first digit is at 4 and the bar at 6, which gives id 12 and version 3.
        // A name without digits leaves nothing to search for the bar, so it is skipped.
        const auto digits = stem.find_first_of("0123456789");
        const auto bar = stem.find('_', digits);
        if (bar == stem.npos)
            continue;
        const int id = Value(stem.substr(digits, bar - digits)).int32Or(-1);
        const int version = Value(stem.substr(bar + 1)).int32Or(-1);
        if (id >= 0 && version >= 0)
            files.push_back({.file = entry, .id = id, .version = version});
    }
    return files;
}

/// Passes a download's events on, but lets `accept` decide whether what has arrived is any good.
DownloadListener checkedBy(std::function<bool()> accept, DownloadListener listener)
{
    // The event is taken by value so that its phase can be changed. Phases other than complete
    // pass through without running accept.
    return [accept = std::move(accept), listener = std::move(listener)](DownloadEvent event) {
        if (event.phase == Phase::complete && !accept())
            event.phase = Phase::failed;
        tryCall(listener, event);
    };
}

} // namespace

FileCache::FileCache() : documents(device().directories.documents)
{
    // Several versions of an icon may lie on disk: 12_2.png and 12_3.png leave version 3 in the
    // map.
    for (std::size_t kind = 0; kind < iconFolders.size(); ++kind)
        for (const auto& [file, id, version] : listVersioned(documents / iconFolders[kind]))
            iconVersions[kind][id] = std::max(iconVersions[kind][id], version);
}

FileCache::CachedIcon FileCache::findIcon(IconKind kind, const RemoteAsset& icon) const
{
    const Versions& versions = iconVersions[static_cast<std::size_t>(kind)];
    const auto found = versions.find(icon.id);
    if (found == versions.end())
        return {};
    // When the table asks for version 4 and only 3 is known, the caller gets the file of version 3
    // with isCurrent false, and can show it while the new one loads.
    return {.file = documents / iconPath(kind, icon.id, found->second), .isCurrent = found->second == icon.version};
}

void FileCache::loadIcon(IconKind kind, const RemoteAsset& icon, DownloadListener listener)
{
    downloadMod().addDownloadTask(
        icon.url, iconPath(kind, icon.id, icon.version),
        whileAlive(checkedBy([=, this] { return acceptIcon(kind, icon); }, std::move(listener))));
}

bool FileCache::acceptIcon(IconKind kind, const RemoteAsset& icon)
{
    const Path file = documents / iconPath(kind, icon.id, icon.version);
    // Forgetting comes first, so that find judges the file that has just arrived and not a picture
    // remembered under the same path.
    pictures().forget(file.string());
    if (!pictures().find(file.string())) {
        discard(file);
        return false;
    }
    // This must come before iconVersions is updated, since findIcon would otherwise give the new
    // file as the old one. A repeated download of the same version is current and deletes nothing.
    if (const CachedIcon old = findIcon(kind, icon); !old.file.empty() && !old.isCurrent)
        discard(old.file);
    iconVersions[static_cast<std::size_t>(kind)][icon.id] = icon.version;
    return true;
}

Path FileCache::packFolder(PackKind kind, int id) const
{
    return documents / placeOf(kind).pictureFolder / fmt::format("{}{}", placeOf(kind).stem, id);
}

bool FileCache::isSame(PackKind kind, const RemoteAsset& pack) const
{
    // Both halves are needed: a zip may be on disk before it is unpacked, and the folder may still
    // hold the pictures of another version.
    return isThere(documents / zipPath(kind, pack)) && isThere(packFolder(kind, pack.id) / markerName(pack.version));
}

bool FileCache::loadZip(PackKind kind, const RemoteAsset& pack, DownloadListener listener)
{
    if (isThere(documents / zipPath(kind, pack))) {
        // Unpacking goes through the scheduler even though the zip is here, so the listener does
        // not run before loadZip has returned.
        scheduler().after(this, 0, [=, this] {
            tryCall(listener, DownloadEvent{.phase = unpack(kind, pack) ? Phase::complete : Phase::failed});
        });
        return false;
    }
    // Of several who wait for one download, the first unpacks it.
    const auto accept = [=, this] { return isSame(kind, pack) || unpack(kind, pack); };
    downloadMod().addDownloadTask(pack.url, zipPath(kind, pack), whileAlive(checkedBy(accept, std::move(listener))));
    return true;
}

bool FileCache::unpack(PackKind kind, const RemoteAsset& pack) const
{
    const Path zipFile = documents / zipPath(kind, pack);
    auto files = archive::unzip(filelib::read(zipFile).value_or(""));
    if (!files) {
        debugPrint(fmt::format("{} is not a zip archive", zipFile.string()));
        // Were the broken zip kept, loadZip would find it each time and fail again; without it the
        // next attempt downloads.
        discard(zipFile);
        return false;
    }
    (*files)[markerName(pack.version)] = "";

    // The pictures and their marker arrive in one rename, so a folder is never half filled.
    const Path folder = packFolder(kind, pack.id);
    // The draft, such as skin12.new, lies beside the final folder, so the rename only changes a
    // name within one parent. A draft left by an interrupted run is discarded before extracting.
    const Path draft = folder.string() + ".new";
    if (!filelib::isWithin(documents, folder.parent_path())) {
        debugPrint(fmt::format("File error: {} leads out of the data folder", folder.parent_path().string()));
        return false;
    }
    discard(draft);
    if (!archive::extract(*files, draft)) {
        discard(draft);
        return false;
    }
    // The old pictures go only after the draft is complete, and must go, because rename does not
    // replace a folder that has files in it. Should the rename fail, the zip is still there for
    // the next loadZip to unpack.
    discard(folder);
    // The paths carry no version, so pictures of the old pack could otherwise still be served from
    // memory under the same names.
    for (const auto& [path, content] : *files)
        pictures().forget((folder / path).string());
    return std::rename(draft.c_str(), folder.c_str()) == 0;
}

Path FileCache::sharePicture(const RemoteAsset& picture) const
{
    return documents / sharePath(picture);
}

bool FileCache::isShareSame(const RemoteAsset& picture, DownloadListener listener)
{
    // With true the listener is dropped uncalled, so the caller must use the picture at once.
    if (isThere(sharePicture(picture)))
        return true;
    downloadMod().addDownloadTask(picture.url, sharePath(picture), std::move(listener));
    return false;
}

void FileCache::removeStale(std::string_view folder, const Versions& wanted) const
{
    // If version 3 of id 12 is wanted, skin12_2.zip goes and skin12_3.zip stays. Files of an id
    // that is not in wanted stay too, so an empty map deletes nothing.
    for (const auto& [file, id, version] : listVersioned(documents / folder))
        if (wanted.contains(id) && wanted.at(id) != version)
            discard(file);
}

void FileCache::followTables(std::string_view channelID)
{
    removeStale(placeOf(PackKind::active).zipFolder, packVersions<ActivePackRow>());
    removeStale(placeOf(PackKind::welfare).zipFolder, packVersions<WelfarePackRow>());

    Versions shares;
    // A channel that is not a number is looked up as -1. Without a matching row shares stays empty
    // and no picture is deleted.
    if (const auto* channel = serverData().table<ShareBasicRow>().find(parseInteger(channelID).value_or(-1)))
        for (const SharePictureRow& row : channel->shareConfig)
            shares[row.shareID] = row.shareVer;
    removeStale(shareFolder, shares);

    Versions skins;
    for (const MultiSkinRow& row : serverData().table<MultiSkinRow>()) {
        skins[row.skinID] = row.skinVer;
        const RemoteAsset pack{.id = row.skinID, .version = row.skinVer, .url = row.skinNewUrl};
        // A zip that is on disk but not unpacked comes here too, and loadZip then unpacks it
        // without a download. A row without a url is not fetched, but its version still counts for
        // removeStale.
        if (!pack.url.empty() && !isSame(PackKind::skin, pack))
            loadZip(PackKind::skin, pack);
    }
    removeStale(placeOf(PackKind::skin).zipFolder, skins);
}
