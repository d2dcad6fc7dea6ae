#include "util/value.hpp"

#include "util/numberText.hpp"

#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <new>
#include <utility>

/// What copies of a Value share. A block that has lent a reference for editing is copied in full instead, so that no
/// edit made through that reference reaches a copy.
struct Value::Block {
    std::atomic<std::int32_t> owners{1};
    bool isLent = false;

    bool isShared() const { return owners.load(std::memory_order_acquire) > 1; }
};

struct Value::TextBlock : Block {
    std::size_t size;

    char* chars() { return reinterpret_cast<char*>(this + 1); }
    static TextBlock* make(std::string_view text)
    {
        auto* made = new (::operator new(sizeof(TextBlock) + text.size())) TextBlock;
        made->size = text.size();
        std::memcpy(made->chars(), text.data(), text.size());
        return made;
    }
    static void destroy(TextBlock* text)
    {
        text->~TextBlock();
        ::operator delete(text);
    }
};

struct Value::ListBlock : Block {
    explicit ListBlock(List items) : items(std::move(items)) {}
    List items;
};

struct Value::RecordBlock : Block {
    explicit RecordBlock(Record fields) : fields(std::move(fields)) {}
    Record fields;
};

namespace {

const Value absentValue;
const Value::List noItems;
const Value::Record noFields;

constexpr double integerLimit = 9223372036854775808.0;

} // namespace

Value::Value(std::string text) : Value(std::string_view(text)) {}

Value::Value(std::string_view text)
{
    if (text.size() <= shortTextSize) {
        kind = Kind::shortText;
        shortSize = static_cast<std::uint8_t>(text.size());
        std::memcpy(bytes, text.data(), text.size());
    } else {
        kind = Kind::text;
        store<Block*>(TextBlock::make(text));
    }
}

Value::Value(const char* text) : Value(std::string_view(text)) {}
Value::Value(List items) : kind(Kind::list)
{
    store<Block*>(new ListBlock(std::move(items)));
}
Value::Value(Record fields) : kind(Kind::record)
{
    store<Block*>(new RecordBlock(std::move(fields)));
}
Value::Value(std::initializer_list<Record::value_type> fields) : Value(Record(fields)) {}

Value::Value(const Value& other) : shortSize(other.shortSize), kind(other.kind)
{
    std::memcpy(bytes, other.bytes, sizeof bytes);
    if (!holdsBlock())
        return;
    if (!other.block()->isLent)
        other.block()->owners.fetch_add(1, std::memory_order_relaxed);
    else if (kind == Kind::list)
        store<Block*>(new ListBlock(static_cast<ListBlock*>(other.block())->items));
    else
        store<Block*>(new RecordBlock(static_cast<RecordBlock*>(other.block())->fields));
}

Value::Value(Value&& other) noexcept : shortSize(other.shortSize), kind(std::exchange(other.kind, Kind::absent))
{
    std::memcpy(bytes, other.bytes, sizeof bytes);
}

Value& Value::operator=(Value other) noexcept
{
    std::swap(bytes, other.bytes);
    std::swap(shortSize, other.shortSize);
    std::swap(kind, other.kind);
    return *this;
}

Value::~Value()
{
    release();
}

void Value::release() noexcept
{
    if (!holdsBlock() || block()->owners.fetch_sub(1, std::memory_order_acq_rel) > 1)
        return;
    if (kind == Kind::text)
        TextBlock::destroy(static_cast<TextBlock*>(block()));
    else if (kind == Kind::list)
        delete static_cast<ListBlock*>(block());
    else
        delete static_cast<RecordBlock*>(block());
}

std::string_view Value::textView() const
{
    if (kind == Kind::shortText)
        return {bytes, shortSize};
    auto* text = static_cast<TextBlock*>(block());
    return {text->chars(), text->size};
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
    return isList() ? static_cast<ListBlock*>(block())->items : noItems;
}

const Value::Record& Value::fields() const
{
    return isRecord() ? static_cast<RecordBlock*>(block())->fields : noFields;
}

int Value::size() const
{
    return static_cast<int>(items().size() + fields().size());
}

std::optional<double> Value::asNumber() const
{
    switch (kind) {
    case Kind::whole: return static_cast<double>(load<std::int64_t>());
    case Kind::real: return load<double>();
    case Kind::shortText:
    case Kind::text: return parseNumber(textView());
    default: return std::nullopt;
    }
}

std::optional<std::int64_t> Value::asInteger() const
{
    if (kind == Kind::whole)
        return load<std::int64_t>();
    if (isText())
        if (const auto whole = parseInteger(textView()))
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
    case Kind::shortText:
    case Kind::text: return std::string(textView());
    case Kind::whole: return std::to_string(load<std::int64_t>());
    case Kind::real: return numberText(load<double>());
    default: return std::string(fallback);
    }
}

bool Value::flagOr(bool fallback) const
{
    return isBoolean() ? load<std::int64_t>() != 0 : numberOr(fallback ? 1 : 0) != 0;
}

Value::ListBlock& Value::ownList()
{
    if (!isList())
        *this = List();
    else if (block()->isShared())
        *this = Value(List(items()));
    return *static_cast<ListBlock*>(block());
}

Value::RecordBlock& Value::ownRecord()
{
    if (!isRecord())
        *this = Record();
    else if (block()->isShared())
        *this = Value(Record(fields()));
    return *static_cast<RecordBlock*>(block());
}

Value::List& Value::editItems()
{
    ListBlock& list = ownList();
    list.isLent = true;
    return list.items;
}

Value::Record& Value::editFields()
{
    RecordBlock& record = ownRecord();
    record.isLent = true;
    return record.fields;
}

Value& Value::slot(std::string_view key)
{
    return editFields()[std::string(key)];
}

void Value::set(std::string_view key, Value value)
{
    ownRecord().fields[std::string(key)] = std::move(value);
}

void Value::erase(std::string_view key)
{
    if (isRecord())
        ownRecord().fields.erase(std::string(key));
}

void Value::push(Value item)
{
    ownList().items.push_back(std::move(item));
}

bool Value::operator==(const Value& other) const
{
    if (isText() && other.isText())
        return textView() == other.textView();
    if (kind != other.kind)
        return isNumber() && other.isNumber() && number() == other.number();
    switch (kind) {
    case Kind::absent: return true;
    case Kind::boolean:
    case Kind::whole: return load<std::int64_t>() == other.load<std::int64_t>();
    case Kind::real: return load<double>() == other.load<double>();
    case Kind::list: return block() == other.block() || items() == other.items();
    case Kind::record: return block() == other.block() || fields() == other.fields();
    default: return false;
    }
}
