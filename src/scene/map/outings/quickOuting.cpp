/*
 * Tells a finished run of outings in two stages. First each outing sends up a line of text, one
 * shortly after another; then the weddings and the meetings that have a scene play in turn, each
 * starting the next when it ends. Both stages read the same list, which stays unchanged after
 * construction because the timers refer to its elements.
 */
#include "scene/map/outings/quickOuting.hpp"

#include "util/numlib.hpp"

#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/guide/gHint.hpp"
#include "model/names.hpp"
#include "scene/map/outings/resultPopup.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace outings {
namespace {

constexpr Size linesArea{700, 820};
constexpr Point linesAt{stageCenter.x, stageCenter.y + 18};
constexpr float lineLeft = -200;
constexpr float lineRise = 900;

constexpr Millis lineInterval = 200;
constexpr Millis riseTime = 3000;
constexpr Millis fadeOutAt = 2000;
constexpr Millis pauseBeforeScenes = 2500;

// A favoured wife is told of by her line alone, with no popup after it.
bool hasScene(const Outing& outing)
{
    return outing.kind == EventKind::wife && outing.meeting != Meeting::favoured;
}

// Only the first award of a gain or a loss is named. A loss already carries its minus, so both
// kinds are formatted alike and differ in colour.
TextRun lineOf(const Outing& outing)
{
    if (outing.kind == EventKind::nothing)
        return {"Во время прогулки ничего не найдено", gColor::warning};
    if (outing.kind != EventKind::wife) {
        const AwardEntry& goods = outing.awards.front();
        if (outing.kind == EventKind::gain)
            return {fmt::format("{} {}", getFormatName(goods), numlib::signedGrouped(goods.amount)), gColor::color3};
        return {fmt::format("{} {}", getFormatName(goods), numlib::signedGrouped(goods.amount)), gColor::warning};
    }
    const std::string name = getWifeName(outing.wifeID);
    switch (outing.meeting) {
    case Meeting::marries: return {name + " выходит за вас замуж!", gColor::green};
    case Meeting::favoured: return {name + ": близость +1", gColor::green};
    case Meeting::impressed: break;
    }
    return {name + " производит на вас впечатление!", gColor::white};
}

} // namespace

// The parameter has a name of its own so that `outings` in the body means the member; the argument
// has been moved from by then.
QuickOuting::QuickOuting(std::vector<Outing> told, Callback<> onComplete)
    : outings(std::move(told)),
      onComplete(std::move(onComplete)),
      lines(newContainer(this, linesArea, linesAt.x, linesAt.y))
{
    setName("quickOuting");
    // What a wedding of the run opens is told of once the run is over, not over the next meeting.
    gHint().holdNoticesWhile(Handle<DisplayObject>(this));
    // `exchange` passes the old delay on and stores the next. Three outings start their lines at
    // 0, 200 and 400 ms and leave 600, so the scenes begin at 3100 ms, while the last line is
    // fading.
    Millis delay = 0;
    for (const Outing& outing : outings)
        after(std::exchange(delay, delay + lineInterval), [&outing, this] { floatLine(outing); });

    // Touches are held back only if a scene is to follow. The shield travels with the timer's
    // callback and is released just before the first scene, which needs taps to be closed.
    const Guard shield = std::ranges::any_of(outings, hasScene) ? ui::touchShield("quick outing") : Guard();
    after(delay + pauseBeforeScenes, [shield, this] {
        shield.release();
        playScenesFrom(0);
    });
}

void QuickOuting::floatLine(const Outing& outing)
{
    gMusic().playEffect("get1");
    // The width runs from the line's left edge to that of the area: 350 + 200 = 550.
    const auto line = ui::newStrokeText({.parent = lines,
                                         .texts = {lineOf(outing)},
                                         .size = 26,
                                         .fitWidth = linesArea.width / 2 - lineLeft,
                                         .x = lineLeft,
                                         .y = linesArea.height / 2,
                                         .anchor = anchor::left});
    line->setAlpha(0);
    line->tween({.alpha = 1, .time = lineInterval});
    line->tween({.alpha = 0, .time = riseTime - fadeOutAt, .delay = fadeOutAt});
    // The removal hangs on the rise, which ends together with the fade: 2000 + 1000 = 3000 ms.
    line->tween({.y = line->y() - lineRise, .time = riseTime, .onComplete = [line] { line.remove(); }});
}

void QuickOuting::playScenesFrom(std::size_t index)
{
    while (index < outings.size() && !hasScene(outings[index]))
        ++index;
    if (index == outings.size()) {
        removeSelf();
        return onComplete();
    }
    const Outing& outing = outings[index];
    // Resumes the search behind this scene, so that outings without one are passed over between
    // two popups as well.
    const auto goOn = whileShown([index, this] { playScenesFrom(index + 1); });
    if (outing.meeting == Meeting::marries)
        gUI::marryAnimations(outing.wifeID, goOn);
    else
        add<ResultPopup>(outing, getFindbuild(outing), false)->onClosed = goOn;
}

} // namespace outings
