// The alliances' battle: the largest one decided and run through as a skipped replay, and the frames of a played
// replay of a battle with every bag.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/fonts.hpp"
#include "gamelib/allianceBattle/battleReplay.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "rules/allianceBattlePace.hpp"
#include "scene/map/alliance/api.hpp"

#include <GLES3/gl3.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <span>

namespace {

using namespace allianceBattle;

/// The members of an alliance of the highest level.
constexpr int memberCap = 56;
/// At most so many frames of the alliance screen ready its pictures before the battle opens.
constexpr int alliancePreparingFrames = 600;

BattleTables benchTables()
{
    std::vector<PlanRow> rows;
    for (int kind = 1; kind <= bagKindCount; ++kind)
        rows.push_back({.planID = kind, .planType = 1, .value = 10 * kind, .name = "Боевой "});
    rows[3].value = -10;
    rows[7] = {.planID = 8, .planType = 2, .value = 5, .name = "Неудержимый "};
    BattleTables tables{.plans = PlanConfig(rows)};
    for (int lv = 1; lv <= 11; ++lv)
        tables.positions.set(lv, {10 + 2 * lv, 6 + lv, 3 + lv, lv - 1});
    return tables;
}

/// Every member with a bag, the kinds in turn, an ambush among every eight; fight values that keep both sides close.
AllianceEntry fullAlliance(int areaID, std::int64_t firstUser, Hp base)
{
    AllianceEntry entry{.areaID = areaID, .allianceID = firstUser, .name = "Союз", .lv = 11};
    for (int i = 0; i < memberCap; ++i) {
        const int kind = 1 + i % bagKindCount;
        entry.members.push_back({.userID = firstUser + i,
                                 .positionID = i == 0  ? 1
                                               : i < 3 ? 2
                                               : i < 8 ? 3
                                                       : 4,
                                 .nickName = "Игрок",
                                 .servantID = 1 + i % 20,
                                 .fightValue = base + 37'000 * (i % 11),
                                 .plan = {.kind = kind,
                                          .ambushServantID = kind == 1 ? 21 : 0,
                                          .ambushFightValue = kind == 1 ? base / 2 : 0}});
    }
    return entry;
}

LineUp largestLineUp()
{
    return {fullAlliance(1, 1000, 1'000'000), fullAlliance(2, 2000, 1'010'000)};
}

void largestBattle(benchmark::State& state)
{
    const BattleTables tables = benchTables();
    const LineUp lineUp = largestLineUp();
    std::size_t duels = 0;
    for ([[maybe_unused]] const auto pass : state) {
        const FightOutcome outcome = calculateFightStream(lineUp, tables);
        const auto reports = playThrough(outcome.duels, tables.plans);
        duels = outcome.duels.size();
        benchmark::DoNotOptimize(reports.size());
    }
    state.counters["duels"] = static_cast<double>(duels);
}

/// A battle shown by itself, as the replay reads it.
class BenchBattle final : public BattleModel {
public:
    BenchBattle() : BattleModel(weeklyRules)
    {
        core.tables = benchTables();
        core.fightList = largestLineUp();
        core.allianceLV = 11;
        simulate();
    }

    int minJoinPerNum() const override { return 1; }
    void noteFighter(const FighterState& fighter) override
    {
        heard += fmt::format("{}{} ", fighter.side == Side::left ? 'L' : 'R', statusName(fighter.status));
    }
    std::int64_t ownUserID() const override { return 0; }
    void reqCheckJoin(Callback<>) override {}
    void reqCheckServant(int, Callback<>) override {}
    void reqUsePlan(int, int, Callback<>) override {}

    /// What the pace reported since the last frame, as the commentary hears it.
    std::string heard;

private:
    static std::string_view statusName(FighterStatus status)
    {
        constexpr std::array<std::string_view, 7> names{"preEnter", "enter", "preFight", "fight",
                                                        "preOver",  "over",  "afterOver"};
        return names[static_cast<std::size_t>(status)];
    }
};

/// One frame of the replay, with what the pace reported in it.
bench::FrameNote timedReplayFrame(drive::Playthrough& game, BenchBattle& battle, int index)
{
    bench::FrameNote note = bench::notedFrame(game, index);
    note.heard = std::exchange(battle.heard, {});
    return note;
}

/// The middle frame by `time`.
double median(const std::vector<bench::FrameNote>& notes, auto time)
{
    std::vector<double> sorted(notes.size());
    std::ranges::transform(notes, sorted.begin(), time);
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::ranges::nth_element(sorted, middle);
    return *middle;
}

/// Every frame of a played replay over the veteran's alliance screen, from the one that opens it to the result plate;
/// the rasteriser is off. Times are in processor time of the client's thread, and "own" leaves out what the renderer
/// counts inside the graphics driver's calls. The time is the median frame's own; the counters give, beside those of
/// every frame benchmark, which frame was the busiest in own time, the median's whole time, how many frames took over
/// 1 ms of their own and over 2 ms in all, the opening (from the answer over an alliance screen already drawn: the
/// battle decided, the replay built and its first frame drawn) and how many frames it played. `busiestMs`,
/// `busiestTotalMs` and `busiestWallMs` are the busiest frame's own time, whole time and the longest on the clock, as
/// the shared `busiestOwnMs`, `busiestCpuMs` and `longestMs` are. The slowest frames' report says what the pace
/// reported in each.
void replayFrame(benchmark::State& state)
{
    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game{{}, drive::FigureNotes::skipped};
    bench::openAsVeteran(game, alliance::sceneName);
    glEnable(GL_RASTERIZER_DISCARD);
    // The alliance screen shown and its pictures readied, as when its player taps the battle.
    for (int frame = 0; frame < alliancePreparingFrames && (frame < 2 || renderer().picturesAhead() > 0); ++frame)
        bench::timedFrame(game);
    /// Far more than the largest battle plays, so that a replay that stalls still ends.
    constexpr std::size_t frameCap = 200'000;
    bench::FrameRun run;
    double opening = 0;
    for ([[maybe_unused]] const auto pass : state) {
        run = {};
        const auto begun = std::chrono::steady_clock::now();
        // Decided when the answer comes, as the screen does.
        BenchBattle battle;
        const auto replay = createBattleReplay(Handle<Group>(scenes().currentView()), {.model = &battle});
        doPlay(replay, 1);
        // As in the game, where the replay opens during a tick, the frame that follows draws it.
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        opening = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        battle.heard.clear();
        while (!replay->find("field/plate") && run.notes.size() < frameCap)
            run.count(timedReplayFrame(game, battle, static_cast<int>(run.notes.size())));
        replay.remove();
        bench::timedFrame(game);
        state.SetIterationTime(median(run.notes, &bench::FrameNote::ownSeconds));
    }
    const std::vector<bench::FrameNote>& notes = run.notes;
    const auto busiest = std::ranges::max_element(notes, {}, &bench::FrameNote::ownSeconds);
    state.counters["busiestMs"] = busiest->ownSeconds() * 1000;
    state.counters["busiestFrame"] = static_cast<double>(busiest->index);
    state.counters["busiestTotalMs"] = run.busiest * 1000;
    state.counters["busiestWallMs"] = run.longest * 1000;
    state.counters["medianTotalMs"] = median(notes, &bench::FrameNote::threadSeconds) * 1000;
    state.counters["over1MsOwn"] = static_cast<double>(
        std::ranges::count_if(notes, [](const bench::FrameNote& note) { return note.ownSeconds() > 1e-3; }));
    state.counters["over2Ms"] = static_cast<double>(
        std::ranges::count_if(notes, [](const bench::FrameNote& note) { return note.threadSeconds() > 2e-3; }));
    state.counters["openingMs"] = opening * 1000;
    state.counters["frames"] = static_cast<double>(notes.size());
    run.report(state, "allianceBattle/replayFrame");
}

} // namespace

BENCHMARK(largestBattle)->Name("allianceBattle/largest")->Unit(benchmark::kMillisecond);
BENCHMARK(replayFrame)
    ->Name("allianceBattle/replayFrame")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
