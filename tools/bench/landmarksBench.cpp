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
        bench::drawUntilReady(game);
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
        frames.frame(landmarks.game);
    }
    frames.report(state, "landmarksPanoramaScroll");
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
    int builds = 0;
    for ([[maybe_unused]] const auto pass : state) {
        if (landmarks.game.isQuiet()) {
            landmarks.game.tap({.isName = true, .words = "buildScreen/build"});
            ++builds;
        }
        frames.frame(landmarks.game);
    }
    frames.report(state, "landmarksBuildFrame");
    state.counters["builds"] = builds;
}

} // namespace

BENCHMARK(landmarksPanoramaScroll)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(landmarksBuildFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);
