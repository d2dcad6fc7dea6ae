// Knowing whether something still lives without keeping it alive.
#pragma once

#include <functional>
#include <memory>
#include <utility>

template <class... Args>
using Callback = std::function<void(Args...)>;

/// Calls `callback` when there is one.
template <class... Params, class... Args>
void tryCall(const Callback<Params...>& callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// The base, or a member, of anything that owns timers, listeners or requests. It ends at the latest with its object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    bool isAlive() const { return *alive; }

    /// Wraps `action` so that calling it after the end does nothing.
    template <class Action>
    auto whileAlive(Action action) const
    {
        return [alive = alive, action = std::move(action)](auto&&... args) mutable
            requires std::is_invocable_v<Action&, decltype(args)...>
        {
            if (*alive)
                action(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void end() { *alive = false; }

private:
    friend class Owner;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A weak view of a Lifetime; pass `this` or a Handle. The empty Owner is dead.
class Owner {
public:
    Owner() = default;
    Owner(const Lifetime& lifetime) : alive(lifetime.alive) {}
    Owner(const Lifetime* lifetime) : alive(lifetime ? lifetime->alive : nullptr) {}

    bool isAlive() const { return alive && *alive; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<const bool> alive;
};
