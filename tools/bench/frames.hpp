// The frames of a whole client that the screen benchmarks time: one step of its clock and the drawing of its stage.
#pragma once

#include "drive/playthrough.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/fonts.hpp"
#include "gamelib/navigation/scenes.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

/// What the kernel counts of this thread: the time that it ran, the time that it stood runnable waiting for a core, and
/// how often it gave its core up to wait for something.
struct Schedule {
    double runMillis = 0;
    double runDelayMillis = 0;
    long waits = 0;

    /// The times alone, read without allocating, as a frame that allocates nothing is counted.
    static Schedule times()
    {
        std::array<char, 128> text{};
        const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
        const ssize_t length = file < 0 ? 0 : ::read(file, text.data(), text.size() - 1);
        if (file >= 0)
            ::close(file);
        char* end = text.data();
        const double runNanos = length > 0 ? std::strtod(text.data(), &end) : 0;
        const double delayNanos = length > 0 ? std::strtod(end, nullptr) : 0;
        return {runNanos / 1e6, delayNanos / 1e6};
    }
    static Schedule now()
    {
        Schedule read = times();
        constexpr std::string_view voluntary = "voluntary_ctxt_switches:";
        std::ifstream status("/proc/thread-self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(voluntary))
                read.waits = std::stol(line.substr(voluntary.size()));
        return read;
    }
    Schedule operator-(const Schedule& before) const
    {
        return {runMillis - before.runMillis, runDelayMillis - before.runDelayMillis, waits - before.waits};
    }
};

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
    /// The clock's time that the thread stood runnable, waiting for a core that the machine gave others.
    double runnableSeconds = 0;
    int glyphsRasterised = 0;
    RenderStats drawn;
    /// What the screen reported in the frame, where a benchmark listens.
    std::string heard;

    double ownSeconds() const { return stepSeconds + drawSeconds - driverSeconds; }
    double threadSeconds() const { return stepSeconds + drawSeconds; }
    double clockSeconds() const { return wallEnded - wallBegun; }
    /// The clock's time in which the frame decoded files or waited for them, which only what it decodes lengthens.
    double decodeWaitSeconds() const { return std::chrono::duration<double>(drawn.decodeWait).count(); }
};

/// The drawing of one frame, its step taken elsewhere, with its times and counts.
inline FrameNote notedDrawing(int index)
{
    const Schedule scheduled = Schedule::times();
    FrameNote note{.index = index, .wallBegun = wallSeconds()};
    const int glyphs = fonts().rasterisedCount();
    const double stepped = threadSeconds();
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    note.drawSeconds = threadSeconds() - stepped;
    note.wallEnded = wallSeconds();
    note.runnableSeconds = (Schedule::times() - scheduled).runDelayMillis / 1000;
    note.drawn = renderer().stats();
    note.driverSeconds = std::chrono::duration<double>(note.drawn.driverTime).count();
    note.glyphsRasterised = fonts().rasterisedCount() - glyphs;
    return note;
}

/// One frame, as `timedFrame` draws it, with its times and counts.
inline FrameNote notedFrame(drive::Playthrough& game, int index)
{
    const Schedule scheduled = Schedule::times();
    const double wallBegun = wallSeconds();
    const double begun = threadSeconds();
    game.host().jump(frameMillis);
    const double stepped = threadSeconds();
    FrameNote note = notedDrawing(index);
    note.wallBegun = wallBegun;
    note.stepSeconds = stepped - begun;
    note.runnableSeconds = (Schedule::times() - scheduled).runDelayMillis / 1000;
    return note;
}

/// With VERMILION_SLOWEST_FRAMES=n in the environment, the n frames of the most own time and the n longest on the
/// clock are written to the error stream, with their step, drawing and driver's times, the time that they waited for
/// decoding and that the thread stood runnable, what they decoded (of it, what they showed, and what they decoded one
/// file at a time as they drew), rasterised and placed, the large textures they made, when they ran (on the monotonic
/// clock, by which a profiler's samples can be picked out) and what the screen reported.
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
        fmt::print(
            stderr,
            "{:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>7} {:>8} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}  {:>17} {:>17}  "
            "heard\n",
            "frame", "clock", "own", "step", "draw", "driver", "decWait", "runnable", "glyphs", "placed", "files",
            "inView", "inDraw", "large", "wallBegun", "wallEnded");
        for (const FrameNote& note : std::span(notes).first(count))
            fmt::print(stderr,
                       "{:>6} {:>6.2f} {:>6.2f} {:>6.2f} {:>6.2f} {:>6.2f} {:>7.2f} {:>8.2f} {:>6} {:>6} {:>6} {:>6} "
                       "{:>6} {:>6}  {:>17.6f} {:>17.6f}  {}\n",
                       note.index, note.clockSeconds() * 1000, note.ownSeconds() * 1000, note.stepSeconds * 1000,
                       note.drawSeconds * 1000, note.driverSeconds * 1000, note.decodeWaitSeconds() * 1000,
                       note.runnableSeconds * 1000, note.glyphsRasterised, note.drawn.glyphsPlacedWhileDrawing,
                       note.drawn.picturesDecoded, note.drawn.picturesDecodedInView,
                       note.drawn.filesDecodedWhileDrawing, note.drawn.largeTexturesMade, note.wallBegun,
                       note.wallEnded, note.heard);
    };
    write("the frames of the most own time", &FrameNote::ownSeconds);
    write("the longest frames on the clock", &FrameNote::clockSeconds);
}

/// The longest of a run of frames on the clock, and the most processor time that the client's thread spent in one of
/// them: on a busy machine the first also holds what the thread waited for a core, and the decoding threads for theirs.
/// Beside them the longest that a frame decoded or waited for decoding, which the machine's load does not make where
/// nothing is decoded, and the longest that the thread stood runnable in one. Its frames are noted, and the slowest
/// written out at the end as `reportSlowest` says.
struct FrameRun {
    /// Draws one frame of the game, as `timedFrame` does, and counts it.
    void frame(drive::Playthrough& game) { count(notedFrame(game, static_cast<int>(notes.size()))); }
    void count(const FrameNote& note)
    {
        longest = std::max(longest, note.clockSeconds());
        busiest = std::max(busiest, note.threadSeconds());
        busiestOwn = std::max(busiestOwn, note.ownSeconds());
        busiestDriver = std::max(busiestDriver, note.driverSeconds);
        longestDecodeWait = std::max(longestDecodeWait, note.decodeWaitSeconds());
        longestRunnable = std::max(longestRunnable, note.runnableSeconds);
        mostDrawCalls = std::max(mostDrawCalls, note.drawn.drawCalls);
        decodedInView += note.drawn.picturesDecodedInView;
        notes.push_back(note);
    }
    void report(benchmark::State& state, std::string_view run) const
    {
        state.counters["drawCalls"] = mostDrawCalls;
        state.counters["longestMs"] = longest * 1000;
        state.counters["busiestCpuMs"] = busiest * 1000;
        state.counters["busiestOwnMs"] = busiestOwn * 1000;
        state.counters["busiestDriverMs"] = busiestDriver * 1000;
        state.counters["longestDecodeWaitMs"] = longestDecodeWait * 1000;
        state.counters["longestRunnableMs"] = longestRunnable * 1000;
        // A pass's files that its frames decoded because they showed them, whatever the machine's load.
        state.counters["picturesDecodedInView"] = benchmark::Counter(decodedInView, benchmark::Counter::kAvgIterations);
        reportSlowest(run, notes);
    }

    double longest = 0;
    double busiest = 0;
    double busiestOwn = 0;
    double busiestDriver = 0;
    double longestDecodeWait = 0;
    double longestRunnable = 0;
    int mostDrawCalls = 0;
    int decodedInView = 0;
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
