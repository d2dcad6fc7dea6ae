// The palace's tall map of 24 halls, lit where they are held, and the hall of outfits while its cards scroll.
#include "bench/frames.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/hud/outfitHallEntry.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/rowView.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

constexpr float unitsAFrame = 12;

/// The rasteriser is switched off, so the times are the client's own and the driver's vertex stage.
struct VeteranAt {
    explicit VeteranAt(std::string_view scene, std::any params = {})
    {
        game.server().prepare("veteran");
        game.launch();
        game.logIn();
        game.settle();
        gFunc::gotoScene(scene, std::move(params));
        game.waitFor([&] { return scenes().currentName() == scene; });
        game.settle();
        // Long enough for every picture to be read.
        game.advance(2000);
        glEnable(GL_RASTERIZER_DISCARD);
        frame();
        bench::drawUntilReady(game);
    }

    /// Gives the seconds that it took.
    double frame() { return bench::timedFrame(game); }

    /// Moves the list a little further each frame, from one end to the other and back.
    void scroll(Handle<ScrollView> list)
    {
        if (list->distanceToEnd() <= 0 || list->contentPosition().y >= 0)
            step = -step;
        list->setContentPosition(list->contentPosition() + Point{0, step});
    }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
    float step = unitsAFrame;
};

void frames(benchmark::State& state, std::string_view run, VeteranAt& screen, Handle<ScrollView> list)
{
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        screen.scroll(list);
        frames.frame(screen.game);
    }
    frames.report(state, run);
}

void palaceMapFrame(benchmark::State& state)
{
    VeteranAt palace("map.palaceView");
    const auto map = scenes().currentView()->find("map").as<ScrollView>();
    if (!map)
        return state.SkipWithError("the palace has no map of 24 halls");
    frames(state, "palaceMapFrame", palace, map);
}

void outfitHallScroll(benchmark::State& state)
{
    VeteranAt hall("map.lingyangeView", OutfitHallEntry{});
    const auto cards = scenes().currentView()->find("cards").as<gUI::RowView>();
    if (!cards)
        return state.SkipWithError("the hall shows no outfits");
    frames(state, "outfitHallScroll", hall, cards->view);
}

} // namespace

BENCHMARK(palaceMapFrame)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(outfitHallScroll)->Unit(benchmark::kMillisecond)->Iterations(1000);
