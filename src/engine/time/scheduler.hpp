// The one clock of the engine, and the timers and frame events on it. The host moves it: by the wall clock or at will.
#pragma once

#include "util/service.hpp"

#include <memory>
#include <optional>
#include <vector>

/// A duration in milliseconds.
using Millis = int;

constexpr double frameMillis = 1000.0 / 60;
/// A count of repetitions without end.
constexpr int forever = 0;

struct ScheduledTask;

/// A weak reference to a timer, a frame listener or a tween. Using an empty or a spent one does nothing.
class Timer {
public:
    Timer() = default;

    bool isActive() const;
    void pause() const;
    void resume() const;
    void cancel() const;

private:
    friend class Scheduler;
    explicit Timer(std::weak_ptr<ScheduledTask> task) : task(std::move(task)) {}
    std::weak_ptr<ScheduledTask> task;
};

class Scheduler : public Service<Scheduler> {
public:
    /// Milliseconds since the start, as of the present frame.
    double now() const { return clock; }

    // None of these runs after its owner has gone, and each then lets go of what its action captured.
    Timer after(Owner owner, Millis delay, Callback<> action);
    Timer every(Owner owner, Millis interval, Callback<> action, int times = forever);
    Timer eachFrame(Owner owner, Callback<> action);

    struct Motion {
        Millis delay = 0;
        /// An endless motion does not count as work that is still to be done.
        bool isEndless = false;
        /// Called every frame with the time since the delay ended; false ends the motion.
        std::function<bool(double elapsed)> step;
        Callback<> onCancel;
        /// After the last step, when the motion already counts as over.
        Callback<> onComplete;
    };
    /// Something that moves from frame to frame: a tween, a sprite's sequence, a fling.
    Timer animate(Owner owner, Motion motion);
    enum class Control { pause, resume, cancel };
    void controlMotions(const Owner& owner, Control control);
    void controlAllMotions(Control control);

    /// Moves the clock and runs one frame. A repeating timer that is late fires once, not once for every miss.
    void runFrame(double time);
    /// When the next frame is needed; nothing while the host may sleep.
    std::optional<double> nextDue() const;
    /// Whether a one-shot or counted timer, or a finite motion, is running or falls due within `horizon`.
    bool hasWorkWithin(Millis horizon) const;
    /// Drops every task unrun.
    void clear();

private:
    Timer add(ScheduledTask task);
    void run(ScheduledTask& task);
    void sweep();
    static void apply(Control control, const Timer& timer);

    double clock = 0;
    std::vector<std::shared_ptr<ScheduledTask>> tasks;
    // Scratch lists, kept so that a frame allocates nothing.
    std::vector<std::shared_ptr<ScheduledTask>> spent;
    std::vector<std::pair<double, std::size_t>> dueNow;
};

inline Scheduler& scheduler()
{
    return Scheduler::instance();
}
