// The tribunal's duel: ten thousand of them fought as the server fights them, and a frame of the replay of one.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "rules/servantDuel.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int duelsPerPass = 10'000;

/// Fighters of the veteran's strength against a rival of his; a few blows each way, some of them critical.
void tenThousandDuels(benchmark::State& state)
{
    const DuelFighter mine{.servantID = 1,
                           .lv = 93,
                           .health = 53'222,
                           .maxHP = 53'222,
                           .totalBookAttr = 60,
                           .critRatio = 14.5,
                           .critAdd = 50};
    const DuelFighter rival{.servantID = 2,
                            .lv = 41,
                            .health = 16'380,
                            .maxHP = 16'380,
                            .totalBookAttr = 40,
                            .critRatio = 10,
                            .critAdd = 30};
    std::int64_t blows = 0;
    for ([[maybe_unused]] const auto pass : state)
        for (std::int64_t seed = 1; seed <= duelsPerPass; ++seed) {
            const DuelOutcome outcome = fightServantDuel(mine, rival, {.fightAdd = 10, .skillAdd = 20}, seed);
            blows += std::ssize(outcome.blows);
            benchmark::DoNotOptimize(outcome.hpOne);
        }
    state.counters["blowsPerDuel"] =
        static_cast<double>(blows) / static_cast<double>(state.iterations()) / duelsPerPass;
}

void drawStage()
{
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
}

/// The replay of the veteran's first duel, once its first blow is under way; the rasteriser is switched off.
void replayFrame(benchmark::State& state)
{
    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
    bench::openAsVeteran(game, "map.yamenView");
    glEnable(GL_RASTERIZER_DISCARD);
    drawStage();
    // Before the duel, so that its replay has its frames to come.
    bench::drawUntilReady(game);
    for (const char* control : {"servant", "answer1", "card1"})
        game.tap({.isName = true, .words = control});
    game.tap({.words = "Подтвердить"});
    game.advance(1500);
    drawStage();
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state)
        frames.frame(game);
    frames.report(state, "duel/replayFrame");
}

} // namespace

BENCHMARK(tenThousandDuels)->Name("duel/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(replayFrame)->Name("duel/replayFrame")->Iterations(600)->Unit(benchmark::kMillisecond);
