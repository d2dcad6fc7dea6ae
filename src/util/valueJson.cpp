// Value to and from JSON text. This is the only file that includes the JSON libraries: one parses, one writes.
#include "util/value.hpp"

#include "util/valueArena.hpp"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

using Json = nlohmann::json;

constexpr std::size_t maxTextSize = std::size_t{64} << 20;
constexpr std::size_t maxDepth = 64;
constexpr double largestExactInteger = 9007199254740992.0;
/// Files saved by some editors begin with it; it is no part of the JSON.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// The tree of the tables takes a little less than this many bytes for each byte of their text, so a first chunk of
/// that size is most often the only one.
constexpr std::size_t arenaBytesPerTextByte = 7;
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

} // namespace

/// Builds a Value from the parser's tape: one 64-bit word per scalar, bracket or text, with a number's bits in the word
/// after it, a bracket's end and element count in its own word, and a text's bytes in the document's text buffer.
class TapeReader {
public:
    TapeReader(const simdjson::dom::document& document, ValueArena& arena)
        : tape(document.tape.get()), texts(document.string_buf.get()), arena(arena)
    {
    }

    /// The document's root, which follows the tape's first word.
    Value root()
    {
        Value root;
        read(root, 1);
        return ValueArena::own(std::move(root));
    }

private:
    static char typeAt(std::uint64_t word) { return static_cast<char>(word >> 56); }
    /// Of a bracket: the position after the matching one.
    static std::size_t endOf(std::uint64_t word) { return static_cast<std::uint32_t>(word); }

    std::size_t after(std::size_t at) const
    {
        switch (typeAt(tape[at])) {
        case '[':
        case '{': return endOf(tape[at]);
        case 'l':
        case 'u':
        case 'd': return at + 2;
        default: return at + 1;
        }
    }

    std::size_t countOf(std::size_t at) const
    {
        const auto count = static_cast<std::size_t>(tape[at] >> 32 & simdjson::internal::JSON_COUNT_MASK);
        if (count < simdjson::internal::JSON_COUNT_MASK)
            return count;
        // The word holds counts only up to its mask; a longer list is counted by its elements.
        std::size_t counted = 0;
        for (std::size_t item = at + 1; item + 1 < endOf(tape[at]); item = after(item))
            ++counted;
        return counted;
    }

    std::string_view textAt(std::size_t at) const
    {
        const std::uint8_t* text = texts + (tape[at] & simdjson::internal::JSON_VALUE_MASK);
        std::uint32_t size = 0;
        std::memcpy(&size, text, sizeof size);
        return {reinterpret_cast<const char*>(text + sizeof size), size};
    }

    template <class T>
    T numberAfter(std::size_t at) const
    {
        return std::bit_cast<T>(tape[at + 1]);
    }

    // Each value is written where it is to lie, in place of an absent one: a value made apart and then copied would
    // be read back wide just after being written narrow, which stalls.
    /// The value at `at` into `slot`, holding no count of the arena. Returns the position after it.
    std::size_t read(Value& slot, std::size_t at)
    {
        switch (typeAt(tape[at])) {
        case '[': hold(slot, Value::Kind::list, readList(at)); return endOf(tape[at]);
        case '{': hold(slot, Value::Kind::record, readRecord(at)); return endOf(tape[at]);
        case '"': readText(slot, textAt(at)); return at + 1;
        case 'l': hold(slot, Value::Kind::whole, numberAfter<std::int64_t>(at)); return at + 2;
        case 'u': hold(slot, Value::Kind::real, static_cast<double>(numberAfter<std::uint64_t>(at))); return at + 2;
        case 'd': hold(slot, Value::Kind::real, numberAfter<double>(at)); return at + 2;
        case 't': hold(slot, Value::Kind::boolean, std::int64_t{1}); return at + 1;
        case 'f': hold(slot, Value::Kind::boolean, std::int64_t{0}); return at + 1;
        default: hold(slot, Value::Kind::absent, std::int64_t{0}); return at + 1;
        }
    }

    /// Writes the whole of `slot`, which may hold anything before: a list's elements are not made absent first.
    template <class T>
    static void hold(Value& slot, Value::Kind kind, T held)
    {
        static_assert(sizeof(Value) == 2 * sizeof(std::uint64_t) && offsetof(Value, kind) == sizeof(Value) - 1 &&
                      std::endian::native == std::endian::little);
        // The held word, then the rest of the value, its kind in the last byte, as one more.
        const std::uint64_t rest = std::uint64_t{static_cast<std::uint8_t>(kind)} << 56;
        slot.store(held);
        std::memcpy(reinterpret_cast<char*>(&slot) + sizeof(std::uint64_t), &rest, sizeof rest);
    }

    void readText(Value& slot, std::string_view text)
    {
        if (text.size() > Value::shortTextSize)
            return hold<Value::Block*>(slot, Value::Kind::text, arena.newText(text));
        std::memset(static_cast<void*>(&slot), 0, sizeof slot);
        slot.kind = Value::Kind::shortText;
        slot.shortSize = static_cast<std::uint8_t>(text.size());
        std::memcpy(slot.bytes, text.data(), text.size());
    }

    // A list or record is filled where it lies in the arena, so that, should the heap run out, no element that holds no
    // count is destroyed on the way out. A list's elements are all made absent first, and then filled in turn.
    Value::Block* readList(std::size_t at)
    {
        Value::ListBlock* list = arena.newList(countOf(at));
        Value* slot = list->items.data();
        const std::size_t end = endOf(tape[at]) - 1;
        // Rows are mostly whole numbers, texts and lists of them, which are read here without a call.
        for (std::size_t item = at + 1; item < end;) {
            const char type = typeAt(tape[item]);
            if (type == 'l') {
                hold(*slot++, Value::Kind::whole, numberAfter<std::int64_t>(item));
                item += 2;
            } else if (type == '"') {
                readText(*slot++, textAt(item));
                ++item;
            } else if (type == '[') {
                hold(*slot++, Value::Kind::list, readList(item));
                item = endOf(tape[item]);
            } else {
                item = read(*slot++, item);
            }
        }
        return list;
    }

    Value::Block* readRecord(std::size_t at)
    {
        Value::RecordBlock* record = arena.newRecord();
        const std::size_t end = endOf(tape[at]) - 1;
        // Our own texts write their fields in order, so each is tried at the end first.
        for (std::size_t key = at + 1; key < end;) {
            Value& field = record->fields.try_emplace(record->fields.end(), std::string(textAt(key)))->second;
            // A later field of the same name takes the place of the earlier one, which held no count.
            field.kind = Value::Kind::absent;
            key = read(field, key + 1);
        }
        return record;
    }

    const std::uint64_t* tape;
    const std::uint8_t* texts;
    ValueArena& arena;
};

namespace {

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

static_assert(Value::roomReadPastTheEnd >= simdjson::SIMDJSON_PADDING);

std::optional<Value> Value::parse(std::string_view json, bool hasRoom)
{
    if (json.starts_with(byteOrderMark))
        json.remove_prefix(byteOrderMark.size());
    if (json.size() > maxTextSize)
        return std::nullopt;
    std::optional<simdjson::dom::parser> ownParser;
    simdjson::dom::parser& parser = json.size() <= largestKeptCapacity ? keptParser() : ownParser.emplace(maxTextSize);
    simdjson::dom::element root;
    const bool isRoomy = parser.capacity() >= json.size() && parser.max_depth() == maxDepth;
    if ((!isRoomy && parser.allocate(json.size(), maxDepth)) ||
        parser.parse(json.data(), json.size(), !hasRoom).get(root))
        return std::nullopt;
    ValueArena& arena = ValueArena::open(std::min(json.size() * arenaBytesPerTextByte, largestFirstChunk));
    const struct Closing {
        ValueArena& arena;
        ~Closing() { arena.close(); }
    } closing{arena};
    return TapeReader(parser.doc, arena).root();
}

std::string Value::dump(bool isPretty) const
{
    return toJson(*this).dump(isPretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}
