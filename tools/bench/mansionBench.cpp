// The mansion of a veteran, with all nine residents: one frame of it, and building it from its entry answer.
#include "bench/allocations.hpp"
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void drawStage()
{
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
}

/// The rasteriser is switched off, so the times are those of the client and of the driver's vertex stage.
struct VeteransMansion {
    VeteransMansion()
    {
        for (const char* name : {"isOpenQinJia", "isOpenHuanYiFang", "isOpenBattleField", "isOpenCountry"})
            game.server().control("switch", {name});
        game.server().prepare("veteran");
        game.launch();
        game.logIn();
        game.server().control("edict", {"Ли Юань", "86400"});
        game.launch();
        game.logIn();
        // Long enough for the petals to fill the air.
        game.advance(8000);
        glEnable(GL_RASTERIZER_DISCARD);
        drawStage();
        // The frames that then ready the roster's pictures are timed with the roster.
        while (renderer().picturesAhead() > 0)
            drawStage();
    }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
};

void mansionFrame(benchmark::State& state)
{
    VeteransMansion mansion;
    double allocatingFrames = 0;
    bench::FrameRun frames;
    frames.notes.reserve(static_cast<std::size_t>(state.max_iterations));
    for ([[maybe_unused]] const auto pass : state) {
        const auto before = allocationsSoFar();
        const bench::FrameNote note = bench::notedFrame(mansion.game, static_cast<int>(frames.notes.size()));
        allocatingFrames += allocationsSoFar() > before ? 1 : 0;
        frames.count(note);
    }
    frames.report(state, "mansionFrame");
    // Only a frame in which something happens, such as a poll of the chat, should be among them.
    state.counters["allocatingFrames"] = allocatingFrames;
    // Tells a frame that shows more, such as the residents' bubbles, from one that draws the same more slowly.
    state.counters["quads"] = renderer().stats().quads;
}

/// From the moment the server has its answer ready until the first frame of the new mansion has been drawn.
void mansionBuild(benchmark::State& state)
{
    VeteransMansion mansion;
    for ([[maybe_unused]] const auto pass : state) {
        std::optional<Clock::time_point> answered;
        mansion.game.intercept("030100", {.editAnswer = [&](Value&) { answered = Clock::now(); }});
        const Handle<View> left = scenes().currentView();
        gFunc::gotoScene(homeSceneName);
        while (left)
            mansion.game.host().jump(frameMillis);
        drawStage();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - answered.value()).count());
    }
}

} // namespace

BENCHMARK(mansionFrame)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(mansionBuild)->Unit(benchmark::kMillisecond)->Iterations(100)->UseManualTime();
