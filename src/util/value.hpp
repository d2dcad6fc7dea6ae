// A JSON value that absorbs the looseness of the wire: lists read by position, numbers sent as text, absent fields.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// A count of anything that the player can hold.
using Amount = std::int64_t;
/// A duration, or a moment of game time.
using Seconds = std::int64_t;

/// An answer, a table or a file does not hold what its reader needs.
struct BadAnswer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ValueArena;
class SharedText;
void* allocateIn(ValueArena& arena, std::size_t size);

/// The lists read from one JSON text keep their elements in one arena, which goes with the last of them. A list made or
/// copied by the program keeps them on the heap.
template <class T>
class ValueAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    ValueAllocator() = default;
    explicit ValueAllocator(ValueArena* arena) : arena(arena) {}
    template <class U>
    ValueAllocator(const ValueAllocator<U>& other) : arena(other.arena)
    {
    }

    T* allocate(std::size_t count)
    {
        return arena ? static_cast<T*>(allocateIn(*arena, count * sizeof(T))) : std::allocator<T>().allocate(count);
    }
    void deallocate(T* items, std::size_t count)
    {
        if (!arena)
            std::allocator<T>().deallocate(items, count);
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
    /// A list made in an arena is made at its size and then filled element by element, each written whole where it
    /// lies, so its elements are not made absent first.
    template <class U>
    void construct(U* place)
    {
        if (!arena)
            ::new (static_cast<void*>(place)) U();
    }
    ValueAllocator select_on_container_copy_construction() const { return {}; }
    bool operator==(const ValueAllocator& other) const { return arena == other.arena; }

    ValueArena* arena = nullptr;
};

/// Copies are cheap: long texts, lists and records are shared until one of the copies is changed.
class Value {
public:
    using List = std::vector<Value, ValueAllocator<Value>>;
    using Record = std::map<std::string, Value, std::less<>>;

    /// The absent value; JSON's null.
    Value() = default;
    template <std::same_as<bool> T>
    Value(T flag) : kind(Kind::boolean)
    {
        store<std::int64_t>(flag);
    }
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>
    Value(T whole) : kind(Kind::whole)
    {
        store(static_cast<std::int64_t>(whole));
    }
    Value(double number) : kind(Kind::real) { store(number); }
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(List items);
    Value(Record fields);
    /// A record: `Value{{"cmd", "030201"}, {"typeID", 2}}`.
    Value(std::initializer_list<Record::value_type> fields);

    /// A list of the arguments: `Value::list(1, 2, 0, amount)`.
    template <class... Items>
    static Value list(Items&&... items)
    {
        List result;
        (result.emplace_back(std::forward<Items>(items)), ...);
        return result;
    }
    /// A list of `encode(item)` for each item of `range`; of the items themselves by default.
    template <class Range, class Encode = std::identity>
    static Value listOf(const Range& range, Encode encode = {})
    {
        List result;
        for (const auto& item : range)
            result.emplace_back(std::invoke(encode, item));
        return result;
    }
    static Value record() { return Record(); }

    Value(const Value& other) : shortSize(other.shortSize), kind(other.kind)
    {
        std::memcpy(bytes, other.bytes, sizeof bytes);
        if (kind >= Kind::borrowedText)
            share();
    }
    Value(Value&& other) noexcept : shortSize(other.shortSize), kind(std::exchange(other.kind, Kind::absent))
    {
        std::memcpy(bytes, other.bytes, sizeof bytes);
    }
    Value& operator=(Value other) noexcept
    {
        std::swap(bytes, other.bytes);
        std::swap(shortSize, other.shortSize);
        std::swap(kind, other.kind);
        return *this;
    }
    ~Value()
    {
        if (holdsBlock())
            release();
    }

    /// Nothing for text that is not JSON, or is too long or too deeply nested.
    static std::optional<Value> parse(std::string_view json) { return parse(json, false); }
    /// The same; a string with room for this many bytes after its text is read where it lies, not copied first.
    template <std::same_as<std::string> Text>
    static std::optional<Value> parse(const Text& json)
    {
        return parse(json, json.capacity() - json.size() >= roomReadPastTheEnd);
    }
    static constexpr std::size_t roomReadPastTheEnd = 64;
    /// Compact JSON, or indented by two. Broken UTF-8 is replaced.
    std::string dump(bool isPretty = false) const;

    bool isPresent() const { return kind != Kind::absent; }
    bool isAbsent() const { return kind == Kind::absent; }
    bool isBoolean() const { return kind == Kind::boolean; }
    bool isNumber() const { return kind == Kind::whole || kind == Kind::real; }
    bool isText() const { return kind >= Kind::shortText && kind <= Kind::text; }
    bool isList() const { return kind == Kind::list; }
    bool isRecord() const { return kind == Kind::record; }

    /// A record's field; absent when there is none.
    const Value& operator[](std::string_view key) const;
    /// A list's element, counted from 1 as on the wire; absent when there is none.
    const Value& at(std::int64_t position) const
    {
        const List& list = items();
        return position >= 1 && position <= std::ssize(list) ? list[position - 1] : absent;
    }
    /// The elements of a list; none for anything else.
    const List& items() const { return isList() ? static_cast<const ListBlock*>(block())->items : noItems; }
    /// The fields of a record; none for anything else.
    const Record& fields() const;
    /// How many elements or fields there are.
    int size() const;

    // Numbers may arrive as text. The plain readers throw BadAnswer on anything else; the `Or` readers never throw.
    // A whole number, as tables mostly hold, is read in place; anything else by a call.
    std::int64_t integer() const { return kind == Kind::whole ? load<std::int64_t>() : readInteger(); }
    std::int64_t integerOr(std::int64_t fallback) const
    {
        return kind == Kind::whole ? load<std::int64_t>() : readIntegerOr(fallback);
    }
    /// An id, a level or a small count: an integer that must fit an `int`.
    int int32() const { return isSmallWhole() ? static_cast<int>(load<std::int64_t>()) : readInt32(); }
    int int32Or(int fallback) const
    {
        return isSmallWhole() ? static_cast<int>(load<std::int64_t>()) : readInt32Or(fallback);
    }
    double number() const;
    double numberOr(double fallback) const;
    /// A text, or a number written as one.
    std::string text() const;
    std::string textOr(std::string_view fallback = {}) const;
    /// The same, sharing the bytes of a text with this value rather than copying them. A short text, or a long one
    /// that is borrowed (see `BorrowedTexts`), is read without a call.
    SharedText sharedText() const;
    SharedText sharedTextOr(std::string_view fallback = {}) const;
    /// True for `true` and for any number but 0.
    bool flagOr(bool fallback = false) const;

    /// Each element of a list through `decode`: `answer["info"].map(ProducingRow::from)`, `row.map(&Value::int32)`.
    template <class Decode>
    auto map(Decode decode) const
    {
        std::vector<std::decay_t<std::invoke_result_t<Decode&, const Value&>>> rows;
        rows.reserve(items().size());
        for (const Value& item : items())
            rows.push_back(std::invoke(decode, item));
        return rows;
    }

    // Writing. A value of another kind first becomes an empty record or list.
    Value& slot(std::string_view key);
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void push(Value item);
    List& editItems();
    Record& editFields();

    /// Deep equality; 1 equals 1.0, but not "1".
    bool operator==(const Value& other) const;

private:
    /// Texts up to this many bytes are held in place; longer ones in a shared block.
    static constexpr std::size_t shortTextSize = 14;

    /// A borrowed text is a long text that holds no count of its block: a row of a table reads its texts so from rows
    /// that the table keeps (see `BorrowedTexts`). Any copy of it holds a count again.
    enum class Kind : std::uint8_t { absent, boolean, whole, real, shortText, borrowedText, text, list, record };

    /// What copies of a Value share. A block that has lent a reference for editing is copied in full instead, so that
    /// no edit made through that reference reaches a copy. One in an arena is never edited in place, and counts its
    /// owners in the arena's count instead of its own.
    struct Block {
        std::atomic<std::int32_t> owners{1};
        bool isLent = false;
        ValueArena* arena = nullptr;

        bool isShared() const { return arena || owners.load(std::memory_order_acquire) > 1; }
    };
    struct TextBlock;
    struct ListBlock : Block {
        explicit ListBlock(List items) : items(std::move(items)) {}
        List items;
    };
    struct RecordBlock;
    friend class ValueArena;
    friend class TapeReader;
    friend class SharedText;
    friend class BorrowedTexts;

    static const Value absent;
    static const List noItems;

    /// `hasRoom`: the bytes of `json` are followed by `roomReadPastTheEnd` more that are the caller's, which the parser
    /// may read but whose content does not change what it reads.
    static std::optional<Value> parse(std::string_view json, bool hasRoom);

    template <class T>
    T load() const
    {
        T held;
        std::memcpy(&held, bytes, sizeof held);
        return held;
    }
    template <class T>
    void store(T held)
    {
        std::memcpy(bytes, &held, sizeof held);
    }
    Block* block() const { return load<Block*>(); }
    bool holdsBlock() const { return kind >= Kind::text; }
    /// Of a copy that has just taken the original's block, or borrowed its text.
    void share();
    void release() noexcept;
    std::string_view textView() const;
    /// The list or record, no longer shared with any copy, made when something else is there.
    ListBlock& ownList();
    RecordBlock& ownRecord();

    bool isSmallWhole() const { return kind == Kind::whole && std::in_range<int>(load<std::int64_t>()); }
    std::int64_t readInteger() const;
    std::int64_t readIntegerOr(std::int64_t fallback) const;
    int readInt32() const;
    int readInt32Or(int fallback) const;
    std::optional<std::int64_t> asInteger() const;
    std::optional<double> asNumber() const;
    [[noreturn]] void reject(std::string_view wanted) const;
    /// What `sharedText` reads by a call: a text that is not borrowed, a number, or anything else.
    SharedText readSharedText() const;
    SharedText readSharedTextOr(std::string_view fallback) const;

    /// An integer, a number, a short text, or the Block of anything larger.
    alignas(std::int64_t) char bytes[shortTextSize]{};
    std::uint8_t shortSize = 0;
    Kind kind = Kind::absent;
};

inline const Value Value::absent;
inline const Value::List Value::noItems;

/// While one lives, the texts that `sharedText` reads on its thread from what the same JSON text as `owner` held hold
/// no count of their own: they last as long as `owner`, which the reader keeps beside them, as a table keeps its rows
/// as sent beside the rows it decoded from them. Copies of them count as any text does. Reading a table's some
/// thousands of texts so spares a count taken and given back for each, which costs more than the rest of reading it.
class BorrowedTexts {
public:
    explicit BorrowedTexts(const Value& owner);
    ~BorrowedTexts();
    BorrowedTexts(const BorrowedTexts&) = delete;
    BorrowedTexts& operator=(const BorrowedTexts&) = delete;

private:
    ValueArena* outer;
};

/// A text that shares its bytes with the value that it was read from, as a row of a table holds its texts: reading
/// one neither allocates nor copies, and what it shares lives as long as any copy of it.
class SharedText {
public:
    SharedText() = default;
    SharedText(std::string_view text) : held(text) {}
    SharedText(const char* text) : held(text) {}
    SharedText(const std::string& text) : held(std::string_view(text)) {}

    std::string_view view() const { return held.isText() ? held.textView() : std::string_view(); }
    operator std::string_view() const { return view(); }
    /// A copy of its own, for what must outlive the table or be edited.
    std::string str() const { return std::string(view()); }
    operator std::string() const { return str(); }

    bool empty() const { return view().empty(); }
    std::size_t size() const { return view().size(); }
    const char* data() const { return view().data(); }
    auto begin() const { return view().begin(); }
    auto end() const { return view().end(); }

    // Against anything that reads as a text; templates, so that no conversion makes a call ambiguous.
    template <class Other>
        requires std::convertible_to<const Other&, std::string_view> && (!std::same_as<Other, SharedText>)
    friend bool operator==(const SharedText& text, const Other& other)
    {
        return text.view() == std::string_view(other);
    }
    template <class Other>
        requires std::convertible_to<const Other&, std::string_view> && (!std::same_as<Other, SharedText>)
    friend auto operator<=>(const SharedText& text, const Other& other)
    {
        return text.view() <=> std::string_view(other);
    }
    friend bool operator==(const SharedText& text, const SharedText& other) { return text.view() == other.view(); }
    friend auto operator<=>(const SharedText& text, const SharedText& other) { return text.view() <=> other.view(); }
    template <class Tail>
        requires std::convertible_to<const Tail&, std::string_view>
    friend std::string operator+(const SharedText& text, const Tail& tail)
    {
        return text.str().append(std::string_view(tail));
    }
    template <class Head>
        requires std::convertible_to<const Head&, std::string_view> &&
                 (!std::same_as<std::remove_cvref_t<Head>, SharedText>)
    friend std::string operator+(Head&& head, const SharedText& tail)
    {
        return std::string(std::forward<Head>(head)).append(tail.view());
    }

private:
    friend class Value;
    explicit SharedText(Value text) : held(std::move(text)) {}

    /// Absent, or a text.
    Value held;
};

std::ostream& operator<<(std::ostream& stream, const SharedText& text);

/// The arena whose texts are borrowed on this thread, if any.
constinit inline thread_local ValueArena* borrowedArena = nullptr;

inline SharedText Value::sharedText() const
{
    return kind == Kind::shortText || kind == Kind::text ? sharedTextOr() : readSharedText();
}

inline SharedText Value::sharedTextOr(std::string_view fallback) const
{
    SharedText shared;
    if (kind == Kind::shortText || (kind == Kind::text && borrowedArena && block()->arena == borrowedArena)) {
        // Held in place, or borrowed: the bits alone, with no count taken.
        std::memcpy(shared.held.bytes, bytes, sizeof bytes);
        shared.held.shortSize = shortSize;
        shared.held.kind = kind == Kind::text ? Kind::borrowedText : kind;
        return shared;
    }
    return readSharedTextOr(fallback);
}
