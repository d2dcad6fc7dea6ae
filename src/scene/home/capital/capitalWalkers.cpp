#include "scene/home/capital/capitalWalkers.hpp"

#include "engine/display/sprite.hpp"
#include "gamelib/figures/effects.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace capital {
namespace {

constexpr Millis cycleTime = 1500;
/// Where the figures' feet go, in a row 150 high: on its lane, above the kerb that parts it from the roofs of the row
/// below; the nearer line and the farther one.
constexpr float nearLine = 140, farLine = 126;
constexpr float rowLeft = 60, rowRight = 1440, rowMiddle = 750;
/// Between two figures of a file.
constexpr float fileGap = 46;
constexpr Millis crossing = 50'000;

struct Walk {
    std::string_view sheet;
    /// The frames of "rWalk"; those of "lWalk" follow them.
    int right;
    int left;
};
constexpr Walk walks[] = {{"yelSoldiers", 11, 11}, {"blueSoldiers", 11, 11}, {"blueEunuch", 12, 11},
                          {"maid1", 11, 11},       {"maid2", 14, 14},        {"invigilator", 18, 18}};

const Walk& walkOf(std::string_view sheet)
{
    for (const Walk& walk : walks)
        if (walk.sheet == sheet)
            return walk;
    return walks[0];
}

/// Walks its legs between `a` and `b` for as long as it stands, each leg in `legTime`.
void pace(Handle<Sprite> figure, float a, float b, Millis legTime)
{
    figure->setSequence(b > figure->position().x ? "rWalk" : "lWalk");
    figure->play();
    figure->tween({.x = b, .time = legTime, .onComplete = [figure, a, b, legTime] { pace(figure, b, a, legTime); }});
}

/// A file of `count` walking from `from` to `to` in `time` and back, the others close behind the first.
void file(Handle<Group> row, std::string_view sheet, int count, float from, float to, Millis time, float y = nearLine)
{
    const float behind = to < from ? fileGap : -fileGap;
    createWalkers({.group = row,
                   .num = count,
                   .name = sheet,
                   .xInitial = from - behind,
                   .yInitial = y,
                   .xSpace = behind,
                   .walkTime = time,
                   .xMove = to});
}

/// A patrol and its twin, mirrored about the middle of the row.
void mirrored(Handle<Group> row, std::string_view sheet, int count, float from, float to, Millis time, float y)
{
    file(row, sheet, count, from, to, time, y);
    file(row, sheet, count, 2 * rowMiddle - from, 2 * rowMiddle - to, time, y);
}

/// A figure at its work in one place, its animation repeating without end.
Handle<Sprite> standing(Handle<Group> row, std::string_view sheet, float x)
{
    return gUI::createEffectSprite({.parent = row,
                                    .name = fmt::format("battlefield/{}", sheet),
                                    .x = x,
                                    .y = nearLine,
                                    .time = cycleTime,
                                    .loop = forever,
                                    .anchor = anchor::bottom});
}

void addSweepers(Handle<Group> row)
{
    constexpr float places[] = {330, 750, 1170};
    constexpr int frames = 9;
    for (const float x : places) {
        const auto sweeper = standing(row, "blueSweep", x);
        sweeper->setScale(1.5f);
        sweeper->showFrame(static_cast<int>(SharedRandom::instance().between(1, frames)));
        sweeper->play();
    }
}

void addGuards(Handle<Group> row)
{
    // Two files of three flank the way to the gate and face each other across it.
    constexpr float nearest = 600, step = 62;
    constexpr float scale = 0.45f;
    for (const float side : {-1.f, 1.f})
        for (int i = 0; i < 3; ++i)
            standing(row, "yamenSoldiers", rowMiddle + side * (rowMiddle - nearest + static_cast<float>(i) * step))
                ->setScale(-side * scale, scale);
}

void addResidenceFigures(Handle<Group> row, int zone, int number)
{
    switch (zone) {
    case 1:
        mirrored(row, "yelSoldiers", 2, 560, 160, 8000, nearLine);
        mirrored(row, "yelSoldiers", 3, 640, 120, 24000, farLine);
        return;
    case 3:
        file(row, "blueEunuch", 2, rowLeft, rowRight, crossing, farLine);
        file(row, "maid1", 7, rowRight, rowLeft, crossing, nearLine);
        file(row, "yelSoldiers", 1, 650, 850, 10000, farLine);
        return;
    case 4:
        if (number % 3 == 0) {
            file(row, "blueEunuch", 1, rowLeft + 2 * fileGap, rowRight, crossing);
            file(row, "blueSoldiers", 2, rowLeft, rowRight - 2 * fileGap, crossing);
        } else if (number % 3 == 1) {
            file(row, "blueEunuch", 1, rowRight - 3 * fileGap, rowLeft, crossing);
            file(row, "maid1", 3, rowRight, rowLeft + fileGap, crossing);
        }
        return;
    case 5: return addSweepers(row);
    case 6:
        switch (number % 12) {
        case 0: return file(row, "blueSoldiers", 3, rowRight, rowLeft, crossing);
        case 3: return file(row, "maid2", 4, rowLeft, rowRight, crossing);
        case 6: return file(row, "maid2", 2, rowRight, rowLeft, crossing);
        case 9: return file(row, "blueSoldiers", 5, rowLeft, rowRight, crossing);
        default: return;
        }
    case 9: mirrored(row, "blueSoldiers", 3, 200, 640, 15000, nearLine); return;
    default: return;
    }
}

} // namespace

void createWalkers(const WalkerOptions& options)
{
    const Walk& walk = walkOf(options.name);
    const float xMove2 = options.xMove2.value_or(options.xInitial + static_cast<float>(options.num) * options.xSpace);
    const float speed =
        std::abs(options.xInitial + options.xSpace - options.xMove) / static_cast<float>(options.walkTime);
    if (speed <= 0)
        return;
    const auto legTime = [speed](float distance) { return static_cast<Millis>(std::abs(distance) / speed); };
    for (int i = 1; i <= options.num; ++i) {
        const auto figure = gUI::createNewEffectSprite(
            {.parent = options.group,
             .name = fmt::format("battlefield/{}", options.name),
             .x = options.xInitial + static_cast<float>(i) * options.xSpace,
             .y = options.yInitial,
             .sequenceData = {{.name = "rWalk", .start1 = 1, .count1 = walk.right, .time = cycleTime},
                              {.name = "lWalk", .start1 = walk.right + 1, .count1 = walk.left, .time = cycleTime}},
             .playName = "rWalk",
             .anchor = anchor::bottom,
             .noRemove = true});
        figure->setScale(options.scale);
        figure->setSequence(options.xMove > figure->position().x ? "rWalk" : "lWalk");
        figure->play();
        const Millis first = options.walkTime + legTime(static_cast<float>(i - 1) * options.xSpace);
        figure->tween({.x = options.xMove,
                       .time = first,
                       .onComplete = [figure, from = options.xMove, to = xMove2,
                                      back = legTime(xMove2 - options.xMove)] { pace(figure, from, to, back); }});
    }
}

void addRowFigures(Handle<Group> row, Kind kind, int zone, int number)
{
    if (kind == Kind::residence)
        return addResidenceFigures(row, zone, number);
    if (kind == Kind::politics && zone == 1)
        return addGuards(row);
    if (kind == Kind::culture && zone == 2 && number % 2 == 0) {
        // Each row's invigilator is somewhere else along his way, at the same pace.
        constexpr Millis fullWay = 48000;
        constexpr float invigilatorScale = 0.45f;
        const float start = rowLeft + std::fmod(static_cast<float>(number) * 370, rowRight - rowLeft - 100);
        createWalkers({.group = row,
                       .name = "invigilator",
                       .xInitial = start,
                       .yInitial = nearLine,
                       .walkTime = static_cast<Millis>(fullWay * (rowRight - start) / (rowRight - rowLeft)),
                       .xMove = rowRight,
                       .xMove2 = rowLeft,
                       .scale = invigilatorScale});
    }
}

} // namespace capital
