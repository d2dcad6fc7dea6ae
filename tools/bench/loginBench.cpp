// The frames that follow the login: the mansion's, while the sheets that the login keeps, the city's layers and the
// landmarks' panorama are decoded apart and uploaded to the card.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

/// The frames after the login's first at the mansion, until nothing decoded apart or readied ahead is left to upload;
/// the first, which decodes and lays out what the mansion shows, is an opening and counted apart (`firstFrameMs`, the
/// longest of the runs). The screens before it are drawn once each as they show, as a player's would be, so that the
/// renderer is there when the login keeps its sheets. A return from the background keeps every texture and uploads
/// nothing again. The rasteriser is switched off, as in the other frame benchmarks: a software rasteriser's filling of
/// a frame is not the client's time, and here the next frame's first upload into the atlas waited for all of it.
void loginFrames(benchmark::State& state)
{
    bench::FrameRun frames;
    double firstFrame = 0;
    int runs = 0;
    for ([[maybe_unused]] const auto pass : state) {
        state.PauseTiming();
        std::optional<drive::Playthrough> game;
        std::optional<GlWindow> window;
        window.emplace(GlWindow::Kind::offscreen);
        glEnable(GL_RASTERIZER_DISCARD);
        game.emplace(std::string{}, drive::FigureNotes::skipped);
        game->server().prepare("veteran");
        game->launch();
        bench::timedFrame(*game);
        bool isHome = false;
        scenes().shown.connect(device(), [&](const std::string& name) {
            if (isHome)
                return;
            if (name != homeSceneName) {
                renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
                return;
            }
            isHome = true;
            firstFrame = std::max(firstFrame, bench::notedDrawing(0).clockSeconds());
        });
        state.ResumeTiming();
        game->logIn();
        constexpr double patienceSeconds = 30;
        for (const double until = bench::wallSeconds() + patienceSeconds;
             renderer().picturesAhead() > 0 && bench::wallSeconds() < until;)
            frames.frame(*game);
        ++runs;
        state.PauseTiming();
        game.reset();
        window.reset();
        state.ResumeTiming();
    }
    frames.report(state, "loginFrames");
    state.counters["firstFrameMs"] = firstFrame * 1000;
    state.counters["frames"] = static_cast<double>(frames.notes.size()) / runs;
}

} // namespace

BENCHMARK(loginFrames)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
