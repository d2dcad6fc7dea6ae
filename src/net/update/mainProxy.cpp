#include "net/update/mainProxy.hpp"

#include "data/clientVersion.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/resources.hpp"
#include "net/update/overlayFolder.hpp"
#include "util/dataModule.hpp"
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
    // A link in its place is not followed: what it points to lies outside the data folder.
    if (!filelib::isWithin(documents(), packFolder()))
        return filelib::removeWithin(documents(), packFolder());
    for (const Path& leftover : filelib::listWithin(documents(), packFolder())) {
        const Path name = leftover.filename();
        if (waiting.empty() || (name != waiting && name != waiting + std::string(UpdatePack::signatureEnding)))
            filelib::removeWithin(documents(), leftover);
    }
}

UpdatePack storedPack(const std::string& name)
{
    return {name, filelib::read(packFolder() / name).value_or(""), filelib::read(signatureFile(name)).value_or("")};
}

/// The version that a pack's changes bring; nothing when they bring none.
std::optional<int> versionOf(const std::vector<PackChange>& changes)
{
    for (const auto& [path, content] : changes)
        if (content && dataModule::packagePath(path) == ClientVersion::modulePath)
            if (const auto version = Value::parse(dataModule::jiemi(*content)); version && (*version)["ver"].isNumber())
                return (*version)["ver"].int32Or(0);
    return std::nullopt;
}

/// The pack that a lost record named: of the authentic ones in "fix/", the newest, if it is newer than the package.
std::string findWaitingPack()
{
    std::string found;
    int newest = ClientVersion::ofPackage().ver;
    for (const Path& entry : filelib::listWithin(documents(), packFolder())) {
        const std::string name = entry.filename().string();
        if (!UpdatePack::isName(name))
            continue;
        const auto changes = storedPack(name).open(settings().updatePublicKey);
        if (const auto version = changes ? versionOf(*changes) : std::nullopt; version && *version > newest) {
            found = name;
            newest = *version;
        }
    }
    if (!found.empty())
        debugPrint("the boot record was lost, and the pack " + found + " that waits in it is applied");
    return found;
}

void loadFixPack(const std::string& name, const OverlayFolder& overlay)
{
    if (!UpdatePack::isName(name))
        return;
    // Checked again here: the file may have changed since it was downloaded.
    const auto changes = storedPack(name).open(settings().updatePublicKey);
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
    // A lost record gives no version, so the overlay goes as under a newer package; but a pack that was downloaded
    // and waits for this start is found and applied all the same.
    if (isSpoilt)
        stored.fixPackName = findWaitingPack();
    else if (stored.ver < ClientVersion::ofPackage().ver)
        stored.fixPackName.clear();
    if (stored.ver < ClientVersion::ofPackage().ver) {
        overlay.discard();
        if (isSpoilt)
            removeLeftovers(stored.fixPackName);
        else
            filelib::removeWithin(documents(), packFolder());
    }
    loadFixPack(stored.fixPackName, overlay);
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
    if (!filelib::isWithin(documents(), packFolder()))
        filelib::removeWithin(documents(), packFolder());
    return pack.open(settings().updatePublicKey) && filelib::writeAtomically(packFolder() / pack.name, pack.bytes) &&
           filelib::writeAtomically(signatureFile(pack.name), pack.signature) && config.save();
}

} // namespace mainProxy
