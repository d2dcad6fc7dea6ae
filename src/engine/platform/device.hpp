// The machine that the game runs on: its settings, folders, events and services. The host supplies the implementation.
#pragma once

#include "util/service.hpp"
#include "util/settings.hpp"
#include "util/signal.hpp"

struct Directories {
    Path resources;
    Path documents;
    Path temporary;
};

struct DeviceDescription {
    std::string model;
    std::string platformName;
    std::string platformVersion;
    /// The same at every start of one installation.
    std::string deviceID;
    std::string language;
    int pixelWidth = 750;
    int pixelHeight = 1334;
};

struct NativeAlert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// With the button's position, from 1. It runs in a later frame.
    Callback<int> onButton;
    /// An alert whose choice must be made stays up on Back.
    bool isChoiceRequired = false;

    /// What Back presses, as on a phone: the only button, or the last of several, which declines; 0 for none.
    int backButton() const { return isChoiceRequired ? 0 : static_cast<int>(buttons.size()); }
};

/// A file that was found spoilt while the device was set up, before anything could tell the player.
struct SpoiltFile {
    Path file;
    /// Where it was moved; nothing when it could not be.
    std::optional<Path> keptAs;
};

inline bool isWebAddress(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    const Settings settings;
    const Directories directories;
    const DeviceDescription description;

    /// The game names them in its log and to the player once it has started.
    std::vector<SpoiltFile> spoiltAtStart;

    Signal<> suspended;
    Signal<> resumed;
    Signal<> exiting;
    Signal<> memoryWarning;

    /// The device's own clock, in seconds since 1970.
    virtual Seconds wallClock() const = 0;
    /// False where the engine's clock stands still until a frame is done, so that a frame may wait for slow work.
    virtual bool isRealTime() const { return true; }
    /// Ends the program after the present frame.
    virtual void requestExit() = 0;
    virtual void showAlert(Owner owner, NativeAlert alert) = 0;
    /// Only http and https addresses are opened; anything else gives false.
    virtual bool openUrl(std::string_view url) = 0;

    virtual std::string clipboard() const = 0;
    virtual void setClipboard(std::string_view text) = 0;

    // The system's credential store. Where there is none, nothing is kept.
    virtual bool storePassword(std::string_view account, std::string_view password) = 0;
    virtual std::optional<std::string> findPassword(std::string_view account) const = 0;
    virtual void erasePassword(std::string_view account) = 0;

protected:
    Device(Settings settings, Directories directories, DeviceDescription description)
        : settings(std::move(settings)), directories(std::move(directories)), description(std::move(description))
    {
    }
};

inline Device& device()
{
    return Device::instance();
}

inline const Settings& settings()
{
    return device().settings;
}
