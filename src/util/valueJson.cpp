// Value to and from JSON text. This is the only file that includes the JSON library.
#include "util/value.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Json = nlohmann::json;

constexpr std::size_t maxTextSize = std::size_t{64} << 20;
constexpr std::size_t maxDepth = 64;
constexpr double largestExactInteger = 9007199254740992.0;

/// Builds a Value straight from the parser's events, with no tree of the library's in between.
struct Builder {
    Value root;
    std::vector<Value*> open;
    std::string pendingKey;

    Value& place(Value value)
    {
        if (open.empty())
            return root = std::move(value);
        if (open.back()->isList())
            return open.back()->editItems().emplace_back(std::move(value));
        return open.back()->editFields()[std::move(pendingKey)] = std::move(value);
    }

    bool add(Value value)
    {
        place(std::move(value));
        return true;
    }

    bool enter(Value container)
    {
        open.push_back(&place(std::move(container)));
        return open.size() <= maxDepth;
    }

    bool leave()
    {
        open.pop_back();
        return true;
    }

    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(std::int64_t whole) { return add(whole); }
    bool number_unsigned(std::uint64_t whole)
    {
        return std::in_range<std::int64_t>(whole) ? add(whole) : add(static_cast<double>(whole));
    }
    bool number_float(double real, const std::string&) { return add(real); }
    bool string(std::string& text) { return add(text); }
    bool binary(Json::binary_t&) { return false; }
    bool key(std::string& name)
    {
        pendingKey = name;
        return true;
    }
    bool start_object(std::size_t) { return enter(Value::record()); }
    bool end_object() { return leave(); }
    bool start_array(std::size_t) { return enter(Value::list()); }
    bool end_array() { return leave(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }
};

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
    Builder builder;
    if (json.size() > maxTextSize || !Json::sax_parse(json, &builder))
        return std::nullopt;
    return std::move(builder.root);
}

std::string Value::dump(bool isPretty) const
{
    return toJson(*this).dump(isPretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}
