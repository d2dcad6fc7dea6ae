// The structs that features keep with a role or with the world, one of each type, made on first use.
#pragma once

#include "devserver/core/saved.hpp"

#include <map>
#include <memory>
#include <source_location>
#include <string>

namespace server {

class StateBag {
public:
    StateBag() = default;
    StateBag(const StateBag& other);
    StateBag(StateBag&&) noexcept = default;
    StateBag& operator=(StateBag other) noexcept;
    ~StateBag() = default;

    template <class T>
    T& get()
    {
        return find<T>();
    }
    template <class T>
    const T& get() const
    {
        return find<T>();
    }

    Value save() const;
    void load(const Value& json);

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual std::unique_ptr<Slot> clone() const = 0;
        virtual Value save() const = 0;
    };
    template <class T>
    struct SlotOf final : Slot {
        T state{};
        std::unique_ptr<Slot> clone() const override { return std::make_unique<SlotOf>(*this); }
        Value save() const override { return server::save(state); }
    };

    /// "collection.Stocks" for `Stocks` of collection.cpp, so that two features may choose the same name.
    static std::string keyFrom(std::string_view file, std::string_view signature);

    template <class T>
    T& find() const
    {
        static const std::string key = keyFrom(T::savedIn(), std::source_location::current().function_name());
        auto found = slots.find(key);
        if (found == slots.end()) {
            auto slot = std::make_unique<SlotOf<T>>();
            server::load(stored[key], slot->state);
            found = slots.emplace(key, std::move(slot)).first;
        }
        return static_cast<SlotOf<T>&>(*found->second).state;
    }

    /// As read from the file. A state is decoded when its feature first asks, since only the feature knows its type.
    Value stored;
    mutable std::map<std::string, std::unique_ptr<Slot>> slots;
};

} // namespace server
