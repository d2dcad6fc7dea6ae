// The Device of a Linux desktop: XDG folders, the session's clipboard and keyring, and the default browser.
#pragma once

#include "engine/platform/device.hpp"

class DesktopDevice : public Device {
public:
    /// The documents and temporary folders lie in `dataFolder` when there is one.
    DesktopDevice(Settings settings, const Path& resourceFolder, const std::optional<Path>& dataFolder);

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

private:
    /// `spoilt` gathers what `describe` sets aside before the device can keep it.
    DesktopDevice(Settings settings, const Directories& directories, std::vector<SpoiltFile>&& spoilt);
};
