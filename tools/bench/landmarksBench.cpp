// The landmarks: a frame of the panorama while it scrolls, and a frame of the build screen with 79 servants' cards
// while a build's animation plays and the workers hurry.
#include "bench/frames.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/fonts.hpp"
#include "gamelib/hud/panorama.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/map/alliance/api.hpp"

#include <GLES3/gl3.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fmt/format.h>
#include <span>
#include <vector>

namespace {

constexpr int servantCount = 79;
constexpr float unitsAFrame = 24;
constexpr float panoramaEnd = 750 - 2582;
/// At most so many frames after a screen's first are taken to ready what it will show.
constexpr int openingFrames = 120;

/// The rasteriser is switched off, so the times are the client's own and the driver's vertex stage.
struct VeteransLandmarks {
    VeteransLandmarks()
    {
        bench::enterWithServants(game, servantCount);
        gFunc::gotoScene(alliance::sceneName);
        game.settle();
        gFunc::gotoScene(alliance::landmarkSceneName, alliance::LandmarkParams{});
        game.waitFor([] { return static_cast<bool>(scenes().overlayView()); });
        game.settle();
        // Long enough for every picture to be read.
        game.advance(2000);
        glEnable(GL_RASTERIZER_DISCARD);
        frame();
    }

    double frame() { return bench::timedFrame(game); }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
};

/// From one end of the panorama to the other and back.
void landmarksPanoramaScroll(benchmark::State& state)
{
    VeteransLandmarks landmarks;
    const auto panorama = scenes().overlayView()->find("landmarks").as<hud::Panorama>();
    if (!panorama)
        return state.SkipWithError("the landmarks show no panorama");
    bench::FrameRun frames;
    float step = -unitsAFrame;
    for ([[maybe_unused]] const auto pass : state) {
        if (panorama->offset() + step < panoramaEnd || panorama->offset() + step > 0)
            step = -step;
        panorama->setOffset(panorama->offset() + step);
        frames.count([&] { return landmarks.frame(); });
    }
    frames.report(state);
}

/// One frame of the builds, in the client thread's processor time, and what it did.
struct BuildFrameNote {
    int index = 0;
    double stepSeconds = 0, drawSeconds = 0, driverSeconds = 0;
    double wallBegun = 0, wallEnded = 0;
    int glyphsRasterised = 0;
    RenderStats drawn;

    double ownSeconds() const { return stepSeconds + drawSeconds - driverSeconds; }
};

BuildFrameNote timedBuildFrame(drive::Playthrough& game, int index)
{
    BuildFrameNote note{.index = index, .wallBegun = bench::wallSeconds()};
    const int glyphs = fonts().rasterisedCount();
    const double begun = bench::threadSeconds();
    game.host().jump(frameMillis);
    const double stepped = bench::threadSeconds();
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    note.drawSeconds = bench::threadSeconds() - stepped;
    note.stepSeconds = stepped - begun;
    note.wallEnded = bench::wallSeconds();
    note.drawn = renderer().stats();
    note.driverSeconds = std::chrono::duration<double>(note.drawn.driverTime).count();
    note.glyphsRasterised = fonts().rasterisedCount() - glyphs;
    return note;
}

/// With VERMILION_SLOWEST_FRAMES=n in the environment, the n frames of the most own time are written to the error
/// stream, with their step, drawing and driver's times, what they decoded, rasterised and placed, and when they ran.
void reportSlowest(std::vector<BuildFrameNote> notes)
{
    const char* wanted = std::getenv("VERMILION_SLOWEST_FRAMES");
    const std::size_t count = std::min<std::size_t>(wanted ? std::strtoul(wanted, nullptr, 10) : 0, notes.size());
    if (count == 0)
        return;
    std::ranges::partial_sort(notes, notes.begin() + static_cast<std::ptrdiff_t>(count), std::ranges::greater{},
                              &BuildFrameNote::ownSeconds);
    fmt::print(stderr, "{:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}  {:>17} {:>17}\n", "frame", "own", "step",
               "draw", "driver", "glyphs", "placed", "files", "inView", "wallBegun", "wallEnded");
    for (const BuildFrameNote& note : std::span(notes).first(count))
        fmt::print(stderr, "{:>6} {:>6.2f} {:>6.2f} {:>6.2f} {:>6.2f} {:>6} {:>6} {:>6} {:>6}  {:>17.6f} {:>17.6f}\n",
                   note.index, note.ownSeconds() * 1000, note.stepSeconds * 1000, note.drawSeconds * 1000,
                   note.driverSeconds * 1000, note.glyphsRasterised, note.drawn.glyphsPlacedWhileDrawing,
                   note.drawn.picturesDecoded, note.drawn.picturesDecodedInView, note.wallBegun, note.wallEnded);
}

/// Builds one servant after another; each frame is one of a build's answer, animation and bar.
void landmarksBuildFrame(benchmark::State& state)
{
    VeteransLandmarks landmarks;
    landmarks.game.tap({.isName = true, .words = "landmarks/landmark4"});
    landmarks.game.tap({.isName = true, .words = "landmarkPage/build"});
    landmarks.game.settle();
    landmarks.game.advance(2000);
    const auto screen = scenes().overlayView()->find("buildScreen").as<Group>();
    if (!screen || !screen->find("picker/servant1"))
        return state.SkipWithError("the build screen has no card of the first servant");
    // Its first frame, which decodes what it shows, and those that ready what it will show open a screen and are no
    // frames of a build.
    landmarks.frame();
    for (int frame = 0; frame < openingFrames && renderer().picturesAhead() > 0; ++frame)
        landmarks.frame();
    bench::FrameRun frames;
    std::vector<BuildFrameNote> notes;
    int builds = 0;
    for ([[maybe_unused]] const auto pass : state) {
        if (landmarks.game.isQuiet()) {
            landmarks.game.tap({.isName = true, .words = "buildScreen/build"});
            ++builds;
        }
        frames.count([&] {
            const auto begun = std::chrono::steady_clock::now();
            notes.push_back(timedBuildFrame(landmarks.game, static_cast<int>(notes.size())));
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        });
    }
    frames.report(state);
    state.counters["builds"] = builds;
    reportSlowest(std::move(notes));
}

} // namespace

BENCHMARK(landmarksPanoramaScroll)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(landmarksBuildFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);
