// vermilion: the client, in a window.
#include "app/app.hpp"
#include "engine/engine.hpp"
#include "engine/platform/curlHttp.hpp"
#include "engine/platform/desktopDevice.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/platform/mainLoop.hpp"
#include "engine/platform/sdlAudio.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

namespace {

/// Without a folder to keep its files in, the game says so in its window and ends when the player has read it.
void tellWhyItCannotStart(DesktopDevice& desktop, GlWindow& window, Engine& engine)
{
    desktop.showAlert(desktop, {.title = "Не удалось сохранить данные",
                                .message = "На диске нет места, или папка игры закрыта для записи. Освободите место "
                                           "и запустите игру снова.",
                                .buttons = {"Выйти"},
                                .onButton = [&desktop](int) { desktop.requestExit(); }});
    runMainLoop(window, engine, desktop);
    throw std::runtime_error("cannot write to " + desktop.unwritableFolder->string());
}

void play(const Path& settingsFile, const Path& resourceFolder, const std::optional<Path>& dataFolder)
{
    DesktopDevice desktop(Settings::load(settingsFile), resourceFolder, dataFolder);
    GlWindow window(GlWindow::Kind::visible);
    Engine engine(desktop.directories.resources, std::random_device()());
    diagnostics().failed.connect(desktop, [](std::string_view what) { fmt::print(stderr, "vermilion: {}\n", what); });
    SdlAudio sound;
    CurlHttp network;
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
    std::string resourceFolder = filelib::installFolder() / "resources";
    std::optional<std::string> dataFolder;

    CLI::App commandLine("Vermilion. The mouse is the finger, the wheel scrolls lists, and Esc is Back.");
    commandLine.add_option("--settings", settingsFile, "The settings, a JSON file")->required();
    commandLine.add_option("--resources", resourceFolder, "The pictures, sounds and content")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--data-dir", dataFolder, "Where to keep files, in place of the XDG folders");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        play(settingsFile, resourceFolder, dataFolder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vermilion: {}\n", error.what());
        return 1;
    }
}
