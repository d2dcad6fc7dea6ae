// The memory of what is read from one JSON text: its long texts, its lists with their elements, and its records.
#pragma once

#include "util/value.hpp"

#include <cstddef>
#include <new>
#include <utility>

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

struct Value::RecordBlock : Block {
    RecordBlock() = default;
    explicit RecordBlock(Record fields) : fields(std::move(fields)) {}
    Record fields;
    /// The record made before it in the same arena, which goes with it.
    RecordBlock* earlier = nullptr;
};

/// Taken in chunks from the heap and given out in order, never back one by one.
///
/// What the arena holds points only within the arena and is never changed, so it counts no owners of its own: an
/// element of a list or a field of a record here holds no count and is never destroyed alone. Only a Value outside,
/// such as the one that the reading returns or any copy taken from within, holds one count of the whole arena; so does
/// the reading until `close`. The last of them to go frees the whole arena at once.
class ValueArena {
public:
    /// Room for about `expected` bytes in the first chunk.
    static ValueArena& open(std::size_t expected);
    /// The reading has ended: what it made lives on by itself.
    void close() { release(); }

    /// Inline, as the reading asks for a block for each of its lists and long texts.
    void* allocate(std::size_t size)
    {
        size = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        if (static_cast<std::size_t>(end - next) < size)
            grow(size);
        return std::exchange(next, next + size);
    }

    // What these make holds no count: it is placed within this arena or handed to `own`, and nothing that holds it is
    // ever destroyed, so that reading needs no count for each block.
    /// A list of `count` elements, to be written in place: made at its size in one step, with some 40 % fewer
    /// instructions than growing an empty list to it.
    Value::ListBlock* newList(std::size_t count)
    {
        auto* made =
            new (allocate(sizeof(Value::ListBlock))) Value::ListBlock(Value::List(count, ValueAllocator<Value>(this)));
        made->arena = this;
        return made;
    }
    Value::RecordBlock* newRecord();
    Value::TextBlock* newText(std::string_view text)
    {
        Value::TextBlock* made = Value::TextBlock::make(allocate(Value::TextBlock::bytesFor(text)), text);
        made->arena = this;
        return made;
    }
    /// The same value, holding a count, for use outside.
    static Value own(Value made);

    void retain() { live.fetch_add(1, std::memory_order_relaxed); }
    /// A Value that held a count is gone, or the reading has ended.
    void release() noexcept;

private:
    struct Chunk {
        Chunk* previous;
    };

    explicit ValueArena(std::size_t firstSize);
    void grow(std::size_t size);
    void freeAll() noexcept;

    std::size_t chunkSize;
    /// The chunks after the first, which holds the arena itself.
    Chunk* later = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    /// The last record made here: their fields live on the heap, so the arena destroys them when it goes.
    Value::RecordBlock* lastRecord = nullptr;
    /// The reading's count, and one for each Value outside that shares the arena.
    std::atomic<std::int64_t> live{1};
};
