// The client thread's processor time spent inside the graphics driver's costly calls: uploads, draws and clears. A
// software driver does in them the vertex and state work that a phone's graphics processor does, so a frame's own
// time is its whole time less this.
#pragma once

#include <chrono>
#include <ctime>

class DriverClock {
public:
    /// Counts the time from its making to its end as the driver's.
    class Span {
    public:
        explicit Span(DriverClock& clock) : clock(clock), begun(now()) {}
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;
        ~Span() { clock.spent += now() - begun; }

    private:
        DriverClock& clock;
        std::chrono::nanoseconds begun;
    };

    std::chrono::nanoseconds spent{};

    /// This thread's processor time so far.
    static std::chrono::nanoseconds now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }
};
