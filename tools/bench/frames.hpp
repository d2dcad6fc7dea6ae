// The frames of a whole client that the screen benchmarks time: one step of its clock and the drawing of its stage.
#pragma once

#include "drive/playthrough.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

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

/// Scrolls the list to its end at the speed of a hard flick, and gives the longest frame, the scroll's own step in it.
inline double longestScrollFrame(drive::Playthrough& game, const Handle<ScrollView>& list)
{
    constexpr float unitsAFrame = 80;
    double longest = 0;
    while (list->distanceToEnd() > 0) {
        const auto begun = std::chrono::steady_clock::now();
        list->setContentPosition(list->contentPosition() - Point{0, unitsAFrame});
        timedFrame(game);
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    }
    return longest;
}

/// The longest of a run of frames on the clock, and the most processor time that the client's thread spent in one of
/// them: on a busy machine the first also holds what the thread waited for a core, and the decoding threads for theirs.
struct FrameRun {
    /// `frame` draws one and gives the seconds that it took.
    template <class Draw>
    void count(Draw&& frame)
    {
        const double begun = threadSeconds();
        longest = std::max(longest, frame());
        busiest = std::max(busiest, threadSeconds() - begun);
        mostDrawCalls = std::max(mostDrawCalls, renderer().stats().drawCalls);
    }
    void report(benchmark::State& state) const
    {
        state.counters["drawCalls"] = mostDrawCalls;
        state.counters["longestMs"] = longest * 1000;
        state.counters["busiestCpuMs"] = busiest * 1000;
    }

    double longest = 0;
    double busiest = 0;
    int mostDrawCalls = 0;
};

} // namespace bench
