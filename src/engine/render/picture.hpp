// Pictures, from files or from memory, and the frames cut out of them. Pixels are decoded only when first drawn.
#pragma once

#include "engine/geometry.hpp"
#include "util/files.hpp"
#include "util/memoryUse.hpp"
#include "util/service.hpp"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

/// The bytes of a picture's pixels. A large picture's, from `pagesApartFromBytes`, lie in pages of their own, mapped
/// for them and given back when they go by a thread that is not the one that lets them go. In the heap, a figure
/// sheet's or a backdrop's pixels kept the heap's pages once freed, or had them given back with the heap held, while
/// the client's thread waited for it 6 to 17 ms.
class PixelBytes {
public:
    PixelBytes() = default;
    /// That many bytes, each of that value.
    explicit PixelBytes(std::size_t count, std::uint8_t value = 0);
    PixelBytes(std::initializer_list<std::uint8_t> bytes);
    /// A copy of those, made as a vector by a test or a tool.
    PixelBytes(const std::vector<std::uint8_t>& bytes);
    PixelBytes(const PixelBytes& other);
    PixelBytes(PixelBytes&& other) noexcept
        : bytes(std::exchange(other.bytes, nullptr)), count(std::exchange(other.count, 0))
    {
    }
    PixelBytes& operator=(PixelBytes other) noexcept
    {
        std::swap(bytes, other.bytes);
        std::swap(count, other.count);
        return *this;
    }
    ~PixelBytes();

    std::uint8_t* data() { return bytes; }
    const std::uint8_t* data() const { return bytes; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::uint8_t& operator[](std::size_t at) { return bytes[at]; }
    const std::uint8_t& operator[](std::size_t at) const { return bytes[at]; }
    std::uint8_t* begin() { return bytes; }
    std::uint8_t* end() { return bytes + count; }
    const std::uint8_t* begin() const { return bytes; }
    const std::uint8_t* end() const { return bytes + count; }
    /// Whether they lie in pages of their own.
    bool isApart() const { return count >= pagesApartFromBytes; }

private:
    std::uint8_t* bytes = nullptr;
    std::size_t count = 0;
};

/// Rows from the top, four bytes a pixel: red, green, blue and alpha, premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    PixelBytes pixels;
};

struct TextureSlot;

class Picture {
public:
    /// The boxes, in its pixels, of the words and of the faces painted into it.
    struct Painted {
        std::vector<Rect> labels;
        std::vector<Rect> faces;
    };

    Picture(Path file, Size size, Painted painted) : source(std::move(file)), extent(size), painted(std::move(painted))
    {
    }
    Picture(Path file, Size size) : Picture(std::move(file), size, Painted{}) {}
    /// A glyph or a frame of a video.
    explicit Picture(Bitmap pixels, Painted painted = {})
        : extent{static_cast<float>(pixels.width), static_cast<float>(pixels.height)},
          memory(std::move(pixels)),
          painted(std::move(painted))
    {
    }

    Size size() const { return extent; }
    /// Empty for a picture in memory.
    const Path& file() const { return source; }
    const Bitmap& bitmap() const { return memory; }
    /// The boxes of the words painted into it, in its pixels, which a screen reads as it reads its texts.
    const std::vector<Rect>& paintedLabels() const { return painted.labels; }
    /// The boxes of the faces painted into it, with their hair and hats, which a screen's tips leave in view.
    const std::vector<Rect>& paintedFaces() const { return painted.faces; }

    /// Where the renderer keeps it; nobody else looks inside.
    mutable std::shared_ptr<TextureSlot> slot;

private:
    Path source;
    Size extent;
    Bitmap memory;
    Painted painted;
};

/// A part of a picture, perhaps trimmed of its transparent border. One without a picture shows nothing.
struct Frame {
    std::shared_ptr<const Picture> picture;
    /// In the picture's pixels.
    Rect source;
    /// The size before trimming, and where `source` lies within it.
    Size size;
    Point offset;

    static Frame whole(std::shared_ptr<const Picture> picture)
    {
        const Size size = picture ? picture->size() : Size{};
        return {std::move(picture), Rect::at({}, size), size, {}};
    }
};

/// The pictures in use, by path.
class Pictures : public Service<Pictures> {
public:
    /// Null when the file is missing, or is neither PNG nor JPEG.
    std::shared_ptr<const Picture> find(std::string_view path);
    /// The same, but absence is reported.
    std::shared_ptr<const Picture> get(std::string_view path);
    /// For a file that has been replaced, as by a download.
    void forget(std::string_view path);
    /// Drops those that nothing shows.
    void releaseUnused();
    /// Whether any picture has been asked for since the last call: the next frame may show new ones.
    bool takeDemand() { return std::exchange(isInDemand, false); }
    /// The next frame looks again for pictures to decode, as when a list has moved those it holds.
    void lookAgain() { isInDemand = true; }

private:
    std::unordered_map<std::string, std::shared_ptr<const Picture>> byPath;
    bool isInDemand = false;
};

inline Pictures& pictures()
{
    return Pictures::instance();
}
