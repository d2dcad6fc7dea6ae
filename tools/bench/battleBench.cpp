// A frame of the largest soldier battle, 48 figures a side, over its backdrop.
#include "engine/platform/glWindow.hpp"
#include "gamelib/battle/soldierBattle.hpp"
#include "gamelib/figures/sheets.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "headless/headlessHost.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

/// A second and a half: the march and the thick of the fight, before the fallen have faded.
constexpr int framesOfABattle = 90;

void soldierBattle(benchmark::State& state)
{
    const GlWindow window(GlWindow::Kind::offscreen);
    HeadlessMachine machine;
    HeadlessHost host(developmentSettings(), machine);
    const Music music;
    const ui::Layers layers;
    const BackLevels backLevels;
    const SheetCatalogue catalogue;
    newImage(layers.scenes, "assets/image/battle/field/1.jpg", stageCenter.x, stageCenter.y);

    Handle<battle::SoldierBattle> field;
    const auto startBattle = [&] {
        field.remove();
        field = battle::createSoldierBattle(
            {.parent = layers.scenes, .figures = battle::getRoleFigure({250'000'000, 250'000'000})});
        field->showAnimations(true, {});
    };

    // The quads are built and handed over in full, but a software rasteriser's filling of them is not our time.
    glEnable(GL_RASTERIZER_DISCARD);
    int frame = 0;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] const auto pass : state) {
        if (frame++ % framesOfABattle == 0)
            startBattle();
        host.jump(frameMillis);
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        mostDrawCalls = std::max(mostDrawCalls, renderer().stats().drawCalls);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = mostDrawCalls;
    state.counters["quads"] = renderer().stats().quads;
    if (!host.failures.empty())
        state.SkipWithError(host.failures.front().c_str());
    field.remove();
}

} // namespace

BENCHMARK(soldierBattle)->Name("battle/96figures")->Iterations(20 * framesOfABattle)->Unit(benchmark::kMillisecond);
