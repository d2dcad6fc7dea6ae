// The tomb's grid of 300 floors: the entry's frames that prepare it, the frame that opens it, and the frames of a
// scroll from its entrance to its last floor.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/lists/tableView.hpp"
#include "engine/platform/glWindow.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/tomb/tombView.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

/// The rasteriser is switched off, so the times are those of the client and of the driver's vertex stage.
struct VeteransTomb {
    VeteransTomb()
    {
        game.server().prepare("veteran");
        game.launch();
        game.logIn();
        gFunc::gotoScene(tomb::localTomb.scene);
        game.settle();
        glEnable(GL_RASTERIZER_DISCARD);
        bench::timedFrame(game);
        // The entry's next frames prepare the grid's pictures.
        while (renderer().picturesAhead() > 0)
            preparing.frame(game);
    }

    tomb::TombView& view() const { return *scenes().currentView().as<tomb::TombView>(); }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
    /// The entry's frames that prepare the grid's pictures.
    bench::FrameRun preparing;
};

/// The longest of the entry screen's frames that decode the grid's pictures and place them on the card, once the entry
/// is drawn.
void tombEntryPrepare(benchmark::State& state)
{
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        const VeteransTomb tomb;
        state.SetIterationTime(tomb.preparing.longest);
        for (const bench::FrameNote& note : tomb.preparing.notes)
            frames.count(note);
    }
    frames.report(state, "tombEntryPrepare");
}

/// From the plots' answer to the first frame of the grid, its list built around the first floor, after the entry's
/// preparation.
void tombGridOpen(benchmark::State& state)
{
    for ([[maybe_unused]] const auto pass : state) {
        VeteransTomb tomb;
        const auto begun = std::chrono::steady_clock::now();
        tomb.view().openGrid();
        const auto built = std::chrono::steady_clock::now();
        bench::timedFrame(tomb.game);
        state.counters["buildMs"] = std::chrono::duration<double, std::milli>(built - begun).count();
        state.counters["nextMs"] = 1000 * bench::timedFrame(tomb.game);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
        state.counters["floors"] = tomb.view().find("digGrid/floors").as<TableView>()->rowCount() - 1;
    }
}

/// The same once the grid has been open and closed, its pictures and glyphs already decoded.
void tombGridReopen(benchmark::State& state)
{
    for ([[maybe_unused]] const auto pass : state) {
        VeteransTomb tomb;
        tomb.view().openGrid();
        bench::timedFrame(tomb.game);
        tomb.view().find("digGrid").as<Popup>()->closeAtOnce();
        tomb.game.settle();
        bench::timedFrame(tomb.game);
        const auto begun = std::chrono::steady_clock::now();
        tomb.view().openGrid();
        bench::timedFrame(tomb.game);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    }
}

void tombGridScroll(benchmark::State& state)
{
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        VeteransTomb tomb;
        tomb.view().openGrid();
        tomb.game.settle();
        bench::timedFrame(tomb.game);
        const auto list = tomb.view().find("digGrid/floors").as<TableView>();
        state.SetIterationTime(bench::longestScrollFrame(tomb.game, list, frames));
    }
    frames.report(state, "tombGridScroll");
}

} // namespace

BENCHMARK(tombEntryPrepare)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(tombGridOpen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(tombGridReopen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(tombGridScroll)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
