/*
 * Picture files are measured from their headers, searched for boxes stored in PNG text, decoded
 * into premultiplied RGBA, and written back as PNG or JPEG. SDL_image does the decoding and
 * encoding, while measure and paintedBoxes read the bytes themselves and never touch the pixels.
 * SDL's allocations are routed through LibraryBlocks, which load and save install before their
 * first call to the library. Failures come back as an empty result or false.
 */
#include "engine/render/imageFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <new>
#include <sstream>
#include <unordered_map>

namespace imageFile {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr unsigned largestSide = 8192;
constexpr int jpegQuality = 90;

/// The library's blocks from `pagesApartFromBytes` up, the surfaces that a file decodes into, lie in pages apart, as
/// the pixels do: in the heap, a decoder's were taken and given back with the heap held, and the client's thread
/// waited. The others, and those taken before these rules, are the heap's.
class LibraryBlocks {
public:
    static void* take(std::size_t bytes)
    {
        if (bytes < pagesApartFromBytes)
            return std::malloc(bytes);
        return only().holdNew(bytes);
    }

    static void* takeZeroed(std::size_t count, std::size_t size)
    {
        // The product would wrap around and pass for a small block, so such a request is refused,
        // as calloc does.
        if (size != 0 && count > SIZE_MAX / size)
            return nullptr;
        if (count * size < pagesApartFromBytes)
            return std::calloc(count, size);
        // Fresh pages are zeroed already, which is what the caller of calloc expects.
        return only().holdNew(count * size);
    }

    static void* retake(void* block, std::size_t bytes)
    {
        if (!block)
            return take(bytes);
        const std::size_t held = only().bytesOf(block);
        // Only a block that is in the heap and stays there can be left to realloc; any other has
        // to be copied between the two kinds of memory.
        if (held == 0 && bytes < pagesApartFromBytes)
            return std::realloc(block, bytes);
        void* const moved = take(bytes);
        // The copy stops at the smaller of the two sizes. The heap keeps no entry in the map, so
        // the size of its blocks comes from malloc_usable_size.
        if (moved)
            std::memcpy(moved, block, std::min(bytes, held != 0 ? held : malloc_usable_size(block)));
        give(block);
        return moved;
    }

    static void give(void* block)
    {
        // The entry is removed before the pages are unmapped. Otherwise another thread could be
        // given the same address while the old entry still stood, and its own would not be
        // inserted. Null is not in the map and ends in std::free, which accepts it.
        if (const std::size_t held = only().release(block))
            unmapPagesApart(static_cast<std::uint8_t*>(block), held);
        else
            std::free(block);
    }

    static void install()
    {
        // A static's initializer runs once even when several threads arrive together, so the
        // functions are set a single time.
        static const int installed = SDL_SetMemoryFunctions(take, takeZeroed, retake, give);
        static_cast<void>(installed);
    }

private:
    static LibraryBlocks& only()
    {
        // Never destroyed: the library frees its last blocks as the process ends.
        static auto* const blocks = new LibraryBlocks;
        return *blocks;
    }

    /// Zeroed pages apart, or null, as the library expects when there is no memory.
    void* holdNew(std::size_t bytes)
    {
        // The callers are C code, which an exception must not pass through.
        try {
            std::uint8_t* const pages = mapPagesApart(bytes);
            const std::scoped_lock lock(mutex);
            apart.emplace(pages, bytes);
            return pages;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    std::size_t bytesOf(void* block)
    {
        const std::scoped_lock lock(mutex);
        const auto found = apart.find(block);
        return found == apart.end() ? 0 : found->second;
    }

    /// The bytes of a block in pages apart, which it forgets; none for one of the heap's.
    std::size_t release(void* block)
    {
        const std::scoped_lock lock(mutex);
        const auto found = apart.find(block);
        if (found == apart.end())
            return 0;
        const std::size_t bytes = found->second;
        apart.erase(found);
        return bytes;
    }

    std::mutex mutex;
    std::unordered_map<void*, std::size_t> apart;
};

// The first byte is the highest: 00 00 03 20 gives 800. Past the end each byte reads as 0xff, so
// callers have to check the stream before they trust a number.
unsigned readBigEndian(std::istream& stream, int byteCount)
{
    unsigned number = 0;
    while (byteCount-- > 0)
        number = number << 8 | (stream.get() & 0xff);
    return number;
}

std::optional<Size> plausible(const std::istream& stream, unsigned width, unsigned height)
{
    // The stream is checked here, after both numbers were read, so a file cut short in its header
    // gives no size.
    if (!stream || width == 0 || height == 0 || width > largestSide || height > largestSide)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> measurePng(std::istream& stream)
{
    // The width follows the 8 bytes of the signature and the length and type of the first chunk, 4
    // bytes each.
    constexpr int sizeOffset = 16;
    stream.seekg(sizeOffset);
    // Read in a statement of its own because the order in which arguments are evaluated is not
    // fixed.
    const unsigned width = readBigEndian(stream, 4);
    return plausible(stream, width, readBigEndian(stream, 4));
}

std::optional<Size> measureJpeg(std::istream& stream)
{
    constexpr unsigned baselineFrame = 0xffc0;
    constexpr unsigned progressiveFrame = 0xffc2;
    // The two magic bytes are consumed already, so the stream stands at the first segment.
    // Segments are skipped until a frame header turns up, or the stream ends.
    while (stream) {
        const unsigned marker = readBigEndian(stream, 2);
        const unsigned length = readBigEndian(stream, 2);
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            // One byte of sample precision comes before the sizes, and then the height before the
            // width.
            stream.ignore(1);
            const unsigned height = readBigEndian(stream, 2);
            return plausible(stream, readBigEndian(stream, 2), height);
        }
        // The length counts its own two bytes, so 16 means 14 more to skip; below 2 the unsigned
        // subtraction would wrap around.
        if (length < 2)
            break;
        stream.ignore(length - 2);
    }
    return std::nullopt;
}

} // namespace

std::optional<Size> measure(const Path& file)
{
    constexpr unsigned pngMagic = 0x8950;
    constexpr unsigned jpegMagic = 0xffd8;
    std::ifstream stream(file, std::ios::binary);
    // The content decides, not the extension. A file that cannot be opened reads as 0xffff, which
    // matches neither case.
    switch (readBigEndian(stream, 2)) {
    case pngMagic: return measurePng(stream);
    case jpegMagic: return measureJpeg(stream);
    default: return std::nullopt;
    }
}

Picture::Painted paintedBoxes(const Path& file)
{
    // Text chunks come before the pixels, so the reading stops at the first of those.
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // The lengths are given because the null that ends a keyword in a text chunk is part of the
    // match, and a plain literal would stop before it.
    constexpr std::string_view labelsKeyword{"labels\0", 7}, facesKeyword{"faces\0", 6};
    constexpr unsigned longestChunk = 1U << 16;
    std::ifstream stream(file, std::ios::binary);
    std::string head(signature.size(), '\0');
    if (!stream.read(head.data(), std::ssize(head)) || head != signature)
        return {};
    Picture::Painted painted;
    while (stream) {
        const unsigned length = readBigEndian(stream, 4);
        std::string type(4, '\0');
        // The length is tested before the buffer is made, so a damaged one cannot ask for
        // gigabytes.
        if (!stream.read(type.data(), 4) || type == "IDAT" || type == "IEND" || length > longestChunk)
            break;
        std::string data(length, '\0');
        stream.read(data.data(), length);
        // Skips the chunk's checksum, which is not verified.
        stream.ignore(4);
        const bool isLabels = data.starts_with(labelsKeyword);
        if (type != "tEXt" || (!isLabels && !data.starts_with(facesKeyword)))
            continue;
        std::vector<Rect>& found = isLabels ? painted.labels : painted.faces;
        std::istringstream boxes(data.substr((isLabels ? labelsKeyword : facesKeyword).size()));
        // Each box is four numbers, and one character is dropped between boxes: "1 2 3 4;5 6 7 8"
        // gives two. An incomplete last group is left out.
        for (float x = 0, y = 0, width = 0, height = 0; boxes >> x >> y >> width >> height; boxes.ignore(1))
            found.push_back(Rect::at({x, y}, {width, height}));
    }
    return painted;
}

std::optional<Bitmap> load(const Path& file)
{
    // The library starts its decoders on first use, which is not safe from several threads at once.
    [[maybe_unused]] static const int decoders = (LibraryBlocks::install(), IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG));
    const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // Whatever the file's format, the pixels become R, G, B, A bytes here; a file that is missing
    // or does not decode passes on as null.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    // Rows are packed at 4 * width bytes, while the surface may pad its own; the premultiplying
    // below therefore takes a pitch for each side.
    Bitmap bitmap{rgba->w, rgba->h, PixelBytes(std::size_t{4} * rgba->w * rgba->h)};
    // The library premultiplies only ARGB words; alpha is their last byte too, and the colours' order is no matter.
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), 4 * rgba->w);
    return bitmap;
}

// The bitmap is taken by value because its pixels are changed in place before they are written.
bool save(Bitmap bitmap, const Path& file)
{
    LibraryBlocks::install();
    const bool isPng = file.extension() == ".png";
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    // PNG stores colours not multiplied by alpha, so they are divided back: 64 at alpha 128
    // becomes 127. Alpha 0 would divide by zero and 255 changes nothing, so both are passed over;
    // a colour brighter than its alpha is capped at 255. For other extensions the premultiplied
    // colours are written as they are.
    for (std::uint8_t* pixel = bitmap.pixels.data(); isPng && pixel != end; pixel += 4)
        for (int channel = 0; pixel[3] != 0 && pixel[3] != 255 && channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, pixel[channel] * 255 / pixel[3]));

    // The surface only borrows the bitmap's pixels, which must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             4 * bitmap.width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::error_code ignored;
    // An error here is not reported by itself: without the folder, the write below fails and the
    // result is false.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return surface && (isPng ? IMG_SavePNG(surface.get(), file.c_str())
                             : IMG_SaveJPG(surface.get(), file.c_str(), jpegQuality)) == 0;
}

} // namespace imageFile
