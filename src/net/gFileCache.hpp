// The pictures that the package does not carry: icons, picture packs and share pictures, downloaded on demand and kept
// in the documents folder under their id and version. Paths that it gives are absolute.
#pragma once

#include "net/downloadMod.hpp"

#include <array>
#include <map>

enum class IconKind { prop, cloth };
enum class PackKind { skin, active, welfare };

/// One version of a downloadable picture or pack, as a table names it.
struct RemoteAsset {
    int id = 0;
    int version = 0;
    std::string url;
};

/// Every listener is first called in a later frame; wrap it in `whileShown` when it belongs to a display object.
class FileCache : public Service<FileCache> {
public:
    struct CachedIcon {
        /// Empty when no version is on disk.
        Path file;
        bool isCurrent = false;
    };

    FileCache();

    /// This version of an icon, else the newest one on disk.
    CachedIcon findIcon(IconKind kind, const RemoteAsset& icon) const;
    /// A picture that arrives whole replaces the other versions.
    void loadIcon(IconKind kind, const RemoteAsset& icon, DownloadListener listener);

    /// Whether this version of a pack is on disk and unpacked.
    bool isSame(PackKind kind, const RemoteAsset& pack) const;
    /// Unpacks a pack, downloading it first, and giving true, when it is not on disk.
    bool loadZip(PackKind kind, const RemoteAsset& pack, DownloadListener listener = {});
    Path packFolder(PackKind kind, int id) const;

    Path sharePicture(const RemoteAsset& picture) const;
    /// True when the picture is on disk; otherwise its download starts.
    bool isShareSame(const RemoteAsset& picture, DownloadListener listener);

    /// At role login, once the tables are up to date: deletes the packs and share pictures that the tables name in
    /// another version, and fetches the outfit packs that are not ready.
    void followTables(std::string_view channelID);

private:
    using Versions = std::map<int, int>;

    bool acceptIcon(IconKind kind, const RemoteAsset& icon);
    bool unpack(PackKind kind, const RemoteAsset& pack) const;
    void removeStale(std::string_view folder, const Versions& wanted) const;

    const Path documents;
    /// By IconKind. Lists are full of icons, so these are not looked for on disk each time.
    std::array<Versions, 2> iconVersions;
};

inline FileCache& gFileCache()
{
    return FileCache::instance();
}
