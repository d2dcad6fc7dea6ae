/*
 * Implements Device with SDL, GLib and libsecret. The public constructor turns its folder
 * arguments into Directories and delegates to the private one, whose base initialiser calls
 * describe before the members of DesktopDevice exist. What describe finds therefore travels in a
 * Findings object, which the constructor's body moves into the members. The other methods pass
 * straight through to the system.
 */
#include "engine/platform/desktopDevice.hpp"

#include "engine/platform/alertBox.hpp"
#include "engine/platform/installationID.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <libsecret/secret.h>
#include <sys/utsname.h>

#include <ctime>

namespace {

// With SECRET_SCHEMA_NONE a lookup matches the schema's name as well as the attribute, so renaming
// either hides the passwords already stored.
const SecretSchema accountSchema = {
    "vermilion.Account", SECRET_SCHEMA_NONE, {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

Directories makeDirectories(const Path& resourceFolder, const std::optional<Path>& dataFolder)
{
    const Path data = DesktopDevice::dataFolderOf(dataFolder);
    // Given "/d", the folders are "/d/documents" and "/d/temporary"; given none, the temporary one
    // goes under the user's cache folder instead.
    const Path cache = dataFolder ? data : Path(g_get_user_cache_dir()) / "vermilion";
    return {std::filesystem::absolute(resourceFolder), data / "documents", cache / "temporary"};
}

} // namespace

DesktopDevice::DesktopDevice(Settings settings, const Path& resourceFolder, const std::optional<Path>& dataFolder,
                             bool isWritten)
    : DesktopDevice(std::move(settings), makeDirectories(resourceFolder, dataFolder), {}, isWritten)
{
}

Path DesktopDevice::dataFolderOf(const std::optional<Path>& dataFolder)
{
    return std::filesystem::absolute(dataFolder.value_or(Path(g_get_user_data_dir()) / "vermilion"));
}

DesktopDevice::DesktopDevice(Settings settings, const Directories& directories, Findings&& findings, bool isWritten)
    : Device(std::move(settings), directories, describe(directories, findings, isWritten))
{
    spoiltAtStart = std::move(findings.spoilt);
    unwritableFolder = std::move(findings.unwritableFolder);
}

DeviceDescription DesktopDevice::describe(const Directories& directories, Findings& findings, bool isWritten)
{
    // Zeroed first, so that the three texts are empty should uname fail.
    utsname system{};
    ::uname(&system);
    DeviceDescription description{system.machine, system.sysname, system.release, "", "ru"};
    if (!isWritten)
        return description;
    for (const Path& folder : {directories.documents, directories.temporary}) {
        std::error_code error;
        // An existing folder also makes create_directories return false, so the error decides, not
        // the result. The first folder that fails is the one kept.
        if (std::filesystem::create_directories(folder, error); error && !findings.unwritableFolder)
            findings.unwritableFolder = folder;
    }
    // The folder may exist and still refuse the file, so a missing identifier counts as an
    // unwritable folder too.
    if (auto id = installationID(directories.documents, findings.spoilt))
        description.deviceID = std::move(*id);
    else if (!findings.unwritableFolder)
        findings.unwritableFolder = directories.documents;
    return description;
}

Seconds DesktopDevice::wallClock() const
{
    return std::time(nullptr);
}

void DesktopDevice::showAlert(Owner owner, NativeAlert alert)
{
    showAlertBox(std::move(owner), std::move(alert));
}

bool DesktopDevice::openUrl(std::string_view url)
{
    // The copy supplies the terminating zero that a string_view need not have.
    return isWebAddress(url) && SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::string DesktopDevice::clipboard() const
{
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::setClipboard(std::string_view text)
{
    SDL_SetClipboardText(std::string(text).c_str());
}

bool DesktopDevice::storePassword(std::string_view account, std::string_view password)
{
    // Blocks until the keyring answers. A password already stored for the account is replaced.
    return secret_password_store_sync(&accountSchema, SECRET_COLLECTION_DEFAULT, "Vermilion",
                                      std::string(password).c_str(), nullptr, nullptr, "account",
                                      std::string(account).c_str(), nullptr);
}

std::optional<std::string> DesktopDevice::findPassword(std::string_view account) const
{
    const std::unique_ptr<gchar, decltype(&secret_password_free)> password(
        secret_password_lookup_sync(&accountSchema, nullptr, nullptr, "account", std::string(account).c_str(), nullptr),
        secret_password_free);
    // No entry and a failed lookup both arrive as null, and so both give nothing.
    return password ? std::optional<std::string>(password.get()) : std::nullopt;
}

void DesktopDevice::erasePassword(std::string_view account)
{
    secret_password_clear_sync(&accountSchema, nullptr, nullptr, "account", std::string(account).c_str(), nullptr);
}
