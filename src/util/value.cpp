#include "util/value.hpp"

#include "util/numberText.hpp"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace {

const Value absentValue;
const Value::List noItems;
const Value::Record noFields;

constexpr double integerLimit = 9223372036854775808.0;

} // namespace

Value::Value(std::string text) : kind(Kind::text), held{.text = new std::string(std::move(text))} {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(List items) : kind(Kind::list), held{.list = new List(std::move(items))} {}
Value::Value(Record fields) : kind(Kind::record), held{.record = new Record(std::move(fields))} {}
Value::Value(std::initializer_list<Record::value_type> fields) : Value(Record(fields)) {}

Value::Value(const Value& other) : kind(other.kind), held(other.held)
{
    if (kind == Kind::text)
        held.text = new std::string(*other.held.text);
    else if (kind == Kind::list)
        held.list = new List(*other.held.list);
    else if (kind == Kind::record)
        held.record = new Record(*other.held.record);
}

Value::Value(Value&& other) noexcept : kind(std::exchange(other.kind, Kind::absent)), held(other.held) {}

Value& Value::operator=(Value other) noexcept
{
    std::swap(kind, other.kind);
    std::swap(held, other.held);
    return *this;
}

Value::~Value()
{
    if (kind == Kind::text)
        delete held.text;
    else if (kind == Kind::list)
        delete held.list;
    else if (kind == Kind::record)
        delete held.record;
}

const Value& Value::operator[](std::string_view key) const
{
    const auto found = fields().find(key);
    return found == fields().end() ? absentValue : found->second;
}

const Value& Value::at(std::int64_t position) const
{
    return position >= 1 && position <= std::ssize(items()) ? items()[position - 1] : absentValue;
}

const Value::List& Value::items() const
{
    return isList() ? *held.list : noItems;
}

const Value::Record& Value::fields() const
{
    return isRecord() ? *held.record : noFields;
}

int Value::size() const
{
    return static_cast<int>(items().size() + fields().size());
}

std::optional<double> Value::asNumber() const
{
    switch (kind) {
    case Kind::whole: return static_cast<double>(held.whole);
    case Kind::real: return held.real;
    case Kind::text: return parseNumber(*held.text);
    default: return std::nullopt;
    }
}

std::optional<std::int64_t> Value::asInteger() const
{
    if (kind == Kind::whole)
        return held.whole;
    if (isText())
        if (const auto whole = parseInteger(*held.text))
            return whole;
    const auto real = asNumber();
    if (!real || !(std::abs(*real) < integerLimit))
        return std::nullopt;
    return static_cast<std::int64_t>(std::floor(*real));
}

void Value::reject(std::string_view wanted) const
{
    throw BadAnswer(fmt::format("expected {}, got {:.60}", wanted, dump()));
}

std::int64_t Value::integer() const
{
    const auto whole = asInteger();
    if (!whole)
        reject("an integer");
    return *whole;
}

std::int64_t Value::integerOr(std::int64_t fallback) const
{
    return asInteger().value_or(fallback);
}

int Value::int32() const
{
    const auto whole = integer();
    if (!std::in_range<int>(whole))
        reject("a 32-bit integer");
    return static_cast<int>(whole);
}

int Value::int32Or(int fallback) const
{
    const auto whole = integerOr(fallback);
    return std::in_range<int>(whole) ? static_cast<int>(whole) : fallback;
}

double Value::number() const
{
    const auto real = asNumber();
    if (!real)
        reject("a number");
    return *real;
}

double Value::numberOr(double fallback) const
{
    return asNumber().value_or(fallback);
}

std::string Value::text() const
{
    if (!isText() && !isNumber())
        reject("a text");
    return textOr();
}

std::string Value::textOr(std::string_view fallback) const
{
    switch (kind) {
    case Kind::text: return *held.text;
    case Kind::whole: return std::to_string(held.whole);
    case Kind::real: return numberText(held.real);
    default: return std::string(fallback);
    }
}

bool Value::flagOr(bool fallback) const
{
    return isBoolean() ? held.whole != 0 : numberOr(fallback ? 1 : 0) != 0;
}

Value::List& Value::editItems()
{
    if (!isList())
        *this = List();
    return *held.list;
}

Value::Record& Value::editFields()
{
    if (!isRecord())
        *this = Record();
    return *held.record;
}

Value& Value::slot(std::string_view key)
{
    return editFields()[std::string(key)];
}

void Value::erase(std::string_view key)
{
    if (isRecord())
        held.record->erase(std::string(key));
}

void Value::push(Value item)
{
    editItems().push_back(std::move(item));
}

bool Value::operator==(const Value& other) const
{
    if (kind != other.kind)
        return isNumber() && other.isNumber() && number() == other.number();
    switch (kind) {
    case Kind::absent: return true;
    case Kind::boolean:
    case Kind::whole: return held.whole == other.held.whole;
    case Kind::real: return held.real == other.held.real;
    case Kind::text: return *held.text == *other.held.text;
    case Kind::list: return *held.list == *other.held.list;
    case Kind::record: return *held.record == *other.held.record;
    }
    return false;
}
