// A frame of a horse race run: the track scrolling, a stone rolling in, the horse galloping and an item at work.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

constexpr double day = 86400 * 1000.0;

/// The practice run of a veteran who has joined a squad at random, on the first day of the contest.
struct RaceUnderWay {
    RaceUnderWay()
    {
        game.server().prepare("veteran");
        game.machine.elapsedMillis += day;
        game.launch();
        game.logIn();
        for (const char* name : {"horseRace", "randomJoin", "joinedNotice", "main"})
            game.tap(drive::Target{.isName = true, .words = name});
        for (int page = 0; page < 4; ++page)
            game.tap(drive::Target{.isName = true, .words = "pictureGuide"});
        game.tap(drive::Target{.isName = true, .words = "practise"});
        // Past the countdown and into the stones.
        game.advance(5000);
        game.tap(drive::Target{.isName = true, .words = "item4"});
        glEnable(GL_RASTERIZER_DISCARD);
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        bench::drawUntilReady(game);
    }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
};

void raceFrame(benchmark::State& state)
{
    RaceUnderWay race;
    if (!race.game.sees(drive::Target{.isName = true, .words = "swipe"}))
        return state.SkipWithError("the run did not begin");
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state)
        frames.frame(race.game);
    frames.report(state, "raceFrame");
}

} // namespace

// Twenty seconds of the run, which has sixty.
BENCHMARK(raceFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);
