// The Device of a Linux desktop: XDG folders, the session's clipboard and keyring, and the default browser.
#pragma once

#include "engine/platform/device.hpp"

class DesktopDevice : public Device {
public:
    /// The documents and temporary folders lie in `dataFolder` when there is one. Unless `isWritten`, nothing is made
    /// there: such a device only tells why the game cannot start.
    DesktopDevice(Settings settings, const Path& resourceFolder, const std::optional<Path>& dataFolder,
                  bool isWritten = true);

    /// Where the documents lie, `dataFolder` or the user's own.
    static Path dataFolderOf(const std::optional<Path>& dataFolder);

    Seconds wallClock() const override;
    void requestExit() override { isExitRequested = true; }
    void showAlert(Owner owner, NativeAlert alert) override;
    bool openUrl(std::string_view url) override;
    std::string clipboard() const override;
    void setClipboard(std::string_view text) override;
    bool storePassword(std::string_view account, std::string_view password) override;
    std::optional<std::string> findPassword(std::string_view account) const override;
    void erasePassword(std::string_view account) override;

    bool isExitRequested = false;
    /// A folder where nothing could be written, as on a full disk. Without it the game cannot start.
    std::optional<Path> unwritableFolder;

private:
    /// What was found while the folders were made, before the device could keep it.
    struct Findings {
        std::vector<SpoiltFile> spoilt;
        std::optional<Path> unwritableFolder;
    };

    DesktopDevice(Settings settings, const Directories& directories, Findings&& findings, bool isWritten);
    /// Makes the folders and the identifier that is kept in them.
    static DeviceDescription describe(const Directories& directories, Findings& findings, bool isWritten);
};
