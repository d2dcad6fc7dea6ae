// The frames of a whole client that the screen benchmarks time: one step of its clock and the drawing of its stage.
#pragma once

#include "drive/playthrough.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/fonts.hpp"
#include "gamelib/navigation/scenes.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <span>
#include <vector>

namespace bench {

/// The veteran logged in and on that screen, once all is quiet.
inline void openAsVeteran(drive::Playthrough& game, std::string_view scene)
{
    game.server().prepare("veteran");
    game.launch();
    game.logIn();
    gFunc::gotoScene(scene);
    game.settle();
}

/// The veteran logged in with every servant of the table up to `servants`, the whole household's 79 by default.
inline void enterWithServants(drive::Playthrough& game, int servants = 79)
{
    game.server().prepare("veteran");
    game.launch();
    game.logIn();
    for (int id = 1; id <= servants; ++id)
        game.server().control("grant", {"3", std::to_string(id), "17", "1"});
    game.launch();
    game.logIn();
    game.settle();
}

/// This thread's processor time, which a busy machine does not stretch as it does the clock's.
inline double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The monotonic clock's seconds, by which a profiler's samples can be sorted into frames.
inline double wallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The seconds that one frame took.
inline double timedFrame(drive::Playthrough& game)
{
    const auto begun = std::chrono::steady_clock::now();
    game.host().jump(frameMillis);
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

/// Draws frames until the pictures readied ahead and those decoded apart, such as the figure sheets that the login
/// keeps, are all on the card, as they are long before a player has tapped his way to a screen and scrolled it; the
/// frames that a benchmark then times are its screen's own. Gives up after half a minute on the clock.
inline void drawUntilReady(drive::Playthrough& game)
{
    constexpr double patienceSeconds = 30;
    for (const double until = wallSeconds() + patienceSeconds; renderer().picturesAhead() > 0 && wallSeconds() < until;)
        timedFrame(game);
}

/// One frame, in the client thread's processor time, and what it did.
struct FrameNote {
    int index = 0;
    double stepSeconds = 0, drawSeconds = 0, driverSeconds = 0;
    double wallBegun = 0, wallEnded = 0;
    int glyphsRasterised = 0;
    RenderStats drawn;

    double ownSeconds() const { return stepSeconds + drawSeconds - driverSeconds; }
    double threadSeconds() const { return stepSeconds + drawSeconds; }
    double clockSeconds() const { return wallEnded - wallBegun; }
};

/// The drawing of one frame, its step taken elsewhere, with its times and counts.
inline FrameNote notedDrawing(int index)
{
    FrameNote note{.index = index, .wallBegun = wallSeconds()};
    const int glyphs = fonts().rasterisedCount();
    const double stepped = threadSeconds();
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    note.drawSeconds = threadSeconds() - stepped;
    note.wallEnded = wallSeconds();
    note.drawn = renderer().stats();
    note.driverSeconds = std::chrono::duration<double>(note.drawn.driverTime).count();
    note.glyphsRasterised = fonts().rasterisedCount() - glyphs;
    return note;
}

/// One frame, as `timedFrame` draws it, with its times and counts.
inline FrameNote notedFrame(drive::Playthrough& game, int index)
{
    const double wallBegun = wallSeconds();
    const double begun = threadSeconds();
    game.host().jump(frameMillis);
    const double stepped = threadSeconds();
    FrameNote note = notedDrawing(index);
    note.wallBegun = wallBegun;
    note.stepSeconds = stepped - begun;
    return note;
}

/// With VERMILION_SLOWEST_FRAMES=n in the environment, the n frames of the most own time and the n longest on the
/// clock are written to the error stream, with their step, drawing and driver's times, what they decoded (of it, what
/// they showed, and what they decoded one file at a time as they drew), rasterised and placed, the large textures they
/// made, and when they ran (on the monotonic clock, by which a profiler's samples can be picked out).
inline void reportSlowest(std::string_view run, std::vector<FrameNote> notes)
{
    const char* wanted = std::getenv("VERMILION_SLOWEST_FRAMES");
    const std::size_t count = std::min<std::size_t>(wanted ? std::strtoul(wanted, nullptr, 10) : 0, notes.size());
    if (count == 0)
        return;
    const auto write = [&](std::string_view order, auto key) {
        std::ranges::partial_sort(notes, notes.begin() + static_cast<std::ptrdiff_t>(count), std::ranges::greater{},
                                  key);
        fmt::print(stderr, "{}, {}:\n", run, order);
        fmt::print(stderr, "{:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}  {:>17} {:>17}\n",
                   "frame", "clock", "own", "step", "draw", "driver", "glyphs", "placed", "files", "inView", "inDraw",
                   "large", "wallBegun", "wallEnded");
        for (const FrameNote& note : std::span(notes).first(count))
            fmt::print(
                stderr,
                "{:>6} {:>6.2f} {:>6.2f} {:>6.2f} {:>6.2f} {:>6.2f} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}  {:>17.6f} "
                "{:>17.6f}\n",
                note.index, note.clockSeconds() * 1000, note.ownSeconds() * 1000, note.stepSeconds * 1000,
                note.drawSeconds * 1000, note.driverSeconds * 1000, note.glyphsRasterised,
                note.drawn.glyphsPlacedWhileDrawing, note.drawn.picturesDecoded, note.drawn.picturesDecodedInView,
                note.drawn.filesDecodedWhileDrawing, note.drawn.largeTexturesMade, note.wallBegun, note.wallEnded);
    };
    write("the frames of the most own time", &FrameNote::ownSeconds);
    write("the longest frames on the clock", &FrameNote::clockSeconds);
}

/// The longest of a run of frames on the clock, and the most processor time that the client's thread spent in one of
/// them: on a busy machine the first also holds what the thread waited for a core, and the decoding threads for theirs.
/// Its frames are noted, and the slowest written out at the end as `reportSlowest` says.
struct FrameRun {
    /// Draws one frame of the game, as `timedFrame` does, and counts it.
    void frame(drive::Playthrough& game) { count(notedFrame(game, static_cast<int>(notes.size()))); }
    void count(const FrameNote& note)
    {
        longest = std::max(longest, note.clockSeconds());
        busiest = std::max(busiest, note.threadSeconds());
        busiestOwn = std::max(busiestOwn, note.ownSeconds());
        busiestDriver = std::max(busiestDriver, note.driverSeconds);
        mostDrawCalls = std::max(mostDrawCalls, note.drawn.drawCalls);
        notes.push_back(note);
    }
    void report(benchmark::State& state, std::string_view run) const
    {
        state.counters["drawCalls"] = mostDrawCalls;
        state.counters["longestMs"] = longest * 1000;
        state.counters["busiestCpuMs"] = busiest * 1000;
        state.counters["busiestOwnMs"] = busiestOwn * 1000;
        state.counters["busiestDriverMs"] = busiestDriver * 1000;
        reportSlowest(run, notes);
    }

    double longest = 0;
    double busiest = 0;
    double busiestOwn = 0;
    double busiestDriver = 0;
    int mostDrawCalls = 0;
    std::vector<FrameNote> notes;
};

/// Scrolls the list to its end at the speed of a hard flick, and gives the longest frame, the scroll's own step in it;
/// each frame is counted in `run`.
inline double longestScrollFrame(drive::Playthrough& game, const Handle<ScrollView>& list, FrameRun& run)
{
    constexpr float unitsAFrame = 80;
    double longest = 0;
    while (list->distanceToEnd() > 0) {
        const double begun = wallSeconds();
        const double threadBegun = threadSeconds();
        list->setContentPosition(list->contentPosition() - Point{0, unitsAFrame});
        const double scrolled = threadSeconds() - threadBegun;
        FrameNote note = notedFrame(game, static_cast<int>(run.notes.size()));
        note.wallBegun = begun;
        note.stepSeconds += scrolled;
        run.count(note);
        longest = std::max(longest, note.clockSeconds());
    }
    return longest;
}

} // namespace bench
