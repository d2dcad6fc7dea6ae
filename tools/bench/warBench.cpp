// The alliance war's bracket at its largest: a playoff of 32 alliances, whose first page holds sixteen matches with
// their lines and the winners already lit.
#include "bench/frames.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/text.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "model/timelib.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace {

constexpr int playoffSize = 32;
constexpr int qualifiers = 6, playoffRounds = 5;
constexpr int firstExtraID = 900;
constexpr Seconds hour = 3600;

/// Six qualifiers yesterday and a playoff of five rounds, the first of them settled an hour ago.
std::string warRows(Seconds now)
{
    std::string rows;
    for (int round = 1; round <= qualifiers + playoffRounds; ++round) {
        const bool isPlayoff = round > qualifiers;
        const Seconds at =
            isPlayoff ? now - hour + (round - qualifiers - 1) * 4 * hour : now - 30 * hour + round * 2 * hour;
        rows += fmt::format("{}[{},{},{}]", rows.empty() ? "" : ",", round, isPlayoff ? 2 : 1, at);
    }
    return "[" + rows + "]";
}

/// The entry's ranking grows to 32 alliances, under ids and names of their own.
void addAlliances(Value& answer, std::vector<std::pair<int, int>>& seeded)
{
    Value ranking = answer["allianceRank"];
    const auto served = answer["allianceRank"].items();
    for (int extra = static_cast<int>(served.size()); extra < playoffSize; ++extra) {
        Value alliance = served[static_cast<std::size_t>(extra) % served.size()];
        alliance.editItems().at(1) = Value("Союз " + std::to_string(extra + 1));
        alliance.editItems().at(4) = Value(firstExtraID + extra);
        ranking.push(std::move(alliance));
    }
    seeded.clear();
    for (const Value& row : ranking.items())
        seeded.emplace_back(row.at(5).int32(), row.at(1).int32());
    answer.set("allianceRank", std::move(ranking));
}

/// The best against the worst in the first round, and the first of each pair on in the second.
void pairAll(Value& answer, const std::vector<std::pair<int, int>>& seeded)
{
    const auto pair = [](std::pair<int, int> one, std::pair<int, int> two) {
        return Value::list(one.first, two.first, one.second, two.second);
    };
    Value first = Value::list(), second = Value::list();
    std::vector<std::pair<int, int>> winners;
    for (std::size_t place = 0; place < seeded.size() / 2; ++place) {
        first.push(pair(seeded[place], seeded[seeded.size() - 1 - place]));
        winners.push_back(seeded[place]);
    }
    for (std::size_t place = 0; place + 1 < winners.size(); place += 2)
        second.push(pair(winners[place], winners[place + 1]));
    answer.set("detail", Value::list(Value::list(qualifiers + 1, first), Value::list(qualifiers + 2, second)));
}

/// The rasteriser is switched off, so the times are the client's own and the driver's vertex stage.
struct Bracket32 {
    Bracket32()
    {
        game.server().prepare("veteran");
        game.launch();
        game.logIn();
        game.settle();
        const Seconds now = timelib::getCurTime();
        game.server().control("rows", {"warBaseConfig", fmt::format("[[200],[30],[{}]]", playoffSize)});
        game.server().control("rows", {"warConfig", warRows(now)});
        game.launch();
        game.logIn();
        game.settle();
        game.intercept("010000_GC", {.editAnswer = [this](Value& answer) { addAlliances(answer, seeded); }});
        game.intercept("010010_GC", {.editAnswer = [this](Value& answer) { pairAll(answer, seeded); }});
        gFunc::gotoScene("active.warView");
        game.waitFor([] { return scenes().currentName() == "active.warView"; });
        game.settle();
        game.tap({.isName = true, .words = "bracketButton"});
        game.settle();
        game.advance(2000);
        glEnable(GL_RASTERIZER_DISCARD);
        frame();
        bench::drawUntilReady(game);
    }

    double frame() { return bench::timedFrame(game); }

    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
    std::vector<std::pair<int, int>> seeded;
};

void warBracket32Frame(benchmark::State& state)
{
    Bracket32 bracket;
    const auto page = scenes().currentView()->find("bracket").as<Group>();
    const auto last = page ? page->find("match16second").as<Group>() : Handle<Group>();
    const auto name = last ? last->find("name").as<Text>() : Handle<Text>();
    if (!name || name->text().starts_with("Один из "))
        return state.SkipWithError("the bracket shows no sixteen matches of named alliances");
    bench::FrameRun frames;
    for ([[maybe_unused]] const auto pass : state)
        frames.frame(bracket.game);
    frames.report(state, "warBracket32Frame");
}

} // namespace

BENCHMARK(warBracket32Frame)->Unit(benchmark::kMillisecond)->Iterations(1000);
