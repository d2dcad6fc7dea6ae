// The game as a whole: the time from launch to the mansion, and the memory that changes of screen leave behind.
#include "drive/playthrough.hpp"
#include "engine/platform/glWindow.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "util/memoryUse.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

void drawStage()
{
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    glFinish();
}

/// A first launch, so every table is downloaded. The screens' own waits pass on the virtual clock; each is drawn once.
void launchToMansion(benchmark::State& state)
{
    std::optional<drive::Playthrough> game;
    std::optional<GlWindow> window;
    for ([[maybe_unused]] const auto pass : state) {
        state.PauseTiming();
        // The last launch's client goes outside the time: its end waits for the threads still decoding the sheets
        // that it keeps, which a player's launch goes on from.
        game.reset();
        window.reset();
        game.emplace(std::string{}, drive::FigureNotes::skipped);
        game->server().prepare("veteran");
        state.ResumeTiming();

        window.emplace(GlWindow::Kind::offscreen);
        game->launch();
        drawStage();
        scenes().shown.connect(device(), [](const std::string&) { drawStage(); });
        game->logIn();
    }
}

void screenChanges(benchmark::State& state)
{
    const GlWindow window(GlWindow::Kind::offscreen);
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
    game.server().prepare("veteran");
    game.launch();
    game.logIn();
    std::vector<std::string> screens = game.gameScreens;
    std::erase_if(screens, [](const std::string& name) { return name.starts_with("default."); });

    int changes = 0;
    const auto megabytes = [](std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
    // Every second change returns to the mansion, so both readings are taken there. The textures, which a software
    // driver keeps in the heap, are counted apart.
    const auto readAfter = [&](int total) {
        for (; changes < total; ++changes) {
            gFunc::gotoScene(changes % 2 == 0 ? screens[changes / 2 % screens.size()] : homeSceneName);
            game.settle();
            drawStage();
        }
        game.server().forgetLog();
        state.counters[fmt::format("megabytesAfter{}", total)] = megabytes(heapBytesInUse());
        state.counters[fmt::format("textureMegabytesAfter{}", total)] = megabytes(renderer().stats().textureBytes);
    };
    for ([[maybe_unused]] const auto pass : state) {
        readAfter(100);
        readAfter(500);
    }
    state.counters["screens"] = static_cast<double>(screens.size());
}

} // namespace

BENCHMARK(launchToMansion)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(screenChanges)->Unit(benchmark::kSecond)->Iterations(1);
