// The roster with all 79 servants: opening it, and the frames of a scroll from its first row to its last.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/lists/tableView.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "model/userModel.hpp"
#include "scene/home/servants/api.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int servantCount = 79;

/// The rasteriser is switched off, so the times are the client's own: building, reading pictures and uploading them.
struct FullHousehold {
    FullHousehold()
    {
        bench::enterWithServants(game, servantCount);
        glEnable(GL_RASTERIZER_DISCARD);
        frame();
        // The mansion's next frames ready what the roster shows first, long before a player could tap its button.
        while (renderer().picturesAhead() > 0)
            preparingSeconds = std::max(preparingSeconds, frame());
    }

    /// Gives the seconds that it took.
    double frame() { return bench::timedFrame(game); }

    /// From the tap to the roster's first frame, with the entry request; gives the longest of those frames.
    double openRoster()
    {
        const double cpuBefore = bench::threadSeconds();
        const auto begun = Clock::now();
        gFunc::gotoScene(servants::sceneName);
        double longest = std::chrono::duration<double>(Clock::now() - begun).count();
        do {
            longest = std::max(longest, frame());
            decodedOnOpening += renderer().stats().picturesDecoded;
        } while (scenes().currentName() != servants::sceneName);
        openingCpuSeconds = bench::threadSeconds() - cpuBefore;
        return longest;
    }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
    /// The longest of the mansion's frames that ready the roster's pictures.
    double preparingSeconds = 0;
    /// Files decoded in the frames that open the roster.
    int decodedOnOpening = 0;
    /// This thread's processor time from the tap to the roster's first frame.
    double openingCpuSeconds = 0;
};

/// Each pass is a new client's first visit from the mansion, whose frames have readied the roster's pictures.
void rosterOpen(benchmark::State& state)
{
    double cpuMs = 0;
    for ([[maybe_unused]] const auto pass : state) {
        FullHousehold household;
        state.SetIterationTime(household.openRoster());
        state.counters["servants"] = static_cast<double>(userModel().servants.size());
        state.counters["preparingMs"] = 1000 * household.preparingSeconds;
        state.counters["decoded"] = household.decodedOnOpening;
        cpuMs += 1000 * household.openingCpuSeconds;
    }
    state.counters["cpuMs"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

/// The longest frame of a first scroll to the end, at the speed of a hard flick.
void rosterScroll(benchmark::State& state)
{
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        FullHousehold household;
        household.openRoster();
        const auto list = scenes().currentView()->find("roster/list").as<TableView>();
        state.SetIterationTime(bench::longestScrollFrame(household.game, list, frames));
    }
    frames.report(state, "rosterScroll");
}

} // namespace

BENCHMARK(rosterOpen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(rosterScroll)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
