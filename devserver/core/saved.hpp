// Turns plain structs into JSON and back, from one list of their fields.
#pragma once

#include "util/value.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

/// Inside a struct, after its fields: all their names, in order. Leaving one out does not compile.
#define SAVED(...)                                                                                                     \
    static constexpr std::string_view savedIn()                                                                        \
    {                                                                                                                  \
        return __FILE_NAME__;                                                                                          \
    }                                                                                                                  \
    static auto savedFields(auto& whole)                                                                               \
    {                                                                                                                  \
        auto& [__VA_ARGS__] = whole;                                                                                   \
        return std::pair(std::string_view(#__VA_ARGS__), std::tie(__VA_ARGS__));                                       \
    }

/// The same for a struct declared elsewhere, in namespace `server`: `SAVED_TYPE(Book, it.bookID, it.bookLV);`.
/// The fields of its bases are named too, in any order.
#define SAVED_TYPE(Type, ...)                                                                                          \
    template <>                                                                                                        \
    struct FieldsOf<Type> {                                                                                            \
        static auto savedFields(auto& it)                                                                              \
        {                                                                                                              \
            const auto fields = std::tie(__VA_ARGS__);                                                                 \
            static_assert(std::tuple_size_v<decltype(fields)> == saving::fieldCount<Type>(),                           \
                          "every field of " #Type " must be named, once");                                             \
            return std::pair(std::string_view(#__VA_ARGS__), fields);                                                  \
        }                                                                                                              \
    }

namespace server {

template <class T>
struct FieldsOf {
    static auto savedFields(auto& whole) { return T::savedFields(whole); }
};

namespace saving {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Sequence = requires(T& items) { items.insert(items.end(), std::declval<typename T::value_type>()); };
template <class T>
concept Tuple = requires { std::tuple_size<T>::value; };
template <class T>
concept SelfSaving = requires(T& object, const Value& json) { object.load(json); };

/// Initialises any field of `Whole` but none of its bases, so that braces reach into those field by field.
template <class Whole>
struct AnyField {
    template <class Field>
        requires(!std::is_base_of_v<Field, Whole>)
    operator Field() const;
};

/// Of an aggregate, with those that it inherits: the most initialisers that it takes.
template <class Whole, class... Taken>
constexpr std::size_t fieldCount()
{
    if constexpr (requires { Whole{Taken{}..., AnyField<Whole>{}}; })
        return fieldCount<Whole, Taken..., AnyField<Whole>>();
    else
        return sizeof...(Taken);
}

/// Takes the first name off "a, b, c" or "it.a, it.b".
std::string_view takeName(std::string_view& names);

} // namespace saving

/// Numbers, enums, texts, `Value`, optionals, pairs, arrays, vectors, deques, sets, maps by number, enum or text, and
/// structs with SAVED, nested at will.
template <class T>
Value save(const T& object)
{
    if constexpr (saving::Optional<T>) {
        return object ? server::save(*object) : Value();
    } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string> || std::same_as<T, Value>) {
        return Value(object);
    } else if constexpr (saving::SelfSaving<T>) {
        return object.save();
    } else if constexpr (saving::Map<T>) {
        Value record = Value::record();
        for (const auto& [key, item] : object)
            record.set(Value(key).text(), server::save(item));
        return record;
    } else if constexpr (saving::Sequence<T>) {
        return Value::listOf(object, [](const typename T::value_type& item) { return server::save(item); });
    } else if constexpr (saving::Tuple<T>) {
        return std::apply([](const auto&... items) { return Value::list(server::save(items)...); }, object);
    } else {
        auto fields = FieldsOf<T>::savedFields(object);
        Value record = Value::record();
        std::apply(
            [&](const auto&... field) { (record.set(saving::takeName(fields.first), server::save(field)), ...); },
            fields.second);
        return record;
    }
}

/// What the JSON lacks keeps its default, so a struct can gain fields. What does not fit throws BadAnswer.
template <class T>
void load(const Value& json, T& object)
{
    if (json.isAbsent())
        return;
    if constexpr (saving::Optional<T>) {
        server::load(json, object.emplace());
    } else if constexpr (std::same_as<T, Value>) {
        object = json;
    } else if constexpr (std::same_as<T, std::string>) {
        object = json.text();
    } else if constexpr (std::same_as<T, bool>) {
        object = json.flagOr();
    } else if constexpr (std::is_floating_point_v<T>) {
        object = json.number();
    } else if constexpr (std::is_scalar_v<T>) {
        object = static_cast<T>(json.integer());
    } else if constexpr (saving::SelfSaving<T>) {
        object.load(json);
    } else if constexpr (saving::Map<T>) {
        object.clear();
        for (const auto& [text, item] : json.fields()) {
            typename T::key_type key{};
            server::load(Value(text), key);
            server::load(item, object[key]);
        }
    } else if constexpr (saving::Sequence<T>) {
        object.clear();
        for (const Value& element : json.items()) {
            typename T::value_type item{};
            server::load(element, item);
            object.insert(object.end(), std::move(item));
        }
    } else if constexpr (saving::Tuple<T>) {
        int position = 0;
        std::apply([&](auto&... items) { (server::load(json.at(++position), items), ...); }, object);
    } else {
        auto fields = FieldsOf<T>::savedFields(object);
        std::apply([&](auto&... field) { (server::load(json[saving::takeName(fields.first)], field), ...); },
                   fields.second);
    }
}

} // namespace server
