#include "engine/render/imageFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace imageFile {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr unsigned largestSide = 8192;
constexpr int jpegQuality = 90;

unsigned readBigEndian(std::istream& stream, int byteCount)
{
    unsigned number = 0;
    while (byteCount-- > 0)
        number = number << 8 | (stream.get() & 0xff);
    return number;
}

std::optional<Size> plausible(const std::istream& stream, unsigned width, unsigned height)
{
    if (!stream || width == 0 || height == 0 || width > largestSide || height > largestSide)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> measurePng(std::istream& stream)
{
    constexpr int sizeOffset = 16;
    stream.seekg(sizeOffset);
    const unsigned width = readBigEndian(stream, 4);
    return plausible(stream, width, readBigEndian(stream, 4));
}

std::optional<Size> measureJpeg(std::istream& stream)
{
    constexpr unsigned baselineFrame = 0xffc0;
    constexpr unsigned progressiveFrame = 0xffc2;
    while (stream) {
        const unsigned marker = readBigEndian(stream, 2);
        const unsigned length = readBigEndian(stream, 2);
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            stream.ignore(1);
            const unsigned height = readBigEndian(stream, 2);
            return plausible(stream, readBigEndian(stream, 2), height);
        }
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
        if (!stream.read(type.data(), 4) || type == "IDAT" || type == "IEND" || length > longestChunk)
            break;
        std::string data(length, '\0');
        stream.read(data.data(), length);
        stream.ignore(4);
        const bool isLabels = data.starts_with(labelsKeyword);
        if (type != "tEXt" || (!isLabels && !data.starts_with(facesKeyword)))
            continue;
        std::vector<Rect>& found = isLabels ? painted.labels : painted.faces;
        std::istringstream boxes(data.substr((isLabels ? labelsKeyword : facesKeyword).size()));
        for (float x = 0, y = 0, width = 0, height = 0; boxes >> x >> y >> width >> height; boxes.ignore(1))
            found.push_back(Rect::at({x, y}, {width, height}));
    }
    return painted;
}

std::optional<Bitmap> load(const Path& file)
{
    // The library starts its decoders on first use, which is not safe from several threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    Bitmap bitmap{rgba->w, rgba->h, PixelBytes(std::size_t{4} * rgba->w * rgba->h)};
    // The library premultiplies only ARGB words; alpha is their last byte too, and the colours' order is no matter.
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), 4 * rgba->w);
    return bitmap;
}

bool save(Bitmap bitmap, const Path& file)
{
    const bool isPng = file.extension() == ".png";
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); isPng && pixel != end; pixel += 4)
        for (int channel = 0; pixel[3] != 0 && pixel[3] != 255 && channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, pixel[channel] * 255 / pixel[3]));

    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             4 * bitmap.width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return surface && (isPng ? IMG_SavePNG(surface.get(), file.c_str())
                             : IMG_SaveJPG(surface.get(), file.c_str(), jpegQuality)) == 0;
}

} // namespace imageFile
