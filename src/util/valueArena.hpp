// The memory of what is read from one JSON text: its long texts and its lists, with their elements.
#pragma once

#include "util/value.hpp"

struct Value::TextBlock : Block {
    std::size_t size = 0;

    char* chars() { return reinterpret_cast<char*>(this + 1); }
    static std::size_t bytesFor(std::string_view text) { return sizeof(TextBlock) + text.size(); }
    /// In `memory`, of `bytesFor(text)` bytes.
    static TextBlock* make(void* memory, std::string_view text)
    {
        auto* made = new (memory) TextBlock;
        made->size = text.size();
        std::memcpy(made->chars(), text.data(), text.size());
        return made;
    }
};

/// Taken in chunks from the heap and given out in order, never back one by one. A block made here counts towards the
/// arena's life, and so does the reading until `close`; the last of them to go frees the whole arena.
class ValueArena {
public:
    /// Room for about `expected` bytes in the first chunk.
    static ValueArena& open(std::size_t expected);
    /// The reading has ended: what it made lives on by itself.
    void close() { release(reading - made); }

    void* allocate(std::size_t size);
    /// An empty list whose elements will lie here.
    Value::List newList() { return Value::List(ValueAllocator<Value>(this)); }
    /// Of a list from `newList`.
    Value list(Value::List items);
    Value text(std::string_view text);

    /// A block made here is gone, or the reading has ended.
    void release(std::int64_t count);

private:
    struct Chunk {
        Chunk* previous;
    };

    /// Counts for the reading until it ends: more than it can ever make.
    static constexpr std::int64_t reading = std::int64_t{1} << 62;

    explicit ValueArena(std::size_t firstSize);
    void grow(std::size_t size);
    template <class Made>
    Value adopt(Value::Kind kind, Made* block);

    std::size_t chunkSize;
    /// The chunks after the first, which holds the arena itself.
    Chunk* later = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    std::int64_t made = 0;
    std::atomic<std::int64_t> live{reading};
};
