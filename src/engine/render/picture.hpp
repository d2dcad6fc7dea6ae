// Pictures, from files or from memory, and the frames cut out of them. Pixels are decoded only when first drawn.
#pragma once

#include "engine/geometry.hpp"
#include "util/files.hpp"
#include "util/service.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

/// Rows from the top, four bytes a pixel: red, green, blue and alpha, premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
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
