// A notice from a lower layer to whoever above cares to listen.
#pragma once

#include "util/lifetime.hpp"

#include <vector>

template <class... Args>
class Signal {
public:
    /// `listener` runs at every emit for as long as `owner` lives.
    void connect(Owner owner, Callback<Args...> listener)
    {
        std::erase_if(slots, [](const Slot& slot) { return !slot.owner.isAlive(); });
        slots.push_back({std::move(owner), std::move(listener)});
    }

    /// A listener may connect, emit, or destroy the signal; one connected meanwhile waits for the next emit.
    void emit(Args... args) const
    {
        for (const Slot& slot : std::vector<Slot>(slots))
            if (slot.owner.isAlive())
                slot.listener(args...);
    }

private:
    struct Slot {
        Owner owner;
        Callback<Args...> listener;
    };
    std::vector<Slot> slots;
};
