// A weak, checked reference to a display object. Only its parent owns an object; everyone else holds one of these.
#pragma once

#include "util/lifetime.hpp"

#include <concepts>
#include <stdexcept>

struct DeadHandle : std::logic_error {
    DeadHandle() : std::logic_error("a display object was used after its removal") {}
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : object(object), life(object)
    {
    }
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : object(other.get()), life(other.life)
    {
    }

    /// False when empty, and once the object has been removed.
    explicit operator bool() const { return life.isAlive(); }
    /// Null when dead.
    T* get() const { return life.isAlive() ? object : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!life.isAlive())
            throw DeadHandle();
        return *object;
    }

    /// Removes the object, if it is still there.
    void remove() const
    {
        if (T* alive = get())
            alive->removeSelf();
    }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Handle<U> as() const
    {
        return dynamic_cast<U*>(get());
    }

    operator Owner() const { return life; }
    bool operator==(const Handle& other) const { return life == other.life; }

private:
    template <class>
    friend class Handle;

    T* object = nullptr;
    Owner life;
};
