#include "engine/render/textures.hpp"

#include "engine/render/imageFile.hpp"
#include "util/diagnostics.hpp"

#include <GLES3/gl3.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

/// The atlas starts small and doubles, keeping what it holds, while the screens need more: a smaller one costs less
/// memory, and less to sample from where textures are not tiled.
constexpr int firstAtlasSide = 1024;
constexpr int largestAtlasSide = 4096;
constexpr std::size_t budgetBytes = std::size_t{256} << 20;

// What joins the atlas, in pixels. Sheets may be larger, since many sprites draw from each.
constexpr float largestPictureArea = 320 * 320;
/// It takes in the soldiers' sheets, which a battle draws from by turns.
constexpr float largestSheetArea = 1152 * 1152;
constexpr float largestSide = 2048;
/// An atlas that fills again sooner than this cannot hold the screen; the rest then get textures of their own.
constexpr int framesBetweenResets = 60;

unsigned newTexture(int width, int height, bool hasMipmaps)
{
    constexpr int mipmapLevels = 3;
    const bool isReducible = hasMipmaps && std::max(width, height) >= 1 << mipmapLevels;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, isReducible ? mipmapLevels : 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isReducible ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void upload(const Bitmap& bitmap, int x, int y)
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

/// Repeats the edge pixels once around, so that filtering never reaches a neighbour in the atlas.
Bitmap extruded(const Bitmap& inner)
{
    const std::size_t rowBytes = std::size_t{4} * inner.width;
    Bitmap outer{inner.width + 2, inner.height + 2, std::vector<std::uint8_t>((rowBytes + 8) * (inner.height + 2))};
    for (int y = 0; y < outer.height; ++y) {
        const std::uint8_t* from = inner.pixels.data() + rowBytes * std::clamp(y - 1, 0, inner.height - 1);
        std::uint8_t* to = outer.pixels.data() + (rowBytes + 8) * y;
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, rowBytes);
        std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
    }
    return outer;
}

TextureSlot& slotOf(const Picture& picture)
{
    if (!picture.slot)
        picture.slot = std::make_shared<TextureSlot>();
    return *picture.slot;
}

} // namespace

Textures::Textures(std::function<void()> flush, DriverClock& driver)
    : flush(std::move(flush)),
      driver(driver),
      whitePicture(Bitmap{1, 1, {255, 255, 255, 255}}),
      atlasSide(firstAtlasSide),
      atlas(newTexture(atlasSide, atlasSide, false)),
      lastResetFrame(-framesBetweenResets)
{
}

Textures::~Textures()
{
    for (const auto& slot : owners)
        release(*slot);
    glDeleteTextures(1, &atlas);
}

void Textures::prepare(std::span<const Picture* const> wanted)
{
    std::vector<const Picture*> fresh;
    std::vector<decltype(prepared)::iterator> jobs;
    for (const Picture* picture : wanted) {
        const TextureSlot& slot = slotOf(*picture);
        if (slot.atlasGeneration == generation || slot.own.texture != 0)
            continue;
        fresh.push_back(picture);
        if (picture->file().empty())
            continue;
        if (const auto [job, isNew] = prepared.try_emplace(picture); isNew)
            jobs.push_back(job);
    }
    decodedFiles += static_cast<int>(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            jobs[i]->second = imageFile::load(jobs[i]->first->file());
    };
    {
        // Read once: the count comes from a file of the system, which a frame need not read again.
        static const std::size_t cores = std::thread::hardware_concurrency();
        std::vector<std::jthread> workers;
        while (workers.size() + 1 < std::min(jobs.size(), cores))
            workers.emplace_back(work);
        work();
    }
    // Uploaded before anything is drawn from the atlas, since an upload after such a draw waits for it.
    for (const Picture* picture : fresh)
        if (picture->slot->atlasGeneration != generation && isForAtlas(*picture, Rect::at({}, picture->size())))
            enterAtlas(*picture, false);
}

/// A file that no longer decodes to the size that it promised is reported and shows nothing.
Bitmap Textures::pixelsOf(const Picture& picture)
{
    if (picture.file().empty())
        return picture.bitmap();
    const auto width = static_cast<int>(picture.size().width);
    const auto height = static_cast<int>(picture.size().height);
    auto ready = prepared.extract(&picture);
    decodedFiles += ready ? 0 : 1;
    auto bitmap = ready ? std::move(ready.mapped()) : imageFile::load(picture.file());
    if (bitmap && bitmap->width == width && bitmap->height == height)
        return std::move(*bitmap);
    reportFailure("Failed to decode image '" + picture.file().string() + "'");
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

std::optional<Point> Textures::allocate(int width, int height)
{
    // Shelves come in heights a quarter apart, so that a glyph never takes a picture's row.
    int shelfHeight = 16;
    while (shelfHeight < height)
        shelfHeight += shelfHeight / 4;

    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return each.height == shelfHeight && each.used + width <= atlasSide; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + shelfHeight > atlasSide)
            return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, shelfHeight});
    }
    return Point{static_cast<float>(std::exchange(shelf->used, shelf->used + width)), static_cast<float>(shelf->y)};
}

void Textures::placeAhead(std::span<const Picture* const> wanted)
{
    prepare(wanted);
    std::vector<const Picture*> large;
    for (const auto& [picture, pixels] : prepared)
        if (!isForAtlas(*picture, Rect::at({}, picture->size())))
            large.push_back(picture);
    for (const Picture* picture : large)
        ownRegionOf(*picture);
    prepared.clear();
}

bool Textures::isForAtlas(const Picture& picture, const Rect& source) const
{
    const Size size = picture.size();
    const bool isSheet = source.width() * source.height() * 4 < size.width * size.height;
    return size.width * size.height <= (isSheet ? largestSheetArea : largestPictureArea) &&
           std::max(size.width, size.height) <= largestSide;
}

const TextureRegion& Textures::place(const Picture& picture, const Rect& source)
{
    TextureSlot& slot = slotOf(picture);
    if (!isForAtlas(picture, source) || slot.own.texture != 0 || !enterAtlas(picture, true))
        return ownRegionOf(picture);
    return slot.inAtlas;
}

bool Textures::enterAtlas(const Picture& picture, bool mayEmpty)
{
    const int width = static_cast<int>(picture.size().width) + 2;
    const int height = static_cast<int>(picture.size().height) + 2;
    auto corner = allocate(width, height);
    while (!corner && atlasSide < largestAtlasSide) {
        growAtlas();
        corner = allocate(width, height);
    }
    if (!corner && mayEmpty && frame - lastResetFrame >= framesBetweenResets) {
        flush();
        shelves.clear();
        ++generation;
        lastResetFrame = frame;
        corner = allocate(width, height);
    }
    if (!corner)
        return false;

    const Bitmap pixels = extruded(pixelsOf(picture));
    const DriverClock::Span span(driver);
    glBindTexture(GL_TEXTURE_2D, atlas);
    upload(pixels, static_cast<int>(corner->x), static_cast<int>(corner->y));
    const float texel = 1.f / static_cast<float>(atlasSide);
    TextureSlot& slot = slotOf(picture);
    slot.atlasGeneration = generation;
    slot.atlasSide = atlasSide;
    slot.inAtlas = {atlas, (*corner + Point{1, 1}) * texel, {texel, texel}};
    return true;
}

void Textures::growAtlas()
{
    flush();
    const DriverClock::Span span(driver);
    const int oldSide = std::exchange(atlasSide, 2 * atlasSide);
    const GLuint old = std::exchange(atlas, newTexture(atlasSide, atlasSide, false));
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, oldSide, oldSide);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glDeleteFramebuffers(1, &source);
    glDeleteTextures(1, &old);
}

void Textures::refit(TextureSlot& slot) const
{
    const float side = static_cast<float>(atlasSide);
    slot.inAtlas = {atlas, slot.inAtlas.origin * (static_cast<float>(slot.atlasSide) / side), {1 / side, 1 / side}};
    slot.atlasSide = atlasSide;
}

const TextureRegion& Textures::ownRegionOf(const Picture& picture)
{
    TextureSlot& slot = slotOf(picture);
    slot.lastUsedFrame = frame;
    if (slot.own.texture != 0)
        return slot.own;

    const Bitmap bitmap = pixelsOf(picture);
    const bool hasMipmaps = !picture.file().empty();
    const DriverClock::Span span(driver);
    slot.own = {
        newTexture(bitmap.width, bitmap.height, hasMipmaps), {}, {1 / picture.size().width, 1 / picture.size().height}};
    upload(bitmap, 0, 0);
    if (hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    slot.ownBytes = hasMipmaps ? bitmap.pixels.size() * 21 / 16 : bitmap.pixels.size();
    ownedBytes += slot.ownBytes;
    owners.push_back(picture.slot);
    return slot.own;
}

void Textures::release(TextureSlot& slot)
{
    glDeleteTextures(1, &slot.own.texture);
    slot.own = {};
    ownedBytes -= slot.ownBytes;
}

void Textures::endFrame()
{
    if (bytes() > budgetBytes)
        std::ranges::sort(owners, {}, &TextureSlot::lastUsedFrame);
    for (const auto& slot : owners)
        if (slot.use_count() == 1 || (bytes() > budgetBytes && slot->lastUsedFrame < frame))
            release(*slot);
    std::erase_if(owners, [](const auto& slot) { return slot->own.texture == 0; });
    prepared.clear();
    ++frame;
}

std::size_t Textures::bytes() const
{
    return std::size_t{4} * atlasSide * atlasSide + ownedBytes;
}
