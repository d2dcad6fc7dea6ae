// An engine on a virtual clock, with a device that only records what it is asked and audio that only keeps count.
#pragma once

#include "engine/engine.hpp"
#include "engine/platform/audio.hpp"
#include "engine/platform/device.hpp"

#include <array>

/// What outlives a restart of the client: its files, its credential store and the time of day.
struct HeadlessMachine {
    /// Tuesday, 5 March 2024, 09:00 UTC.
    static constexpr Seconds startOfTime = 1709629200;

    filelib::TemporaryFolder folder;
    std::map<std::string, std::string, std::less<>> passwords;
    double elapsedMillis = 0;
    /// What the device finds spoilt and sets aside at the next start, as a desktop does with its identifier's file.
    std::vector<SpoiltFile> spoiltFiles;

    Seconds wallClock() const { return startOfTime + static_cast<Seconds>(elapsedMillis / 1000); }
};

class HeadlessDevice : public Device {
public:
    HeadlessDevice(Settings settings, HeadlessMachine& machine);

    Seconds wallClock() const override { return machine.wallClock(); }
    bool isRealTime() const override { return false; }
    void requestExit() override { hasExited = true; }
    void showAlert(Owner owner, NativeAlert shown) override;
    bool openUrl(std::string_view url) override;
    std::string clipboard() const override { return clipboardText; }
    void setClipboard(std::string_view text) override { clipboardText = text; }
    bool storePassword(std::string_view account, std::string_view password) override;
    std::optional<std::string> findPassword(std::string_view account) const override;
    void erasePassword(std::string_view account) override { machine.passwords.erase(std::string(account)); }

    /// Presses the open alert's button of that label; false when there is none.
    bool answerAlert(std::string_view label);

    bool hasExited = false;
    bool hasCredentialStore = true;
    std::optional<NativeAlert> alert;
    std::vector<std::string> openedUrls;

private:
    HeadlessMachine& machine;
    Owner alertOwner;
    /// Holds Back while the alert is up, as a phone's alert does.
    std::unique_ptr<Lifetime> alertHold;
    std::string clipboardText;
};

/// Every sound lasts one second.
class SilentAudio : public Audio {
public:
    SilentAudio() { volumes.fill(1); }

    void playSound(std::string_view path, int channel) override;
    void playMusic(std::string_view path, bool fromStart) override;
    void stop(int channel) override { busyUntil.at(channel) = 0; }
    bool isPlaying(int channel) const override { return busyUntil.at(channel) > scheduler().now(); }
    void setVolume(int channel, float volume) override { volumes.at(channel) = volume; }
    float volume(int channel) const override { return volumes.at(channel); }

    std::set<std::string, std::less<>> played;

private:
    std::array<double, channelCount + 1> busyUntil{};
    std::array<float, channelCount + 1> volumes{};
};

/// The settings that the development server also runs with.
Settings developmentSettings();

class HeadlessHost {
public:
    HeadlessHost(Settings settings, HeadlessMachine& machine, std::uint64_t randomSeed = 1);

    /// Runs frames at 60 a second until that much time has passed.
    void advance(double millis);
    /// One frame after that much time, as after a sleep.
    void jump(double millis);
    /// A finger down and up, without the frames that follow.
    void tap(Point at);
    void drag(Point from, Point to, Millis time = 200);

    HeadlessMachine& machine;
    HeadlessDevice device;
    SilentAudio audio;
    Engine engine;
    /// What has been reported since the start: exceptions and missing assets.
    std::vector<std::string> failures;
};
