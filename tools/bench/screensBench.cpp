// Every screen that the veteran reaches from the mansion, each opened from the screen whose button opens it and timed
// from the request to the end of the first frame that shows it: on a fresh client, and again once the renderer's
// texture budget has filled. Beside each, the processor time that the client's own thread spent in those frames, and
// what the kernel counts of its time off the processor: standing runnable while the machine ran others, or waiting
// for another thread, a lock or the disk.
#include "drive/playthrough.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/platform/resources.hpp"
#include "engine/render/imageFile.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/fonts.hpp"
#include "frames.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "util/memoryUse.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

/// The renderer's budget for textures; the second round starts once they take this much.
constexpr std::size_t textureBudget = std::size_t{256} << 20;
/// A screen that has not shown after this long on the game's clock went elsewhere, as to its hub.
constexpr int framesToShow = 600;
/// The hub's frames before the next tap, a second of play at the most, in which it readies what opens from it.
constexpr int framesBeforeTap = 60;

void drawStage()
{
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    glFinish();
}

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) / (1 << 20);
}

using bench::Schedule;

struct Opening {
    std::string screen;
    /// Empty when it never showed.
    std::optional<double> millis;
    /// The processor time of the client's own thread over the same frames, which the load stretches less.
    double ownMillis = 0;
    /// Of which rasterising glyphs.
    double glyphMillis = 0;
    /// Of which inside the driver's calls.
    double driverMillis = 0;
    Schedule schedule;

    /// The clock's time in which the thread neither ran nor stood runnable: it waited for another thread, a lock or the
    /// disk.
    double waitedMillis() const { return millis.value_or(0) - schedule.runMillis - schedule.runDelayMillis; }
};

double glyphMillisSoFar()
{
    return std::chrono::duration<double, std::milli>(fonts().rasterisingTime()).count();
}

/// The frames from the request on, each a step of the clock and a drawing, until the one that first shows it.
Opening open(drive::Playthrough& game, const std::string& screen)
{
    const View* before = scenes().currentView().get();
    const View* overlayBefore = scenes().overlayView().get();
    const auto isShown = [&] {
        return (scenes().currentName() == screen && scenes().currentView().get() != before) ||
               (scenes().overlayName() == screen && scenes().overlayView().get() != overlayBefore);
    };
    const auto begun = Clock::now();
    const double ownBegun = bench::threadSeconds();
    const double glyphsBegun = glyphMillisSoFar();
    const Schedule scheduleBegun = Schedule::now();
    std::chrono::nanoseconds driver{};
    gFunc::gotoScene(screen);
    for (int frame = 0; frame < framesToShow; ++frame) {
        game.host().jump(frameMillis);
        const bool isFirst = isShown();
        drawStage();
        driver += renderer().stats().driverTime;
        if (isFirst)
            return {screen,
                    1000 * std::chrono::duration<double>(Clock::now() - begun).count(),
                    1000 * (bench::threadSeconds() - ownBegun),
                    glyphMillisSoFar() - glyphsBegun,
                    std::chrono::duration<double, std::milli>(driver).count(),
                    Schedule::now() - scheduleBegun};
    }
    return {screen, std::nullopt};
}

/// The screen from whose buttons the player opens `screen`: the city's places from the city, the landmarks from the
/// alliance's hall, the rest from the mansion.
std::string_view hubOf(std::string_view screen)
{
    if (screen == "map.famousBulidView")
        return "map.allianceView";
    return screen.starts_with("map.") && screen != mapSceneName ? mapSceneName : homeSceneName;
}

/// Stands in `hub` for what its frames ready, a second of play at the most.
void backTo(drive::Playthrough& game, std::string_view hub)
{
    game.settle();
    gFunc::gotoScene(hub);
    game.settle();
    drawStage();
    for (int frame = 0; frame < framesBeforeTap && renderer().picturesAhead() > 0; ++frame) {
        game.host().jump(frameMillis);
        drawStage();
    }
    game.server().forgetLog();
}

/// `VERMILION_SCREEN_TIMES` set writes every opening's time, the client thread's own time in it, how much of that
/// rasterised glyphs and how much was the driver's, the time that it stood runnable, the time that it waited and how
/// often, slowest first.
void writeTimes(std::vector<Opening> openings, std::string_view round)
{
    if (std::getenv("VERMILION_SCREEN_TIMES") == nullptr)
        return;
    std::ranges::sort(openings, std::greater{}, [](const Opening& each) { return each.millis.value_or(-1); });
    for (const Opening& each : openings)
        std::fputs(each.millis ? fmt::format("{} {:7.1f} ms {:7.1f} ms own {:6.1f} ms glyphs {:6.1f} ms driver "
                                             "{:6.1f} ms runnable {:6.1f} ms waited {:3} waits  {}\n",
                                             round, *each.millis, each.ownMillis, each.glyphMillis, each.driverMillis,
                                             each.schedule.runDelayMillis, each.waitedMillis(), each.schedule.waits,
                                             each.screen)
                                     .c_str()
                               : fmt::format("{}  not shown  {}\n", round, each.screen).c_str(),
                   stderr);
}

constexpr std::string_view outfitSheet = "assets/sheet/user_figure/user_honor.png";

/// An overlay whose outfit sheet has the publisher's size, 3932 by 4082: ours, repeated to fill it, so that every frame
/// of the descriptor stays where it was and the rest is of the same kind of pixels.
Path publisherOverlay()
{
    const Path folder = std::filesystem::temp_directory_path() / "vermilion-bench-publisher";
    const Path file = folder / outfitSheet;
    if (imageFile::measure(file) == Size{3932, 4082})
        return folder;
    const auto ours = imageFile::load(resources().packageFolder() / outfitSheet);
    if (!ours)
        return {};
    Bitmap large{3932, 4082, std::vector<std::uint8_t>(std::size_t{4} * 3932 * 4082)};
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; x += ours->width) {
            const int width = std::min(ours->width, large.width - x);
            std::copy_n(ours->pixels.begin() + std::ptrdiff_t{4} * ours->width * (y % ours->height), 4 * width,
                        large.pixels.begin() + std::ptrdiff_t{4} * (large.width * y + x));
        }
    return imageFile::save(std::move(large), file) ? folder : Path{};
}

/// With the publisher's sheets when `state.range(0)` is 1.
void screensOpen(benchmark::State& state)
{
    const bool isPublishers = state.range(0) == 1;
    for ([[maybe_unused]] const auto pass : state) {
        const GlWindow window(GlWindow::Kind::offscreen);
        drive::Playthrough game{{}, drive::FigureNotes::skipped};
        game.server().prepare("veteran");
        game.launch();
        if (isPublishers) {
            const Path overlay = publisherOverlay();
            if (overlay.empty()) {
                state.SkipWithError("the publisher's sheet could not be made");
                return;
            }
            resources().setOverlay(overlay, Resources::Scope::assets);
        }
        game.logIn();
        if (const auto sheet = pictures().find(outfitSheet); isPublishers && (!sheet || sheet->size().height != 4082)) {
            state.SkipWithError("the publisher's sheet was not read");
            return;
        }
        std::vector<std::string> screens = game.gameScreens;
        std::erase_if(screens,
                      [](const std::string& name) { return name.starts_with("default.") || name == homeSceneName; });

        Opening slowest{"", 0.0};
        std::string slowestLabel;
        double slowestOwn = 0;
        double own = 0;
        double glyphs = 0;
        int shown = 0;
        std::vector<double> heap;
        const auto round = [&](std::string_view name) {
            std::vector<Opening> openings;
            for (const std::string& screen : screens) {
                backTo(game, hubOf(screen));
                openings.push_back(open(game, screen));
                if (openings.back().millis && *openings.back().millis > *slowest.millis) {
                    slowest = openings.back();
                    slowestLabel = fmt::format("{} ({})", screen, name);
                }
                slowestOwn = std::max(slowestOwn, openings.back().ownMillis);
                own += openings.back().ownMillis;
                glyphs += openings.back().glyphMillis;
            }
            shown = static_cast<int>(
                std::ranges::count_if(openings, [](const Opening& each) { return each.millis.has_value(); }));
            writeTimes(std::move(openings), name);
            heap.push_back(static_cast<double>(heapBytesInUse()) / (1 << 20));
        };
        round("fresh");
        state.counters["textureMegabytes"] = static_cast<double>(renderer().stats().textureBytes) / (1 << 20);
        if (renderer().stats().textureBytes < textureBudget * 9 / 10)
            state.SkipWithError("the texture budget had not filled in the first round");
        round("full budget");

        state.SetIterationTime(*slowest.millis / 1000);
        state.SetLabel(slowestLabel);
        state.counters["slowestMs"] = *slowest.millis;
        // Where the slowest opening's time went: the client's own thread running, standing runnable while the machine
        // ran others, or waiting.
        state.counters["slowestRunMs"] = slowest.ownMillis;
        state.counters["slowestRunnableMs"] = slowest.schedule.runDelayMillis;
        state.counters["slowestWaitedMs"] = slowest.waitedMillis();
        state.counters["slowestOwnMs"] = slowestOwn;
        // Of all the openings' own time.
        state.counters["glyphShare"] = glyphs / own;
        state.counters["screens"] = shown;
        state.counters["megabytesAfterFirst"] = heap[0];
        state.counters["megabytesAfterSecond"] = heap[1];
        state.counters["residentMegabytes"] = residentMegabytes();
    }
}

} // namespace

BENCHMARK(screensOpen)
    ->ArgName("publisherSheets")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
