// The list of states: the frames of a scroll through 100 of them, each card with its figure and bonuses.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/platform/glWindow.hpp"
#include "gamelib/hud/countryEntry.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/tabs.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int listedStates = 100;
constexpr int rankingTab = 1;

/// The server's states are copied, with ids of their own, until there are 100; the ranking is opened and scrolled to
/// its end. The rasteriser is switched off, so the times are those of the client and of the driver's vertex stage.
void stateListScroll(benchmark::State& state)
{
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        const GlWindow window{GlWindow::Kind::offscreen};
        drive::Playthrough game{{}, drive::FigureNotes::skipped};
        game.server().control("switch", {"isOpenCountry"});
        game.server().prepare("veteran");
        game.launch();
        game.logIn();
        game.intercept("250100", {.editAnswer = [](Value& answer) {
                           Value rows = Value::list();
                           const auto& served = answer["info"].at(2).items();
                           for (int row = 0; row < listedStates; ++row) {
                               Value copy = served[static_cast<std::size_t>(row) % served.size()];
                               copy.editItems()[0] = 100 + row;
                               rows.push(std::move(copy));
                           }
                           answer.slot("info").editItems()[1] = std::move(rows);
                       }});
        gFunc::gotoScene(countrySceneName, CountryEntry{});
        game.settle();
        glEnable(GL_RASTERIZER_DISCARD);
        scenes().currentView()->find("countryList/tabs").as<gUI::TabBar>()->select(rankingTab);
        game.settle();
        // The tab's own frame, which reads the cards' pictures, is not the scroll's.
        bench::timedFrame(game);
        bench::drawUntilReady(game);
        const auto list = scenes().currentView()->find("countryList/states").as<ScrollView>();
        state.SetIterationTime(bench::longestScrollFrame(game, list, frames));
    }
    frames.report(state, "stateListScroll");
}

} // namespace

BENCHMARK(stateListScroll)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
