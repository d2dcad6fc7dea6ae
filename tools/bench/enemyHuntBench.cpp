// The enemy hunt's fight panel on its main boss: the frame of the panel open, with the boss, its health, the servant
// who strikes next and the damage ranking.
#include "bench/frames.hpp"
#include "engine/platform/glWindow.hpp"
#include "gamelib/enemyHunt/foundEnemy.hpp"
#include "gamelib/enemyHunt/huntView.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

void huntBossFightFrame(benchmark::State& state)
{
    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
    bench::openAsVeteran(game, enemyHunt::localHunt.scene);
    auto& view = *scenes().currentView().as<enemyHunt::HuntView>();
    auto& model = view.hunt();
    // The player meets the boss and a rival has struck it, so that the ranking has rows.
    game.server().control("huntMeet", {"1"});
    const eventPanels::Encounter boss{.npcID = enemyHunts::bossID, .index = 1};
    model.reqJoinFight(boss, [] {});
    game.settle();
    game.server().control("huntRival", {"1", "1000000"});
    model.reqJoinFight(boss, [] {});
    game.settle();
    enemyHunt::openHuntFight(model, &view, boss, {});
    game.settle();
    bench::timedFrame(game);
    glEnable(GL_RASTERIZER_DISCARD);
    bench::drawUntilReady(game);
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        frames.frame(game);
        state.SetIterationTime(frames.notes.back().clockSeconds());
    }
    frames.report(state, "huntBossFightFrame");
}

} // namespace

BENCHMARK(huntBossFightFrame)->Unit(benchmark::kMillisecond)->Iterations(200)->UseManualTime();
