/*
 * Draws the hall's bubble from the flow's current state. `refresh` clears the panel, records the
 * state it builds for, then adds the text and whatever animation, timer or tap belongs to that
 * state. When a cooldown ends, its timer calls `refresh` again, so the panel moves on without
 * outside help.
 */
#include "gamelib/duelFlow/hallPanel.hpp"

#include "gamelib/widgets/labels.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace duelFlow {
namespace {

constexpr float bubbleWidth = 420;
constexpr Millis dotsTick = 300;
constexpr int dotsMax = 3;

bool isSpeech(HallState state)
{
    return state == HallState::waiting || state == HallState::accepted;
}

} // namespace

HallPanel::HallPanel(DuelHost& host) : host(host)
{
    setName("hallPanel");
    // Fills the panel at once and replaces the initial value of `built`.
    refresh();
}

void HallPanel::refresh()
{
    removeChildren();
    const YamenDuelFlow& flow = host.flow();
    built = flow.getState();
    const HallCounters& counters = flow.counters();
    std::vector<TextRun> runs;
    switch (built) {
    case HallState::noServant: runs = {{std::string(flow.variant().texts.noServant)}}; break;
    case HallState::waiting:
        // A known name becomes a separate run so that it can be coloured; without one the sentence
        // is composed as a single run.
        if (const std::string name = getServantName(counters.ownServantID); name.empty())
            runs = {{russian::aroundName("Ваш советник ", name, " прибыл на аудиенцию!")}};
        else
            runs = {{"Ваш советник "}, {name, gColor::inkGreen}, {" прибыл на аудиенцию!"}};
        break;
    // No runs here: `addDots` sets the text once the bubble exists.
    case HallState::accepted: break;
    case HallState::coolDown: runs = {{"Зал пуст, все отдыхают…"}}; break;
    case HallState::warrants:
        runs = {{"Число дел на сегодня достигло максимума\nХотите добавить ещё? "},
                {fmt::format("({}/{})", numlib::grouped(flow.warrantsLeft()), numlib::grouped(counters.propTimes)),
                 gColor::green}};
        break;
    case HallState::finished: runs = {{"На сегодня дел для рассмотрения больше нет"}}; break;
    }
    const auto bubble =
        gUI::createBubble({.parent = this, .name = "bubble", .tail = gUI::Tail::bottom, .width = bubbleWidth});
    bubble->setRuns(runs);
    if (built == HallState::accepted)
        addDots(bubble, flow.getHaveAccept());
    // The countdown immediately replaces the plain text set above with one that includes the
    // remaining time.
    if (built == HallState::coolDown)
        addCountdown(bubble, counters.nextFightTime);
    if (isSpeech(built)) {
        // The state is read again at the tap, so a change since the last rebuild is respected.
        gFunc::setTap(bubble, [this] { actOnState(host, host.flow().getState()); });
        return;
    }
    // The other states pulse; only the warrants' acts, on the state it was built for.
    animations::breathingScale(bubble, {.showScale = 1, .hideScale = 0.96f, .time = 900});
    if (built == HallState::warrants)
        gFunc::setTap(bubble, [this] { actOnState(host, built); });
}

void HallPanel::addDots(Handle<gUI::Bubble> bubble, const std::string& label)
{
    bubble->setText(label);
    // Shared, so the count survives from tick to tick even if the callback is copied. The dots go
    // 1, 2, 3, 0 and round again, always appended to the original label.
    auto dots = std::make_shared<int>(0);
    bubble->every(dotsTick, [bubble, label, dots] {
        *dots = (*dots + 1) % (dotsMax + 1);
        bubble->setText(label + std::string(*dots, '.'));
    });
}

void HallPanel::addCountdown(Handle<gUI::Bubble> bubble, Seconds nextFightTime)
{
    const auto show = [bubble, nextFightTime] {
        bubble->setRuns(
            {{"Зал пуст, все отдыхают…\n"},
             {"Восстановление: " + timelib::format(nextFightTime - timelib::getCurTime()), gColor::inkGreen}});
    };
    show();
    // Equality still counts as waiting: with `nextFightTime` 100, time 100 shows zero remaining
    // and 101 rebuilds the panel. The remaining time shown is thus never negative on a tick.
    bubble->every(1000, [this, show, nextFightTime] {
        if (nextFightTime >= timelib::getCurTime())
            show();
        else
            refresh();
    });
}

Handle<HallPanel> hallPanel(DuelHost& host, Handle<Group> parent, float x, float y)
{
    const auto panel = parent->add<HallPanel>(host);
    panel->setPosition(x, y);
    return panel;
}

} // namespace duelFlow
