/*
 * Runs an engine on a clock that callers move by hand: jump and advance move the machine's elapsed
 * time and the scheduler's together, while tap and drag feed touches to the stage. The device
 * keeps alerts, passwords and opened addresses in memory, for the caller to read or answer.
 * Passwords, files and elapsed time belong to HeadlessMachine, which must outlive the device and
 * host that refer to it.
 */
#include "headless/headlessHost.hpp"

#include "engine/display/stage.hpp"

#include <cmath>
#include <limits>

namespace {

// Runs while the Device base is being built, so it takes the machine as a parameter; the member
// reference is not bound yet.
Directories directoriesOn(const HeadlessMachine& machine)
{
    const Directories directories{filelib::installFolder() / "resources", machine.folder.path() / "documents",
                                  machine.folder.path() / "temporary"};
    std::filesystem::create_directories(directories.documents);
    std::filesystem::create_directories(directories.temporary);
    return directories;
}

} // namespace

HeadlessDevice::HeadlessDevice(Settings settings, HeadlessMachine& machine)
    : Device(std::move(settings), directoriesOn(machine), {"Headless", "Linux", "1", "headless-device", "ru"}),
      machine(machine)
{
    // Emptying the machine's list keeps a second start from finding the same files again.
    spoiltAtStart = std::exchange(machine.spoiltFiles, {});
}

void HeadlessDevice::showAlert(Owner owner, NativeAlert shown)
{
    alertOwner = std::move(owner);
    alert = std::move(shown);
    alertHold = std::make_unique<Lifetime>();
    stage().holdBack(*alertHold, [this] {
        if (const int button = alert ? alert->backButton() : 0; button > 0)
            answerAlert(alert->buttons.at(static_cast<std::size_t>(button - 1)));
    });
}

bool HeadlessDevice::answerAlert(std::string_view label)
{
    if (!alert)
        return false;
    const auto button = std::ranges::find(alert->buttons, label);
    if (button == alert->buttons.end())
        return false;
    // Positions count from one, as backButton's do: with buttons Yes and No, the label No gives 2.
    const auto position = static_cast<int>(button - alert->buttons.begin()) + 1;
    // The task takes a copy of the callback, because the alert that holds it is destroyed on the
    // next line.
    scheduler().after(alertOwner, 0, [onButton = alert->onButton, position] { tryCall(onButton, position); });
    alert.reset();
    alertHold.reset();
    return true;
}

bool HeadlessDevice::openUrl(std::string_view url)
{
    if (isWebAddress(url))
        openedUrls.emplace_back(url);
    return isWebAddress(url);
}

bool HeadlessDevice::storePassword(std::string_view account, std::string_view password)
{
    if (hasCredentialStore)
        machine.passwords[std::string(account)] = password;
    return hasCredentialStore;
}

std::optional<std::string> HeadlessDevice::findPassword(std::string_view account) const
{
    const auto found = machine.passwords.find(account);
    return found == machine.passwords.end() ? std::nullopt : std::optional(found->second);
}

void SilentAudio::playSound(std::string_view path, int channel)
{
    // A missing sound is reported on its first play only, yet it still keeps its channel busy.
    if (played.emplace(path).second && !resources().exists(path))
        reportFailure("Failed to find sound '" + std::string(path) + "'");
    busyUntil.at(channel) = scheduler().now() + 1000;
}

void SilentAudio::playMusic(std::string_view path, bool)
{
    playSound(path, musicChannel);
    // Replaces the one second that playSound has just set, so music counts as playing until its
    // channel is stopped or reused.
    busyUntil[musicChannel] = std::numeric_limits<double>::infinity();
}

Settings developmentSettings()
{
    return Settings::load(filelib::installFolder() / "settings/development.json");
}

HeadlessHost::HeadlessHost(Settings settings, HeadlessMachine& machine, std::uint64_t randomSeed)
    : machine(machine), device(std::move(settings), machine), engine(device.directories.resources, randomSeed)
{
    diagnostics().failed.connect(device, [this](std::string_view what) { failures.emplace_back(what); });
}

void HeadlessHost::jump(double millis)
{
    machine.elapsedMillis += millis;
    engine.runFrame(scheduler().now() + millis);
}

void HeadlessHost::advance(double millis)
{
    const double end = scheduler().now() + millis;
    // At 60 frames a second, 40 ms makes two full jumps and a last frame of about 6.7 ms, which
    // lands exactly on the end. Even advance(0) runs one frame.
    while (end - scheduler().now() > frameMillis)
        jump(frameMillis);
    machine.elapsedMillis += end - scheduler().now();
    engine.runFrame(end);
}

void HeadlessHost::tap(Point at)
{
    stage().touchDown(at);
    stage().touchUp(at);
}

void HeadlessHost::drag(Point from, Point to, Millis time)
{
    // A time shorter than one frame still gives one step, so the finger always moves before it
    // lifts. The last step's fraction is 1, which puts it on the target.
    const int steps = std::max(1, static_cast<int>(time / frameMillis));
    stage().touchDown(from);
    for (int step = 1; step <= steps; ++step) {
        jump(frameMillis);
        stage().touchMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    stage().touchUp(to);
}
