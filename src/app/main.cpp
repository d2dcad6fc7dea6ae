// vermilion: the client, in a window.
#include "app/app.hpp"
#include "engine/engine.hpp"
#include "engine/platform/curlHttp.hpp"
#include "engine/platform/desktopDevice.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/platform/mainLoop.hpp"
#include "engine/platform/sdlAudio.hpp"
#include "util/folderLock.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

namespace {

/// Without a folder to keep its files in, the game says so in its window and ends when the player has read it.
void tellWhyItCannotStart(DesktopDevice& desktop, GlWindow& window, Engine& engine)
{
    // The alert is only queued up for the loop below, which is what lets the player see it and
    // press the button. Pressing it asks the desktop to exit, and that ends the loop.
    desktop.showAlert(desktop, {.title = "Не удалось сохранить данные",
                                .message = "На диске нет места, или папка игры закрыта для записи. Освободите место "
                                           "и запустите игру снова.",
                                .buttons = {"Выйти"},
                                .onButton = [&desktop](int) { desktop.requestExit(); }});
    runMainLoop(window, engine, desktop);
    // Thrown once the loop has ended, so control never returns to `play` and no `App` is built.
    // The caller must have checked that `unwritableFolder` is set, since it is dereferenced here.
    throw std::runtime_error("cannot write to " + desktop.unwritableFolder->string());
}

/// A second client on the same folder would write over the first one's files; it says so and ends, with nothing
/// written.
void tellWhyItCannotShare(DesktopDevice& desktop, GlWindow& window, Engine& engine, const Path& folder)
{
    fmt::print("vermilion: another copy of the game is running with {}\n", folder.string());
    // The loop below blocks until the player leaves, and piped output may be buffered in full.
    // Without the flush, a reader of the pipe could wait that long for the line.
    std::fflush(stdout);
    desktop.showAlert(desktop, {.title = "Игра уже запущена",
                                .message = "Она открыта в другом окне с этими же данными. Играйте там или "
                                           "закройте то окно и запустите игру снова.",
                                .buttons = {"Выйти"},
                                .onButton = [&desktop](int) { desktop.requestExit(); }});
    runMainLoop(window, engine, desktop);
    throw std::runtime_error("another copy of the game uses " + folder.string());
}

// Returns normally only after a full run; each failure leaves as an exception, which `main` turns
// into exit status 1. Locals go in reverse order, so the app ends before the engine and window,
// and the lock is released after all of them.
void play(const Path& settingsFile, const Path& resourceFolder, const std::optional<Path>& dataFolder)
{
    Settings settings = Settings::load(settingsFile);
    // Taken before anything is written there, and held to the end.
    const Path folder = DesktopDevice::dataFolderOf(dataFolder);
    const FolderLock lock(folder);
    // The last argument is false when another copy holds the folder. `settings` is moved from here
    // and must not be read afterwards.
    DesktopDevice desktop(std::move(settings), resourceFolder, dataFolder, !lock.isElsewhere());
    GlWindow window(GlWindow::Kind::visible);
    Engine engine(desktop.directories.resources, std::random_device()());
    // Connected before the sound, the network and the app are built, so that a failure reported
    // while they start is printed too.
    diagnostics().failed.connect(desktop, [](std::string_view what) { fmt::print(stderr, "vermilion: {}\n", what); });
    SdlAudio sound;
    CurlHttp network;
    // Asked before the folder's writability, so a second copy gets the message about sharing even
    // if both conditions hold.
    if (lock.isElsewhere())
        tellWhyItCannotShare(desktop, window, engine, folder);
    if (desktop.unwritableFolder)
        tellWhyItCannotStart(desktop, window, engine);
    App app;
    app.launch();
    runMainLoop(window, engine, desktop);
    if (app.hasFailedToStart())
        throw std::runtime_error("the game could not start");
}

} // namespace

int main(int argc, char** argv)
{
    std::string settingsFile;
    // A default that parsing leaves alone when the option is absent. The directory check below
    // applies only to a value given on the command line.
    std::string resourceFolder = filelib::installFolder() / "resources";
    std::optional<std::string> dataFolder;

    CLI::App commandLine("Vermilion. The mouse is the finger, the wheel scrolls lists, and Esc is Back.");
    commandLine.add_option("--settings", settingsFile, "The settings, a JSON file")->required();
    commandLine.add_option("--resources", resourceFolder, "The pictures, sounds and content")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--data-dir", dataFolder, "Where to keep files, in place of the XDG folders");
    // The macro returns from `main` by itself on a bad command line, and also after printing the
    // help, so `play` is not reached then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        play(settingsFile, resourceFolder, dataFolder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vermilion: {}\n", error.what());
        return 1;
    }
}
