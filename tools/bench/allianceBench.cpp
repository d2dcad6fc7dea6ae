// The veteran's alliance: a frame of its main screen, and the frames of a scroll through 200 ranked alliances.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/map/alliance/allianceView.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int rankedAlliances = 200;

/// The rasteriser is switched off, so the times are those of the client and of the driver's vertex stage.
struct VeteransAlliance {
    VeteransAlliance()
    {
        game.server().prepare("veteran");
        game.launch();
        game.logIn();
        gFunc::gotoScene(alliance::sceneName);
        game.settle();
        glEnable(GL_RASTERIZER_DISCARD);
        frame();
        bench::drawUntilReady(game);
    }

    double frame() { return bench::timedFrame(game); }

    alliance::AllianceView& view() const { return *scenes().currentView().as<alliance::AllianceView>(); }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
};

void allianceFrame(benchmark::State& state)
{
    VeteransAlliance alliance;
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state)
        frames.frame(alliance.game);
    frames.report(state, "allianceFrame");
}

/// The server's ranking is copied until it has 200 rows; the list is opened, then scrolled to its end.
void allianceRankScroll(benchmark::State& state)
{
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        VeteransAlliance alliance;
        alliance.game.intercept("180800", {.editAnswer = [](Value& answer) {
                                    Value rows = Value::list();
                                    const auto& served = answer["alliance"].items();
                                    for (int row = 0; row < rankedAlliances; ++row)
                                        rows.push(served[static_cast<std::size_t>(row) % served.size()]);
                                    answer.set("alliance", std::move(rows));
                                }});
        alliance.view().allianceRank({.gParent = alliance.view().content});
        alliance.game.settle();
        // The opening's own frame, which reads the window's pictures, is not the scroll's.
        alliance.frame();
        bench::drawUntilReady(alliance.game);
        const auto list = alliance.view().find("ranks/list").as<gUI::RowView>()->view;
        state.SetIterationTime(bench::longestScrollFrame(alliance.game, list, frames));
    }
    frames.report(state, "allianceRankScroll");
}

} // namespace

BENCHMARK(allianceFrame)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(allianceRankScroll)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
