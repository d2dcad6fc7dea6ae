// A frame of a universal event's rain: a hundred copies of a lantern falling on the target.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

/// From nine in the morning, when the game begins, to the festival's opening hour.
constexpr double toOpening = 3600 * 1000.0;
constexpr double download = 3000;

drive::Target named(const char* name)
{
    return drive::Target{.isName = true, .words = name};
}

/// The veteran before the festival's target, with its pack fetched.
struct FestivalTarget {
    FestivalTarget()
    {
        game.server().prepare("veteran");
        game.machine.elapsedMillis += toOpening;
        game.launch();
        game.logIn();
        game.tap(named("universal7"));
        game.advance(download);
        game.tap(named("universal7"));
        game.tap(named("enter"));
        glEnable(GL_RASTERIZER_DISCARD);
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        bench::drawUntilReady(game);
    }

    /// Throws another lantern once the last rain has ended and its result has been closed.
    void throwAgain()
    {
        if (game.sees(named("useResult")))
            game.tap(named("useResult"));
        game.tap(named("use"));
    }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
};

void rainFrame(benchmark::State& state)
{
    FestivalTarget festival;
    if (!festival.game.sees(named("use")))
        return state.SkipWithError("the target did not open");
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        if (!festival.game.sees(named("useEffect"))) {
            state.PauseTiming();
            festival.throwAgain();
            state.ResumeTiming();
        }
        frames.frame(festival.game);
    }
    frames.report(state, "rainFrame");
}

} // namespace

// About forty rains, each some forty frames long.
BENCHMARK(rainFrame)->Unit(benchmark::kMillisecond)->Iterations(1600);
