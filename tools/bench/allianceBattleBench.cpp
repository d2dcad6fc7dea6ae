// The alliances' battle: the largest one decided and run through as a skipped replay, and the frames of a played
// replay of a battle with every bag.
#include "bench/frames.hpp"
#include "drive/playthrough.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/allianceBattle/battleReplay.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "rules/allianceBattlePace.hpp"
#include "scene/map/alliance/api.hpp"

#include <GLES3/gl3.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

namespace {

using namespace allianceBattle;

/// The members of an alliance of the highest level.
constexpr int memberCap = 56;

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
        const auto reports = playThrough(outcome.tFightStream, tables.plans);
        duels = outcome.tFightStream.size();
        benchmark::DoNotOptimize(reports.size());
    }
    state.counters["duels"] = static_cast<double>(duels);
}

/// A battle shown by itself, as the replay reads it.
class BenchBattle final : public BattleModel {
public:
    BenchBattle() : lineUp(largestLineUp()), outcome(calculateFightStream(lineUp, tables)) {}

    const LineUp& fightList() const override { return lineUp; }
    const FightOutcome& fightOutcome() const override { return outcome; }
    const BattleTables& battleTables() const override { return tables; }
    int minJoinPerNum() const override { return 1; }
    void noteFighter(const FighterState&) override {}
    const std::vector<JoinRow>& joinRows() const override { return joins; }
    int myJoinServantID() const override { return 0; }
    Hp totalFightValue() const override { return 0; }
    int myAllianceLV() const override { return 11; }
    bool isAscending() const override { return false; }
    void setAscending(bool) override {}
    const std::vector<PlanRow>& planRows() const override { return plans; }
    std::vector<PickerServant> pickerServants() const override { return {}; }
    std::int64_t myUserID() const override { return 0; }
    void reqCheckJoin(Callback<>) override {}
    void reqCheckServant(int, Callback<>) override {}
    void reqUsePlan(int, int, Callback<>) override {}

private:
    BattleTables tables = benchTables();
    LineUp lineUp;
    FightOutcome outcome;
    std::vector<JoinRow> joins;
    std::vector<PlanRow> plans;
};

/// The seconds of this thread's own processor time that one frame took: waits for other processes are left out.
double ownFrameTime(drive::Playthrough& game)
{
    const auto cpuNow = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    };
    const double begun = cpuNow();
    bench::timedFrame(game);
    return cpuNow() - begun;
}

/// Every frame of a played replay over the veteran's alliance screen, from the one that opens it to the result plate;
/// the rasteriser is off. The time is the median frame of the duels, in processor time of the client's thread; the
/// counters give the busiest of them in that time and on the wall clock, the draw calls of the fullest, the opening
/// (the replay built, its pictures readied and its first frame drawn) and how many frames it played.
void replayFrame(benchmark::State& state)
{
    const GlWindow window{GlWindow::Kind::offscreen};
    drive::Playthrough game;
    bench::openAsVeteran(game, alliance::sceneName);
    glEnable(GL_RASTERIZER_DISCARD);
    /// Far more than the largest battle plays, so that a replay that stalls still ends.
    constexpr std::size_t frameCap = 200'000;
    std::vector<double> frames;
    double busiestWall = 0;
    int mostDrawCalls = 0;
    double opening = 0;
    for ([[maybe_unused]] const auto pass : state) {
        BenchBattle battle;
        frames.clear();
        busiestWall = 0;
        mostDrawCalls = 0;
        const auto begun = std::chrono::steady_clock::now();
        const auto replay = createBattleReplay(Handle<Group>(scenes().currentView()), {.model = &battle});
        doPlay(replay, 1);
        // As in the game, where the replay opens during a tick, the frame that follows draws it.
        renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
        opening = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        while (!replay->find("field/plate") && frames.size() < frameCap) {
            const auto wall = std::chrono::steady_clock::now();
            frames.push_back(ownFrameTime(game));
            busiestWall =
                std::max(busiestWall, std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
            mostDrawCalls = std::max(mostDrawCalls, renderer().stats().drawCalls);
        }
        replay.remove();
        bench::timedFrame(game);
        std::vector<double> sorted = frames;
        std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
        state.SetIterationTime(sorted[sorted.size() / 2]);
    }
    state.counters["drawCalls"] = mostDrawCalls;
    state.counters["busiestMs"] = std::ranges::max(frames) * 1000;
    state.counters["busiestWallMs"] = busiestWall * 1000;
    state.counters["openingMs"] = opening * 1000;
    state.counters["frames"] = static_cast<double>(frames.size());
}

} // namespace

BENCHMARK(largestBattle)->Name("allianceBattle/largest")->Unit(benchmark::kMillisecond);
BENCHMARK(replayFrame)
    ->Name("allianceBattle/replayFrame")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
