// The veteran's bag and the shop: the frames of a first scroll of each list from its first row to its last, at the
// speed of a hard flick, once the hub and the screen have readied what they first show.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/rowView.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

/// A screen that has not shown after this many frames went elsewhere.
constexpr int framesToShow = 600;

struct Shelf {
    std::string_view screen;
    /// Of the row view that holds the list.
    std::string_view list;
};

constexpr Shelf bag{"home.propsView", "grid"};
constexpr Shelf shop{"home.shopView", "list"};

/// The rasteriser is switched off, so the times are the client's own: building, reading pictures and uploading them.
Handle<ScrollView> openShelf(drive::Playthrough& game, const Shelf& shelf)
{
    game.server().prepare("veteran");
    game.launch();
    game.logIn();
    game.settle();
    glEnable(GL_RASTERIZER_DISCARD);
    bench::drawUntilReady(game);
    gFunc::gotoScene(shelf.screen);
    for (int frame = 0; frame < framesToShow && scenes().currentName() != shelf.screen; ++frame)
        bench::timedFrame(game);
    game.settle();
    bench::drawUntilReady(game);
    const auto holder = scenes().currentView()->find(std::string(shelf.list)).as<gUI::RowView>();
    return holder ? holder->view : nullptr;
}

void scrollShelf(benchmark::State& state, const Shelf& shelf, std::string_view run)
{
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        const GlWindow window(GlWindow::Kind::offscreen);
        drive::Playthrough game{{}, drive::FigureNotes::skipped};
        const auto list = openShelf(game, shelf);
        if (!list) {
            state.SkipWithError("the list is not there");
            return;
        }
        state.counters["windows"] = list->contentSize().height / list->viewSize().height;
        state.SetIterationTime(bench::longestScrollFrame(game, list, frames));
    }
    frames.report(state, run);
}

/// The longest frame of a scroll through the veteran's items.
void bagScroll(benchmark::State& state)
{
    scrollShelf(state, bag, "bagScroll");
}

/// The longest frame of a scroll through the shop's single offers.
void shopScroll(benchmark::State& state)
{
    scrollShelf(state, shop, "shopScroll");
}

} // namespace

BENCHMARK(bagScroll)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(shopScroll)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
