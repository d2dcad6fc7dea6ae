/*
 * Keeps timers and motions in one list and runs those that are due whenever the host calls
 * `runFrame`. The list owns the tasks, while a `Timer` refers to one weakly and acts on its
 * fields. Cancelling only marks a task as spent; `sweep` takes it out at the end of the frame, so
 * that the indexes gathered for the frame stay valid while callbacks run. Tasks added by a
 * callback go to the end of the list and wait for the next frame.
 */
#include "engine/time/scheduler.hpp"

#include "util/diagnostics.hpp"

#include <algorithm>

struct ScheduledTask {
    Owner owner;
    /// A timer's next firing; a motion's start.
    double due = 0;
    Millis interval = 0;
    /// Firings still to come, or `forever`.
    int remaining = 1;
    Callback<> action;
    Scheduler::Motion motion;
    // While this is set, `due` stands still; `resume` moves it on by the length of the pause.
    std::optional<double> pausedAt;
    bool isSpent = false;

    bool isLive() const { return !isSpent && owner.isAlive(); }
    bool isRunning() const { return isLive() && !pausedAt; }
    bool isMotion() const { return motion.step != nullptr; }
    bool isEndless() const { return isMotion() ? motion.isEndless : remaining == forever; }
};

bool Timer::isActive() const
{
    const auto held = task.lock();
    return held && held->isLive();
}

void Timer::pause() const
{
    // A task that is already paused is not running, so a second pause keeps the first moment.
    if (const auto held = task.lock(); held && held->isRunning())
        held->pausedAt = scheduler().now();
}

void Timer::resume() const
{
    // Due at 500, paused at 200 and resumed at 1000, a timer fires at 1300. A motion's start
    // shifts likewise, so its elapsed time goes on from where it stood.
    if (const auto held = task.lock(); held && held->pausedAt)
        held->due += scheduler().now() - *std::exchange(held->pausedAt, std::nullopt);
}

void Timer::cancel() const
{
    if (const auto held = task.lock(); held && held->isLive()) {
        // Marked before the notice runs, so a cancel from within the notice does nothing.
        held->isSpent = true;
        tryCall(held->motion.onCancel);
    }
}

Timer Scheduler::add(ScheduledTask task)
{
    return Timer(tasks.emplace_back(std::make_shared<ScheduledTask>(std::move(task))));
}

Timer Scheduler::after(Owner owner, Millis delay, Callback<> action)
{
    return every(std::move(owner), delay, std::move(action), 1);
}

Timer Scheduler::every(Owner owner, Millis interval, Callback<> action, int times)
{
    // The first firing comes one interval from now, not at once.
    return add({std::move(owner), clock + interval, interval, times, std::move(action)});
}

Timer Scheduler::eachFrame(Owner owner, Callback<> action)
{
    // With an interval of 0 the task is due again at the very clock it ran at, which the next
    // frame has reached.
    return every(std::move(owner), 0, std::move(action));
}

Timer Scheduler::animate(Owner owner, Motion motion)
{
    // Braced initialisers are evaluated in order, so `motion.delay` is read before `motion` is
    // moved from.
    return add({.owner = std::move(owner), .due = clock + motion.delay, .motion = std::move(motion)});
}

void Scheduler::controlMotions(const Owner& owner, Control control)
{
    // By index: a cancel notice may start further motions, which are left alone.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (tasks[i]->isMotion() && tasks[i]->owner == owner)
            apply(control, Timer(tasks[i]));
}

void Scheduler::controlAllMotions(Control control)
{
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (tasks[i]->isMotion())
            apply(control, Timer(tasks[i]));
}

void Scheduler::apply(Control control, const Timer& timer)
{
    switch (control) {
    case Control::pause: return timer.pause();
    case Control::resume: return timer.resume();
    case Control::cancel: return timer.cancel();
    }
}

void Scheduler::run(ScheduledTask& task)
{
    if (task.isMotion()) {
        bool goesOn = false;
        reportingFailure([&] { goesOn = task.motion.step(clock - task.due); });
        // A step may have cancelled its own motion; that has had its `onCancel` and must not
        // complete as well.
        if (!goesOn && task.isLive()) {
            task.isSpent = true;
            reportingFailure([&] { tryCall(task.motion.onComplete); });
        }
        return;
    }
    // All bookkeeping comes before the action, so that the action finds its timer in its new state
    // and may pause or cancel it. `forever` is 0 and is never counted down.
    task.isSpent = task.remaining == 1;
    task.remaining -= task.remaining > 1 ? 1 : 0;
    task.due += task.interval;
    // With an interval of 100 and due at 300, a frame at 310 leaves the next at 400, in rhythm; a
    // frame at 650 skips the misses and sets 750.
    if (task.due <= clock)
        task.due = clock + task.interval;
    reportingFailure([&] { tryCall(task.action); });
}

void Scheduler::runFrame(double time)
{
    clock = time;
    // Timers fire in the order of their moments, then motions step in the order of their making.
    dueNow.clear();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i]->isRunning() && tasks[i]->due <= clock)
            dueNow.emplace_back(tasks[i]->isMotion() ? clock + 1 : tasks[i]->due, i);
    // Timers here are due at `clock` or before, so the `clock + 1` given to motions puts them
    // last; equal moments go by index.
    std::ranges::sort(dueNow);
    // Asked again, since a callback earlier in this frame may have paused or cancelled the task or
    // removed its owner.
    for (const auto& [moment, index] : dueNow)
        if (ScheduledTask& task = *tasks[index]; task.isRunning())
            run(task);
    sweep();
}

void Scheduler::sweep()
{
    // What a task captured may schedule more as it goes, so it is destroyed only once the list is whole again.
    for (auto& task : tasks)
        if (!task->isLive())
            spent.push_back(std::move(task));
    // Moving a pointer out left a null in its place.
    std::erase(tasks, nullptr);
    spent.clear();
}

void Scheduler::clear()
{
    // Destroying a task may schedule another, so the list is emptied until it stays empty.
    while (!tasks.empty())
        std::exchange(tasks, {});
}

std::optional<double> Scheduler::nextDue() const
{
    std::optional<double> soonest;
    for (const auto& task : tasks) {
        // A dead task still holds its captures until a sweep, so a frame is wanted at once.
        if (!task->isLive())
            return clock;
        if (task->isRunning())
            soonest = std::min(task->due, soonest.value_or(task->due));
    }
    return soonest;
}

bool Scheduler::hasWorkWithin(Millis horizon) const
{
    return std::ranges::any_of(tasks, [&](const auto& task) {
        // An endless task would keep the answer true for as long as it ran.
        return task->isRunning() && !task->isEndless() && task->due <= clock + horizon;
    });
}
