// Value to and from JSON text. This is the only file that includes the JSON libraries: one parses, one writes.
#include "util/value.hpp"

#include "util/valueArena.hpp"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <cmath>

namespace {

using Json = nlohmann::json;

constexpr std::size_t maxTextSize = std::size_t{64} << 20;
constexpr std::size_t maxDepth = 64;
constexpr double largestExactInteger = 9007199254740992.0;
/// Files saved by some editors begin with it; it is no part of the JSON.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// The tree of the tables takes about this many bytes for each byte of their text; a first chunk of that size is most
/// often the only one.
constexpr std::size_t arenaBytesPerTextByte = 5;
/// A larger text asks for more as it goes, rather than for all at once.
constexpr std::size_t largestFirstChunk = std::size_t{16} << 20;

/// Each thread keeps one parser, with its buffers, for texts up to this size; a larger text has a parser of its own,
/// whose buffers go when it has been read.
constexpr std::size_t largestKeptCapacity = std::size_t{1} << 20;

simdjson::dom::parser& keptParser()
{
    thread_local simdjson::dom::parser kept(largestKeptCapacity);
    return kept;
}

Value fromElement(simdjson::dom::element element, ValueArena& arena)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::ARRAY: {
        const simdjson::dom::array array = element.get_array().value_unsafe();
        Value::List items = arena.newList();
        items.reserve(array.size());
        for (const simdjson::dom::element item : array)
            items.push_back(fromElement(item, arena));
        return arena.list(std::move(items));
    }
    case Type::OBJECT: {
        // Named, as the array above: the result that `get_object` returns lives only to the end of its expression.
        const simdjson::dom::object object = element.get_object().value_unsafe();
        Value::Record fields;
        for (const auto [key, field] : object)
            fields.insert_or_assign(std::string(key), fromElement(field, arena));
        return fields;
    }
    case Type::INT64: return element.get_int64().value_unsafe();
    case Type::UINT64: return static_cast<double>(element.get_uint64().value_unsafe());
    case Type::DOUBLE: return element.get_double().value_unsafe();
    case Type::STRING: return arena.text(element.get_string().value_unsafe());
    case Type::BOOL: return element.get_bool().value_unsafe();
    case Type::NULL_VALUE: return {};
    }
    return {};
}

Json numberToJson(const Value& value)
{
    const double real = value.number();
    const bool isWhole =
        std::abs(real) < largestExactInteger ? real == std::floor(real) : Value(value.integerOr(0)) == value;
    return isWhole ? Json(value.integer()) : Json(real);
}

Json toJson(const Value& value)
{
    if (value.isBoolean())
        return value.flagOr();
    if (value.isNumber())
        return numberToJson(value);
    if (value.isText())
        return value.text();
    Json json = value.isList() ? Json::array() : value.isRecord() ? Json::object() : Json();
    for (const Value& item : value.items())
        json.push_back(toJson(item));
    for (const auto& [key, field] : value.fields())
        json[key] = toJson(field);
    return json;
}

} // namespace

std::optional<Value> Value::parse(std::string_view json)
{
    if (json.starts_with(byteOrderMark))
        json.remove_prefix(byteOrderMark.size());
    if (json.size() > maxTextSize)
        return std::nullopt;
    std::optional<simdjson::dom::parser> ownParser;
    simdjson::dom::parser& parser = json.size() <= largestKeptCapacity ? keptParser() : ownParser.emplace(maxTextSize);
    simdjson::dom::element root;
    const bool isRoomy = parser.capacity() >= json.size() && parser.max_depth() == maxDepth;
    if ((!isRoomy && parser.allocate(json.size(), maxDepth)) || parser.parse(json.data(), json.size()).get(root))
        return std::nullopt;
    ValueArena& arena = ValueArena::open(std::min(json.size() * arenaBytesPerTextByte, largestFirstChunk));
    const struct Closing {
        ValueArena& arena;
        ~Closing() { arena.close(); }
    } closing{arena};
    return fromElement(root, arena);
}

std::string Value::dump(bool isPretty) const
{
    return toJson(*this).dump(isPretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}
