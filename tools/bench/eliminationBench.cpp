// The elimination tribunal's map of 40 alliances, four pages of ten, while it scrolls from one end to the other.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int mapAlliances = 40;
constexpr float unitsAFrame = 24;
/// Into the day's fighting hours, where nothing waits over the map.
constexpr double intoTheHours = 3600 * 1000;
constexpr int firstExtraID = 900;

/// The server's alliances are copied until there are 40, each with one member, under ids and names of their own.
void addAlliances(Value& answer)
{
    Value alliances = answer["allianceRank"];
    Value persons = answer["rank"];
    const auto served = answer["allianceRank"].items();
    const Value member = answer["rank"].items().back();
    for (int extra = static_cast<int>(served.size()); extra < mapAlliances; ++extra) {
        const int allianceID = firstExtraID + extra;
        Value alliance = served[static_cast<std::size_t>(extra) % served.size()];
        alliance.editItems().at(1) = Value("Союз " + std::to_string(extra + 1));
        alliance.editItems().at(4) = Value(allianceID);
        alliances.push(std::move(alliance));
        Value person = member;
        person.editItems().at(4) = Value(allianceID * 1000);
        person.editItems().at(7) = Value(allianceID);
        persons.push(std::move(person));
    }
    answer.set("allianceRank", std::move(alliances));
    answer.set("rank", std::move(persons));
}

/// The rasteriser is switched off, so the times are the client's own and the driver's vertex stage.
struct TribunalMap {
    TribunalMap()
    {
        game.server().prepare("veteran");
        game.machine.elapsedMillis += intoTheHours;
        game.launch();
        game.logIn();
        game.settle();
        game.intercept("090100_RC", {.editAnswer = addAlliances});
        gFunc::gotoScene("active.jueDiYaMenView");
        game.waitFor([] { return scenes().currentName() == "active.jueDiYaMenView"; });
        game.settle();
        // The details and the standing that the first entry lays over the map.
        for (const char* cover : {"details", "standing"})
            if (const auto found = scenes().currentView()->find(cover))
                found->removeSelf();
        map = scenes().currentView()->find("map").as<ScrollView>();
        if (map)
            map->setContentPosition({0, 0});
        game.advance(2000);
        glEnable(GL_RASTERIZER_DISCARD);
        frame();
        bench::drawUntilReady(game);
    }

    double frame() { return bench::timedFrame(game); }

    /// A little further each frame, from one end to the other and back.
    void scroll()
    {
        if (map->distanceToEnd() <= 0 || map->contentPosition().x >= 0)
            step = -step;
        map->setContentPosition(map->contentPosition() + Point{step, 0});
    }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
    Handle<ScrollView> map;
    float step = unitsAFrame;
};

void eliminationMapScroll(benchmark::State& state)
{
    TribunalMap tribunal;
    if (!tribunal.map || tribunal.map->distanceToEnd() < 3 * stageSize.width - 1)
        return state.SkipWithError("the map does not hold four pages");
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state) {
        tribunal.scroll();
        frames.frame(tribunal.game);
    }
    frames.report(state, "eliminationMapScroll");
}

} // namespace

BENCHMARK(eliminationMapScroll)->Unit(benchmark::kMillisecond)->Iterations(1000);
