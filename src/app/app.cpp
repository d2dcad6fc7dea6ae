/*
 * Starts the client's services and hands over to the launch screen. `launch` may first send the
 * player through the boot splash; `start` then builds all services at once, registers the
 * features, connects the few signals that join services, and calls launchGame last. If a service
 * throws, nothing after it runs and the device is asked to exit.
 */
#include "app/app.hpp"

#include "app/bootSplash.hpp"
#include "app/features.hpp"
#include "app/launch.hpp"
#include "app/screenDialogs.hpp"
#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "engine/engine.hpp"
#include "engine/platform/desktopBridge.hpp"
#include "engine/platform/device.hpp"
#include "gamelib/debug/systemInfo.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/figures/sheets.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/guide/guideScript.hpp"
#include "gamelib/guide/tipPlacement.hpp"
#include "gamelib/navigation/features.hpp"
#include "model/userModel.hpp"
#include "net/gDebug.hpp"
#include "net/gFileCache.hpp"
#include "net/gNet.hpp"
#include "net/logServerUtil.hpp"
#include "sdks/sdk.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

/// A service may use, while it starts and ends, those that stand before it.
struct App::Services {
    ui::Layers layers;
    Music music;

    DesktopBridge bridge;
    StorageData storageData;
    RuntimeData runtimeData;
    ClientData clientData;
    ServerData serverData;
    UserModel userModel;

    ScreenDialogs dialogs;
    Debug debug;
    Net net;
    LogServerUtil logServerUtil;
    DownloadMod downloadMod;
    FileCache fileCache;
    Sdk sdk;

    SheetCatalogue sheets;
    BackLevels backLevels;
    Scenes scenes;
    Guide guide;
    Hint hint;
    EventRegistry eventRegistry;
    Features features;
};

// Defined here and not in the header, because std::unique_ptr needs the whole of `Services` to
// destroy it.
App::App() = default;

App::~App()
{
    // The body runs before the members are destroyed, so the services still exist during this
    // call.
    Engine::clear();
}

void App::launch(Callback<Features&> onStarted)
{
    // With the hot update on, `start` runs in a later frame, so `isStarted` is still false when
    // `launch` returns, and the App must live until then.
    if (settings().isOpenHotUpdate)
        bootBehindSplash([this, onStarted = std::move(onStarted)] { start(onStarted); });
    else
        start(onStarted);
}

void App::start(const Callback<Features&>& onStarted)
{
    // `services` is assigned only after the whole struct has been built, so it stays null when a
    // constructor throws.
    reportingFailure([this] { services = std::make_unique<Services>(); });
    hasFailed = !services;
    if (hasFailed)
        return device().requestExit();
    // The channel is read when the login signal comes, not now.
    userModel().loginMapped.connect(gFileCache(),
                                    [](const Value&) { gFileCache().followTables(runtimeData().channelID); });
    registerFeatures(services->features);
    gGuide().setScript(loadGuideScript());
    services->layers.peopleShown = guide::peopleOnScreen;
    device().resumed.connect(services->net, initServerTime);
    if (settings().device == DeviceKind::simulator)
        createSystemInfo(services->layers.toasts);
    // The features are registered by now and the launch screen is not yet up, which is the moment
    // the host was promised.
    tryCall(onStarted, services->features);
    tellSpoiltFiles();
    launchGame(services->features);
}

void App::tellSpoiltFiles()
{
    // Found before the log was open, so they are written now, with the log's own settings.
    std::vector<std::string> lines;
    // An empty `keptAs` means that the file could not be moved aside. The log gets full paths,
    // while the player sees the bare file name wherever a copy was kept.
    for (const SpoiltFile& spoilt : device().spoiltAtStart) {
        debugPrint(spoilt.keptAs
                       ? fmt::format("File error: {} could not be read and is kept as {}", spoilt.file.string(),
                                     spoilt.keptAs->string())
                       : fmt::format("File error: {} could not be read, nor moved aside", spoilt.file.string()));
        lines.push_back(spoilt.keptAs ? fmt::format("Файл {} повреждён. Он сохранён как\n{}\nи заменён новым.",
                                                    spoilt.file.filename().string(), spoilt.keptAs->string())
                                      : fmt::format("Файл {} повреждён и заменён новым.", spoilt.file.string()));
    }
    // One alert holds the lines of all the files, so the player has a single button to press.
    if (!lines.empty())
        device().showAlert(&services->dialogs, {.title = "Файл повреждён",
                                                .message = fmt::format("{}", fmt::join(lines, "\n")),
                                                .buttons = {"Продолжить"}});
}
