/*
 * Allocates pixel buffers from the heap or from mapped pages, and shares one picture per path
 * among those who ask. A buffer's byte count alone decides how it is released, so count and
 * pointer must move together. A lookup that misses the table measures the file and stores its size
 * and painted boxes, not its pixels.
 */
#include "engine/render/picture.hpp"

#include "engine/platform/resources.hpp"
#include "engine/render/imageFile.hpp"
#include "util/diagnostics.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

PixelBytes::PixelBytes(std::size_t count, std::uint8_t value) : count(count)
{
    if (count == 0)
        return;
    if (isApart()) {
        bytes = mapPagesApart(count);
        // Mapped pages are taken to be zero already.
        if (value != 0)
            std::memset(bytes, value, count);
        return;
    }
    bytes = static_cast<std::uint8_t*>(std::malloc(count));
    if (!bytes)
        throw std::bad_alloc();
    std::memset(bytes, value, count);
}

PixelBytes::PixelBytes(std::initializer_list<std::uint8_t> bytes) : PixelBytes(bytes.size())
{
    std::ranges::copy(bytes, data());
}

PixelBytes::PixelBytes(const std::vector<std::uint8_t>& bytes) : PixelBytes(bytes.size())
{
    std::ranges::copy(bytes, data());
}

PixelBytes::PixelBytes(const PixelBytes& other) : PixelBytes(other.size())
{
    std::ranges::copy(other, data());
}

PixelBytes::~PixelBytes()
{
    // A moved-from buffer has count 0 and a null pointer, which `free` ignores.
    if (isApart())
        unmapPagesApart(bytes, count);
    else
        std::free(bytes);
}

std::shared_ptr<const Picture> Pictures::find(std::string_view path)
{
    // Set on a hit too: a known picture may still need decoding.
    isInDemand = true;
    std::string key(path);
    if (const auto known = byPath.find(key); known != byPath.end())
        return known->second;
    const auto file = resources().find(path);
    const auto size = file ? imageFile::measure(*file) : std::nullopt;
    // Failures are not stored, so the next call looks again.
    if (!size)
        return nullptr;
    return byPath[std::move(key)] = std::make_shared<Picture>(*file, *size, imageFile::paintedBoxes(*file));
}

std::shared_ptr<const Picture> Pictures::get(std::string_view path)
{
    auto picture = find(path);
    if (!picture)
        reportFailure("Failed to find image '" + std::string(path) + "'");
    return picture;
}

void Pictures::forget(std::string_view path)
{
    byPath.erase(std::string(path));
}

void Pictures::releaseUnused()
{
    // A count of 1 is the table's own reference.
    std::erase_if(byPath, [](const auto& entry) { return entry.second.use_count() == 1; });
}
