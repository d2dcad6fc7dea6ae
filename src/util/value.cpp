/*
 * Keeps JSON values cheap to copy by counting who shares their memory, converts loosely typed ones
 * on reading, and separates shared ones before a change. A block of its own carries its count,
 * while a block read into an arena uses the arena's count, so the two paths meet in `share` and
 * `release`. Readers go through `asNumber` and `asInteger`, then either throw through `reject` or
 * give a fallback. Writers go through `ownList` and `ownRecord`, which leave other copies as they
 * were.
 */
#include "util/value.hpp"

#include "util/numberText.hpp"
#include "util/valueArena.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <ostream>
#include <utility>

ValueArena& ValueArena::open(std::size_t expected)
{
    // The arena lies at the start of its own first chunk, so its size comes on top of the room
    // asked for, which is at least 1024 bytes.
    const std::size_t size = std::max<std::size_t>(expected, 1024) + sizeof(ValueArena);
    return *new (::operator new(size)) ValueArena(size);
}

ValueArena::ValueArena(std::size_t firstSize)
    : chunkSize(firstSize),
      next(reinterpret_cast<std::byte*>(this + 1)),
      end(reinterpret_cast<std::byte*>(this) + firstSize)
{
}

// What is left of the current chunk stays unused. Doubling keeps chunks few, and the other bound
// fits a single large block: with an 8-byte `Chunk`, a chunk of 2000 bytes is followed by one of
// 4000, or of 9008 when 9000 are needed.
void ValueArena::grow(std::size_t size)
{
    chunkSize = std::max(chunkSize * 2, size + sizeof(Chunk));
    auto* chunk = new (::operator new(chunkSize)) Chunk{later};
    later = chunk;
    next = reinterpret_cast<std::byte*>(chunk + 1);
    end = reinterpret_cast<std::byte*>(chunk) + chunkSize;
}

Value::RecordBlock* ValueArena::newRecord()
{
    auto* made = new (allocate(sizeof(Value::RecordBlock))) Value::RecordBlock;
    made->arena = this;
    // Chains the record for `freeAll`, which would otherwise leak the map nodes that its fields
    // keep on the heap.
    made->earlier = std::exchange(lastRecord, made);
    return made;
}

Value ValueArena::own(Value made)
{
    // Short texts and numbers point to no arena, so they take no count.
    if (made.holdsBlock())
        made.block()->arena->retain();
    return made;
}

void ValueArena::release() noexcept
{
    // Acquire and release ordering makes what other threads did with the arena happen before the
    // last owner frees it.
    if (live.fetch_sub(1, std::memory_order_acq_rel) == 1)
        freeAll();
}

void ValueArena::freeAll() noexcept
{
    // The fields that point here hold no count: they are let go of before their records are destroyed.
    for (Value::RecordBlock* record = lastRecord; record;) {
        // Otherwise destroying the map would run `release` on each block that a field points to,
        // giving back counts never taken from an arena already going.
        for (auto& [key, field] : record->fields)
            field.kind = Value::Kind::absent;
        // The exchange reads `earlier` before the record is destroyed; the loop over the chunks
        // below relies on the same order.
        std::destroy_at(std::exchange(record, record->earlier));
    }
    for (Chunk* chunk = later; chunk;)
        ::operator delete(std::exchange(chunk, chunk->previous));
    // The first chunk goes last, as it holds the arena, and with it the `later` pointer just
    // walked.
    this->~ValueArena();
    ::operator delete(this);
}

void* allocateIn(ValueArena& arena, std::size_t size)
{
    return arena.allocate(size);
}

namespace {

const Value::Record noFields;

constexpr double integerLimit = 9223372036854775808.0;

} // namespace

Value::Value(std::string text) : Value(std::string_view(text)) {}

Value::Value(std::string_view text)
{
    // 14 bytes still fit in place; 15 take a block.
    if (text.size() <= shortTextSize) {
        kind = Kind::shortText;
        shortSize = static_cast<std::uint8_t>(text.size());
        std::memcpy(bytes, text.data(), text.size());
    } else {
        kind = Kind::text;
        store<Block*>(TextBlock::make(::operator new(TextBlock::bytesFor(text)), text));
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

// Runs after the bits were copied, so both values point to the same block. An arena is asked first
// because its blocks leave `owners` unused. A lent block is replaced by a new one with a count of
// 1, and the original keeps its own.
void Value::share()
{
    if (kind == Kind::borrowedText) {
        kind = Kind::text;
        return block()->arena->retain();
    }
    if (ValueArena* arena = block()->arena)
        arena->retain();
    else if (!block()->isLent)
        block()->owners.fetch_add(1, std::memory_order_relaxed);
    else if (kind == Kind::list)
        store<Block*>(new ListBlock(static_cast<ListBlock*>(block())->items));
    else
        store<Block*>(new RecordBlock(static_cast<RecordBlock*>(block())->fields));
}

void Value::release() noexcept
{
    if (ValueArena* arena = block()->arena)
        return arena->release();
    if (block()->owners.fetch_sub(1, std::memory_order_acq_rel) > 1)
        return;
    // The block has no virtual destructor, so the kind picks the type to delete. A text was placed
    // in raw memory larger than `TextBlock` and goes back the same way.
    if (kind == Kind::list)
        delete static_cast<ListBlock*>(block());
    else if (kind == Kind::record)
        delete static_cast<RecordBlock*>(block());
    else
        ::operator delete(block());
}

std::string_view Value::textView() const
{
    if (kind == Kind::shortText)
        return {bytes, shortSize};
    auto* text = static_cast<TextBlock*>(block());
    return {text->chars(), text->size};
}

// Gives a reference into the record or to the static absent value, so lookups can be chained
// through missing fields. It must not outlive the record or the erasing of that field.
const Value& Value::operator[](std::string_view key) const
{
    const auto found = fields().find(key);
    return found == fields().end() ? absent : found->second;
}

const Value::Record& Value::fields() const
{
    return isRecord() ? static_cast<RecordBlock*>(block())->fields : noFields;
}

int Value::size() const
{
    // At least one of the two is empty, so the sum is the size of the other; a text or a number
    // gives 0.
    return static_cast<int>(items().size() + fields().size());
}

std::optional<double> Value::asNumber() const
{
    switch (kind) {
    case Kind::whole: return static_cast<double>(load<std::int64_t>());
    case Kind::real: return load<double>();
    case Kind::shortText:
    case Kind::borrowedText:
    case Kind::text: return parseNumber(textView());
    default: return std::nullopt;
    }
}

std::optional<std::int64_t> Value::asInteger() const
{
    if (kind == Kind::whole)
        return load<std::int64_t>();
    // Tried before the double, which cannot hold every integer above 2^53 exactly.
    if (isText())
        if (const auto whole = parseInteger(textView()))
            return whole;
    const auto real = asNumber();
    // Written as a negated comparison so that NaN is refused too; converting it or anything out of
    // range would be undefined.
    if (!real || !(std::abs(*real) < integerLimit))
        return std::nullopt;
    // Rounds down, not towards zero: 2.7 gives 2 and -2.5 gives -3.
    return static_cast<std::int64_t>(std::floor(*real));
}

void Value::reject(std::string_view wanted) const
{
    throw BadAnswer(fmt::format("expected {}, got {:.60}", wanted, dump()));
}

std::int64_t Value::readInteger() const
{
    const auto whole = asInteger();
    if (!whole)
        reject("an integer");
    return *whole;
}

std::int64_t Value::readIntegerOr(std::int64_t fallback) const
{
    return asInteger().value_or(fallback);
}

int Value::readInt32() const
{
    const auto whole = integer();
    if (!std::in_range<int>(whole))
        reject("a 32-bit integer");
    return static_cast<int>(whole);
}

int Value::readInt32Or(int fallback) const
{
    const auto whole = integerOr(fallback);
    // A number that does not fit gives the fallback rather than a truncated value: 3000000000 with
    // fallback 7 gives 7.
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
    case Kind::borrowedText:
    case Kind::text: return std::string(textView());
    case Kind::whole: return std::to_string(load<std::int64_t>());
    case Kind::real: return numberText(load<double>());
    default: return std::string(fallback);
    }
}

SharedText Value::readSharedText() const
{
    if (!isText() && !isNumber())
        reject("a text");
    return readSharedTextOr({});
}

BorrowedTexts::BorrowedTexts(const Value& owner) : outer(borrowedArena)
{
    // `holdsBlock` comes first, as the bytes of other kinds are no pointer. An owner without an
    // arena sets null, so nothing is borrowed while this lives.
    borrowedArena = owner.holdsBlock() ? owner.block()->arena : nullptr;
}

BorrowedTexts::~BorrowedTexts()
{
    // Puts back the enclosing borrower's arena, so nested ones must end in reverse order.
    borrowedArena = outer;
}

SharedText Value::readSharedTextOr(std::string_view fallback) const
{
    // A text is copied as a Value, which takes a count; anything else becomes a new text.
    return isText() ? SharedText(*this) : SharedText(Value(textOr(fallback)));
}

std::ostream& operator<<(std::ostream& stream, const SharedText& text)
{
    return stream << text.view();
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
    // Set only after `ownList`, so it marks the block being handed out. Later copies then
    // duplicate it, whereas `push` and `set` hand out no reference and leave it shareable.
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
    // Checked here because `ownRecord` would turn any other kind into an empty record.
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
    // Whole against real compares as doubles, so above 2^53 near neighbours can be equal:
    // 9007199254740993 equals 9007199254740992.0.
    if (kind != other.kind)
        return isNumber() && other.isNumber() && number() == other.number();
    switch (kind) {
    case Kind::absent: return true;
    case Kind::boolean:
    case Kind::whole: return load<std::int64_t>() == other.load<std::int64_t>();
    case Kind::real: return load<double>() == other.load<double>();
    // Copies that still share a block are equal without a walk through their elements.
    case Kind::list: return block() == other.block() || items() == other.items();
    case Kind::record: return block() == other.block() || fields() == other.fields();
    default: return false;
    }
}
