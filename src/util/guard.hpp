// A scoped hold on something, which can be captured by callbacks and lets go when its last copy goes.
#pragma once

#include "util/lifetime.hpp"

class [[nodiscard]] Guard {
public:
    Guard() = default;
    explicit Guard(Callback<> onRelease) : hold(std::make_shared<Hold>(std::move(onRelease))) {}

    bool isHeld() const { return hold && hold->onRelease; }

    /// Lets go now, for every copy.
    void release() const
    {
        if (hold)
            tryCall(std::exchange(hold->onRelease, nullptr));
    }

private:
    struct Hold {
        explicit Hold(Callback<> action) : onRelease(std::move(action)) {}
        ~Hold() { tryCall(onRelease); }
        Callback<> onRelease;
    };
    std::shared_ptr<Hold> hold;
};
