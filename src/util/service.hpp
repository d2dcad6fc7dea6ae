// The base of a stateful service: one instance at a time, built by the App or a test and reached through an accessor.
#pragma once

#include "util/lifetime.hpp"

#include <stdexcept>
#include <string>
#include <typeinfo>

template <class T>
class Service : public Lifetime {
public:
    static bool exists() { return current != nullptr; }

    static T& instance()
    {
        if (!current)
            throw std::logic_error(std::string("service is not running: ") + typeid(T).name());
        return static_cast<T&>(*current);
    }

protected:
    Service()
    {
        if (current)
            throw std::logic_error(std::string("service started twice: ") + typeid(T).name());
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};
