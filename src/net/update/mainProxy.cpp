#include "net/update/mainProxy.hpp"

#include "data/clientVersion.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/resources.hpp"
#include "net/update/overlayFolder.hpp"
#include "util/diagnostics.hpp"

namespace mainProxy {
namespace {

const Path& documents()
{
    return device().directories.documents;
}

Path packFolder()
{
    return documents() / "fix";
}

Path signatureFile(const std::string& packName)
{
    return packFolder() / (packName + std::string(UpdatePack::signatureEnding));
}

struct BootConfig {
    /// The pack that waits; empty when none does.
    std::string fixPackName;
    /// The highest version that has run here.
    int ver = 0;

    static Path file() { return documents() / "boot_config.dt"; }

    /// `isSpoilt` tells a copy that was there but could not be read from none at all.
    static BootConfig load(bool* isSpoilt = nullptr)
    {
        const Value stored = filelib::readJson(file()).value_or(Value());
        // Its defaults are written at the end of the boot, so a copy that cannot be read goes aside first.
        const bool isUnreadable = !stored.isRecord() && filelib::isPresent(file());
        if (isUnreadable)
            filelib::setAside(file());
        if (isSpoilt)
            *isSpoilt = isUnreadable;
        return {stored["fixPackName"].textOr(), stored["ver"].int32Or(0)};
    }

    bool save() const
    {
        const Value stored{{"isDoneUnZip", false}, {"fixPackName", fixPackName}, {"ver", ver}};
        return filelib::writeAtomically(file(), stored.dump());
    }

    bool operator==(const BootConfig&) const = default;
};

/// Empties "fix/" of all but the waiting pack and its signature: the drafts that a cut download or write left, and
/// packs already applied or refused.
void removeLeftovers(const std::string& waiting)
{
    std::error_code ignored;
    // A link in its place is not followed: what it points to lies outside the data folder.
    if (std::filesystem::is_symlink(packFolder(), ignored)) {
        std::filesystem::remove(packFolder(), ignored);
        return;
    }
    std::vector<Path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(packFolder(), ignored)) {
        const Path name = entry.path().filename();
        if (waiting.empty() || (name != waiting && name != waiting + std::string(UpdatePack::signatureEnding)))
            leftovers.push_back(entry.path());
    }
    for (const Path& leftover : leftovers)
        std::filesystem::remove_all(leftover, ignored);
}

void loadFixPack(const std::string& name, const OverlayFolder& overlay)
{
    if (!UpdatePack::isName(name))
        return;
    const UpdatePack pack{name, filelib::read(packFolder() / name).value_or(""),
                          filelib::read(signatureFile(name)).value_or("")};
    const auto changes = pack.open(settings().updatePublicKey);
    if (!changes || !overlay.apply(*changes))
        debugPrint("the pack " + name + " was not applied");
}

void mount(const OverlayFolder& overlay)
{
    // In the simulator it is the developer's own modules that are being tried.
    const bool isSimulator = settings().device == DeviceKind::simulator;
    resources().setOverlay(overlay.path(), isSimulator ? Resources::Scope::assets : Resources::Scope::everything);
}

} // namespace

void initSourceTable()
{
    mount(OverlayFolder(documents()));
}

void boot()
{
    const OverlayFolder overlay(documents());
    bool isSpoilt = false;
    BootConfig stored = BootConfig::load(&isSpoilt);
    if (isSpoilt) {
        // Only the record is lost: the overlay says itself which version it brings, and one that reads and is not
        // older than the package stays.
        mount(overlay);
        stored.ver = ClientVersion::current().ver;
    }
    if (stored.ver < ClientVersion::ofPackage().ver) {
        std::error_code ignored;
        std::filesystem::remove_all(packFolder(), ignored);
        overlay.discard();
    } else {
        loadFixPack(stored.fixPackName, overlay);
    }
    mount(overlay);

    // Saved last: a start that is cut short before this does the same again, to the same effect.
    const BootConfig booted{.ver =
                                std::max({stored.ver, ClientVersion::ofPackage().ver, ClientVersion::current().ver})};
    if ((isSpoilt || booted != stored) && !booted.save())
        debugPrint("File error: cannot write " + BootConfig::file().string());
    else
        removeLeftovers(booted.fixPackName);
}

void removePartialPacks()
{
    removeLeftovers(BootConfig::load().fixPackName);
}

bool keepForNextStart(const UpdatePack& pack)
{
    BootConfig config = BootConfig::load();
    config.fixPackName = pack.name;
    return pack.open(settings().updatePublicKey) && filelib::writeAtomically(packFolder() / pack.name, pack.bytes) &&
           filelib::writeAtomically(signatureFile(pack.name), pack.signature) && config.save();
}

} // namespace mainProxy
