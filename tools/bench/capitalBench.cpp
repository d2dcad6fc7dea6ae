// The capital: its map scrolled through 130 rows of buildings and walking figures, and a frame of a dispatch's replay.
#include "bench/frames.hpp"
#include "engine/platform/glWindow.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int rowsScrolled = 130;
/// A map row at the overview's scale.
constexpr float rowUnits = 75;
constexpr float unitsAFrame = 80;

struct Capital {
    Capital()
    {
        game.server().prepare("veteran");
        game.launch();
        game.logIn();
        gFunc::gotoScene("home.battlefieldView");
        game.settle();
    }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
};

/// The longest frame while the overview scrolls down 130 rows, loading, extending and rebuilding its window on the
/// way, after the screen's first frame; the window is found anew each frame, since a rebuild replaces it. The
/// rasteriser is switched off.
void capitalMapScroll(benchmark::State& state)
{
    for ([[maybe_unused]] const auto pass : state) {
        Capital capital;
        glEnable(GL_RASTERIZER_DISCARD);
        // The screen's first frame decodes its pictures; it is timed apart from the scroll.
        const double first = bench::timedFrame(capital.game);
        bench::drawUntilReady(capital.game);
        std::vector<double> frames;
        double longest = 0;
        float scrolled = 0;
        while (scrolled < rowsScrolled * rowUnits) {
            const auto map = scenes().currentView()->find("level/map").as<ScrollView>();
            const auto begun = Clock::now();
            const Point before = map->contentPosition();
            // By the wheel, as a player scrolls: only the player's scrolling loads the map.
            map->scrollByWheel(unitsAFrame);
            bench::timedFrame(capital.game);
            scrolled += std::max(
                before.y - scenes().currentView()->find("level/map").as<ScrollView>()->contentPosition().y, 0.f);
            frames.push_back(std::chrono::duration<double>(Clock::now() - begun).count());
            longest = std::max(longest, frames.back());
            // A load on the way has its answer a few frames later.
            const auto shown = scenes().currentView()->find("level/map").as<ScrollView>();
            if (shown->distanceToEnd() <= 0)
                capital.game.advance(frameMillis * 3);
        }
        state.SetIterationTime(longest);
        std::ranges::sort(frames);
        state.counters["medianFrameMs"] = frames[frames.size() / 2] * 1000;
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["firstFrameMs"] = first * 1000;
    }
}

/// A frame of the replay of a dispatch against a held point of the culture institute, once its first blow is under
/// way; the rasteriser is switched off.
void capitalReplayFrame(benchmark::State& state)
{
    Capital capital;
    drive::Playthrough& game = capital.game;
    glEnable(GL_RASTERIZER_DISCARD);
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    // Before the dispatch, so that its replay has its frames to come.
    bench::drawUntilReady(game);
    game.tap({.isName = true, .words = "enter1"});
    game.settle();
    for (const char* control : {"b2_2", "plunder", "send", "confirm"}) {
        game.tap({.isName = true, .words = control});
        game.settle();
    }
    game.tap({.words = "Подтвердить"});
    game.settle();
    game.advance(1500);
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        frames.frame(game);
        state.SetIterationTime(frames.notes.back().clockSeconds());
    }
    frames.report(state, "capital/replayFrame");
}

} // namespace

BENCHMARK(capitalMapScroll)->Name("capital/mapScroll")->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(capitalReplayFrame)
    ->Name("capital/replayFrame")
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
