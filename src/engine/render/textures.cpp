#include "engine/render/textures.hpp"

#include "engine/render/imageFile.hpp"
#include "util/diagnostics.hpp"

#include <GLES3/gl3.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include <unistd.h>

namespace {

/// Where memory is short the atlas starts small and doubles, keeping what it holds, while the screens need more. Where
/// it is not, the atlas takes its largest side at once: a software driver took 31 to 38 ms to make the larger texture
/// and fill it with zeros, in the frame that outgrew it.
constexpr int firstAtlasSide = 1024;
constexpr int largestAtlasSide = 4096;
/// What a device has at the least for the atlas to take its largest side at once.
constexpr std::uint64_t memoryForLargestAtlas = std::uint64_t{2} << 30;
constexpr std::size_t budgetBytes = std::size_t{256} << 20;
/// Of textures whose pictures have gone, kept for the next of their shape.
constexpr std::size_t spareBudgetBytes = std::size_t{64} << 20;

// What joins the atlas, in pixels. Sheets may be larger, since many sprites draw from each.
constexpr float largestPictureArea = 320 * 320;
/// It takes in the soldiers' sheets, which a battle draws from by turns.
constexpr float largestSheetArea = 1152 * 1152;
constexpr float largestSide = 2048;
/// An atlas that fills again sooner than this cannot hold the screen; the rest then get textures of their own.
constexpr int framesBetweenResets = 60;
/// The least share of the stage that a picture too large for the atlas covers to be counted as a backdrop.
constexpr float backdropShare = 0.5f;
/// What a frame uploads of the pictures decoded apart at the most. It stops sooner once its uploads have taken
/// `backgroundTimeAFrame` of the thread's time: 8 MB took a software driver 4 to 6 ms, more where it wrote a new
/// texture's pages for the first time.
constexpr std::size_t backgroundBytesAFrame = std::size_t{8} << 20;
constexpr std::chrono::nanoseconds backgroundTimeAFrame = std::chrono::microseconds(2500);
/// The rows uploaded at once, between which the time is read.
constexpr std::size_t backgroundStepBytes = std::size_t{1} << 20;
/// A picture placed ahead counts as used for this many frames, so that a full budget does not take it back before the
/// screen that asked for it opens.
constexpr std::int64_t framesAheadKept = 600;

constexpr int mipmapLevels = 3;

/// A texture this large takes the driver milliseconds to make: it fills the new memory with zeros, which the system
/// gives a page at a time.
constexpr std::size_t largeTextureBytes = std::size_t{8} << 20;

bool isReducible(int width, int height)
{
    return std::max(width, height) >= 1 << mipmapLevels;
}

std::size_t bytesWithMipmaps(std::size_t bytes)
{
    return bytes * 21 / 16;
}

/// Each pixel the mean of four, as the driver would make the next level; the pixels are premultiplied.
Bitmap halved(const Bitmap& large)
{
    const int width = std::max(1, large.width / 2);
    const int height = std::max(1, large.height / 2);
    Bitmap small{width, height, PixelBytes(std::size_t{4} * width * height)};
    const std::size_t rowBytes = std::size_t{4} * large.width;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* upper = large.pixels.data() + rowBytes * std::min(2 * y, large.height - 1);
        const std::uint8_t* lower = large.pixels.data() + rowBytes * std::min(2 * y + 1, large.height - 1);
        std::uint8_t* to = small.pixels.data() + std::size_t{4} * width * y;
        for (int x = 0; x < width; ++x) {
            const std::size_t left = std::size_t{4} * std::min(2 * x, large.width - 1);
            const std::size_t right = std::size_t{4} * std::min(2 * x + 1, large.width - 1);
            for (std::size_t channel = 0; channel < 4; ++channel)
                *to++ = static_cast<std::uint8_t>((upper[left + channel] + upper[right + channel] +
                                                   lower[left + channel] + lower[right + channel] + 2) /
                                                  4);
        }
    }
    return small;
}

std::vector<Bitmap> reductionsOf(const Bitmap& pixels)
{
    std::vector<Bitmap> reduced;
    if (!isReducible(pixels.width, pixels.height))
        return reduced;
    for (int level = 1; level < mipmapLevels; ++level)
        reduced.push_back(halved(level == 1 ? pixels : reduced.back()));
    return reduced;
}

int atlasSideToStart()
{
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    const auto memory = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGE_SIZE);
    return largestTexture >= largestAtlasSide && memory >= memoryForLargestAtlas ? largestAtlasSide : firstAtlasSide;
}

} // namespace

std::size_t TextureShape::bytes() const
{
    const std::size_t level = std::size_t{4} * width * height;
    return hasSmallerCopies ? bytesWithMipmaps(level) : level;
}

unsigned Textures::newTexture(int width, int height, bool hasMipmaps)
{
    const bool isReducible = hasMipmaps && ::isReducible(width, height);
    const std::size_t bytes = TextureShape{width, height, isReducible}.bytes();
    largeTexturesMade += bytes >= largeTextureBytes ? 1 : 0;
    bytesMade += bytes;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, isReducible ? mipmapLevels : 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isReducible ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

TextureShape Textures::shapeOf(const Picture& picture, bool hasMipmaps)
{
    const auto width = static_cast<int>(picture.size().width);
    const auto height = static_cast<int>(picture.size().height);
    return {width, height, hasMipmaps && isReducible(width, height)};
}

unsigned Textures::textureOf(const TextureShape& shape)
{
    const auto found = std::ranges::find(spare, shape, &decltype(spare)::value_type::first);
    if (found == spare.end())
        return newTexture(shape.width, shape.height, shape.hasSmallerCopies);
    const unsigned texture = found->second;
    spareBytes -= shape.bytes();
    spare.erase(found);
    // Bound as a new one is, for the uploads that follow: they would otherwise write over the atlas.
    glBindTexture(GL_TEXTURE_2D, texture);
    return texture;
}

void Textures::retire(unsigned texture, const TextureShape& shape)
{
    spare.emplace_back(shape, texture);
    spareBytes += shape.bytes();
    while (spareBytes > spareBudgetBytes) {
        spareBytes -= spare.front().first.bytes();
        glDeleteTextures(1, &spare.front().second);
        spare.erase(spare.begin());
    }
}

void Textures::reserve(const Picture& picture)
{
    const TextureShape shape = shapeOf(picture, true);
    if (picture.file().empty() || isOnCard(picture) || !isOwnTexture(picture) || shape.bytes() < largeTextureBytes ||
        std::ranges::find(spare, shape, &decltype(spare)::value_type::first) != spare.end())
        return;
    retire(newTexture(shape.width, shape.height, true), shape);
}

namespace {

void upload(const Bitmap& bitmap, int x, int y, int level = 0)
{
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

/// Repeats the edge pixels once around, so that filtering never reaches a neighbour in the atlas.
Bitmap extruded(const Bitmap& inner)
{
    const std::size_t rowBytes = std::size_t{4} * inner.width;
    Bitmap outer{inner.width + 2, inner.height + 2, PixelBytes((rowBytes + 8) * (inner.height + 2))};
    for (int y = 0; y < outer.height; ++y) {
        const std::uint8_t* from = inner.pixels.data() + rowBytes * std::clamp(y - 1, 0, inner.height - 1);
        std::uint8_t* to = outer.pixels.data() + (rowBytes + 8) * y;
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, rowBytes);
        std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
    }
    return outer;
}

/// A file that no longer decodes to the size that it promised is reported and shows nothing.
template <class Decoded>
Decoded checked(std::optional<Decoded> decoded, const Path& file, Size size, bool withReduced)
{
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    if (decoded && decoded->pixels.width == width && decoded->pixels.height == height)
        return std::move(*decoded);
    reportFailure("Failed to decode image '" + file.string() + "'");
    Bitmap blank{width, height, PixelBytes(std::size_t{4} * width * height)};
    auto reduced = withReduced ? reductionsOf(blank) : std::vector<Bitmap>{};
    return {std::move(blank), std::move(reduced)};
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
      atlasSide(atlasSideToStart()),
      atlas(newTexture(atlasSide, atlasSide, false)),
      lastResetFrame(-framesBetweenResets)
{
}

Textures::~Textures()
{
    for (const auto& slot : owners)
        release(*slot);
    for (const auto& job : background)
        glDeleteTextures(1, &job->texture);
    for (const auto& [shape, texture] : spare)
        glDeleteTextures(1, &texture);
    glDeleteTextures(1, &atlas);
}

void Textures::beginFrame()
{
    std::erase_if(aheadInAtlas, [&](const std::shared_ptr<const Picture>& picture) {
        TextureSlot& slot = *picture->slot;
        if (slot.ahead && !slot.ahead->isDone())
            return false;
        if (!slot.ahead)
            return true;
        auto pixels = decoders.take(*std::exchange(slot.ahead, nullptr)).pixels;
        // Uploaded before anything is drawn from the atlas, since an upload after such a draw waits for it.
        if (picture.use_count() > 1 && slot.atlasGeneration != generation && slot.own.texture == 0) {
            prepared.insert_or_assign(picture.get(), std::move(pixels));
            enterAtlas(*picture, false);
            prepared.erase(picture.get());
        }
        return true;
    });
}

void Textures::prepare(std::span<const Picture* const> wanted, std::span<const Picture* const> alone)
{
    /// A file to decode, or one given to the decoders that the frame takes, and where its pixels go.
    struct Task {
        const Picture* picture = nullptr;
        std::shared_ptr<Decoding> decoding;
        Background* job = nullptr;
        std::optional<Decoded> pixels;
        bool isDecodedHere = true;
        /// Drawn from a texture of its own, whatever its size.
        bool isAlone = false;
    };
    std::vector<const Picture*> fresh;
    std::vector<Task> tasks;
    for (const Picture* picture : wanted) {
        TextureSlot& slot = slotOf(*picture);
        if (slot.atlasGeneration == generation || slot.own.texture != 0)
            continue;
        if (slot.isInBackground) {
            // One that the decoders have not done yet: the frame that draws it would wait for it alone.
            const auto job = std::ranges::find(background, &slot, [](const auto& each) { return each->slot.get(); });
            if (!(*job)->decoded && std::ranges::find(tasks, job->get(), &Task::job) == tasks.end())
                tasks.push_back({.picture = picture, .decoding = (*job)->decoding, .job = job->get()});
            continue;
        }
        fresh.push_back(picture);
        if (picture->file().empty() || !prepared.try_emplace(picture).second)
            continue;
        tasks.push_back({.picture = picture, .decoding = std::exchange(slot.ahead, nullptr)});
        decodedFiles += tasks.back().decoding ? 0 : 1;
    }
    for (const Picture* picture : alone)
        if (!picture->file().empty() && slotOf(*picture).own.texture == 0 && !picture->slot->isInBackground &&
            prepared.try_emplace(picture).second) {
            tasks.push_back({.picture = picture, .isAlone = true});
            ++decodedFiles;
        }
    if (!tasks.empty()) {
        const auto begun = std::chrono::steady_clock::now();
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (std::size_t i = next++; i < tasks.size(); i = next++) {
                Task& task = tasks[i];
                if (task.decoding) {
                    auto taken = decoders.take(*task.decoding);
                    task.pixels = std::move(taken.pixels);
                    task.isDecodedHere = taken.isDecodedHere;
                } else {
                    const Picture& picture = *task.picture;
                    task.pixels =
                        decode(picture.file(), task.isAlone || !isForAtlas(picture, Rect::at({}, picture.size())));
                }
            }
        };
        {
            // Read once: the count comes from a file of the system, which a frame need not read again.
            static const std::size_t cores = std::thread::hardware_concurrency();
            std::vector<std::jthread> workers;
            while (workers.size() + 1 < std::min(tasks.size(), cores))
                workers.emplace_back(work);
            work();
        }
        decodeWait += std::chrono::steady_clock::now() - begun;
        for (Task& task : tasks) {
            decodedInView += task.isDecodedHere ? 1 : 0;
            if (task.job)
                task.job->decoded = checked(std::move(task.pixels), task.job->file, task.job->size, true);
            else
                prepared[task.picture] = std::move(task.pixels);
        }
        std::erase_if(aheadInAtlas, [](const auto& picture) { return !picture->slot->ahead; });
    }
    // Uploaded before anything is drawn from the atlas, since an upload after such a draw waits for it.
    for (const Picture* picture : fresh)
        if (picture->slot->atlasGeneration != generation && isForAtlas(*picture, Rect::at({}, picture->size())))
            enterAtlas(*picture, false);
}

std::optional<Textures::Decoded> Textures::decode(const Path& file, bool withReduced)
{
    auto pixels = imageFile::load(file);
    if (!pixels)
        return std::nullopt;
    auto reduced = withReduced ? reductionsOf(*pixels) : std::vector<Bitmap>{};
    return Decoded{std::move(*pixels), std::move(reduced)};
}

std::optional<Textures::Decoded> Textures::taken(Decoding& decoding, bool isDrawing)
{
    if (decoding.isDone())
        return decoders.take(decoding).pixels;
    const auto begun = std::chrono::steady_clock::now();
    auto taken = decoders.take(decoding);
    decodeWait += std::chrono::steady_clock::now() - begun;
    decodedInView += taken.isDecodedHere ? 1 : 0;
    decodedWhileDrawing += taken.isDecodedHere && isDrawing ? 1 : 0;
    return std::move(taken.pixels);
}

Textures::Decoded Textures::pixelsOf(const Picture& picture)
{
    if (picture.file().empty())
        return {picture.bitmap(), {}};
    if (auto ready = prepared.extract(&picture)) {
        const bool withReduced = ready.mapped() && !ready.mapped()->reduced.empty();
        return checked(std::move(ready.mapped()), picture.file(), picture.size(), withReduced);
    }
    if (TextureSlot& slot = slotOf(picture); slot.ahead) {
        auto pixels = taken(*std::exchange(slot.ahead, nullptr), true);
        std::erase_if(aheadInAtlas, [&](const auto& each) { return each.get() == &picture; });
        return checked(std::move(pixels), picture.file(), picture.size(), false);
    }
    ++decodedFiles;
    ++decodedInView;
    ++decodedWhileDrawing;
    const auto begun = std::chrono::steady_clock::now();
    auto decoded = decode(picture.file(), false);
    decodeWait += std::chrono::steady_clock::now() - begun;
    return checked(std::move(decoded), picture.file(), picture.size(), false);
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

void Textures::placeAhead(std::span<const std::shared_ptr<const Picture>> wanted)
{
    for (const auto& picture : wanted) {
        slotOf(*picture);
        if (picture->file().empty() || isOnCard(*picture))
            continue;
        // One of a texture of its own was decoded and uploaded inside the frame: eight figures of a list took 40 ms.
        if (!isForAtlas(*picture, Rect::at({}, picture->size()))) {
            decodeInBackground(*picture, false);
            continue;
        }
        picture->slot->ahead = decoders.start([file = picture->file()] { return decode(file, false); });
        aheadInAtlas.push_back(picture);
        ++decodedFiles;
    }
}

bool Textures::isLarge(const Picture& picture)
{
    const Size size = picture.size();
    return size.width * size.height > largestSheetArea || std::max(size.width, size.height) > largestSide;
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
    glyphsPlacedWhileDrawing += picture.file().empty() && &picture != &whitePicture ? 1 : 0;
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

    const Bitmap pixels = extruded(pixelsOf(picture).pixels);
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
    if (slot.isInBackground) {
        // The frame that draws it waits for the rest, rather than showing the screen without it.
        const auto job = std::ranges::find(background, &slot, [](const auto& each) { return each->slot.get(); });
        std::optional<Allowance> everything;
        uploadSome(**job, everything);
        complete(**job);
        background.erase(job);
        return slot.own;
    }
    const bool isBackdrop = isOwnTexture(picture) && picture.size().width * picture.size().height >=
                                                         backdropShare * stageSize.width * stageSize.height;
    backdropsDecodedInFrame += !picture.file().empty() && isBackdrop ? 1 : 0;
    return own(picture.slot, pixelsOf(picture), picture.size(), !picture.file().empty());
}

const TextureRegion& Textures::own(const std::shared_ptr<TextureSlot>& slot, const Decoded& decoded, Size size,
                                   bool hasMipmaps)
{
    const Bitmap& bitmap = decoded.pixels;
    const DriverClock::Span span(driver);
    slot->ownShape = {bitmap.width, bitmap.height, hasMipmaps && isReducible(bitmap.width, bitmap.height)};
    slot->own = {textureOf(slot->ownShape), {}, {1 / size.width, 1 / size.height}};
    upload(bitmap, 0, 0);
    if (hasMipmaps && isReducible(bitmap.width, bitmap.height)) {
        // Never the driver's own: a software driver builds a program for it on first use, a tenth of a second.
        // Smaller copies made while decoding spare making them here.
        const std::vector<Bitmap> madeHere = decoded.reduced.empty() ? reductionsOf(bitmap) : std::vector<Bitmap>{};
        for (int level = 1; const Bitmap& reduced : decoded.reduced.empty() ? madeHere : decoded.reduced)
            upload(reduced, 0, 0, level++);
    }
    slot->ownBytes = slot->ownShape.bytes();
    ownedBytes += slot->ownBytes;
    owners.push_back(slot);
    return slot->own;
}

void Textures::keep(const Picture& picture)
{
    TextureSlot& slot = slotOf(picture);
    slot.isKept = true;
    if (isLarge(picture) && !picture.file().empty() && slot.own.texture == 0 && !slot.isInBackground) {
        decodeInBackground(picture, true);
        const DriverClock::Span span(driver);
        background.back()->texture = textureOf(shapeOf(picture, true));
    }
}

void Textures::decodeApart(const Picture& picture)
{
    if (!picture.file().empty() && isOwnTexture(picture) && !isOnCard(picture))
        decodeInBackground(picture, true);
}

void Textures::decodeInBackground(const Picture& picture, bool isAlone)
{
    slotOf(picture).isInBackground = true;
    auto job = std::make_unique<Background>();
    job->slot = picture.slot;
    job->file = picture.file();
    job->size = picture.size();
    auto work = [file = picture.file()] { return decode(file, true); };
    job->decoding = isAlone ? decoders.startAlone(std::move(work)) : decoders.start(std::move(work));
    background.push_back(std::move(job));
    ++decodedFiles;
}

bool Textures::Allowance::lasts() const
{
    return bytes > 0 && DriverClock::now() < until;
}

void Textures::Allowance::spend(std::size_t spent)
{
    bytes -= std::min(bytes, spent);
    isUsed = true;
}

bool Textures::uploadSome(Background& job, std::optional<Allowance>& allowance)
{
    if (!job.decoded) {
        if (allowance && !job.decoding->isDone())
            return false;
        job.decoded = checked(taken(*job.decoding, !allowance), job.file, job.size, true);
    }
    const DriverClock::Span span(driver);
    const Bitmap& whole = job.decoded->pixels;
    if (job.texture == 0) {
        // Making a texture counts as uploading its bytes, since the driver writes every page of the new storage: seven
        // backdrops readied ahead, made in one frame, took it 8 ms. One larger than a frame's share takes a frame
        // alone.
        const TextureShape shape{whole.width, whole.height, isReducible(whole.width, whole.height)};
        if (allowance && allowance->isUsed && (!allowance->lasts() || shape.bytes() > allowance->bytes))
            return false;
        const std::size_t madeBefore = bytesMade;
        job.texture = textureOf(shape);
        if (allowance && bytesMade > madeBefore) {
            allowance->spend(bytesMade - madeBefore);
            bytesUploadedApart += bytesMade - madeBefore;
            if (shape.bytes() >= largeTextureBytes)
                return false;
        }
    }
    glBindTexture(GL_TEXTURE_2D, job.texture);
    const std::size_t levels = 1 + job.decoded->reduced.size();
    while (job.level < levels && (!allowance || allowance->lasts())) {
        const Bitmap& bitmap = job.level == 0 ? whole : job.decoded->reduced[job.level - 1];
        const std::size_t rowBytes = std::size_t{4} * bitmap.width;
        const auto left = static_cast<std::size_t>(bitmap.height - job.row);
        const std::size_t step = allowance ? std::min(allowance->bytes, backgroundStepBytes) : 0;
        if (allowance && allowance->isUsed && step < rowBytes)
            break;
        const int rows = static_cast<int>(allowance ? std::clamp<std::size_t>(step / rowBytes, 1, left) : left);
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<int>(job.level), 0, job.row, bitmap.width, rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data() + rowBytes * job.row);
        if (allowance) {
            allowance->spend(rowBytes * rows);
            bytesUploadedApart += rowBytes * rows;
        }
        job.row += rows;
        if (job.row == bitmap.height) {
            ++job.level;
            job.row = 0;
        }
    }
    return job.level == levels;
}

void Textures::complete(Background& job)
{
    TextureSlot& slot = *job.slot;
    slot.isInBackground = false;
    slot.own = {std::exchange(job.texture, 0), {}, {1 / job.size.width, 1 / job.size.height}};
    const Bitmap& whole = job.decoded->pixels;
    slot.ownShape = {whole.width, whole.height, isReducible(whole.width, whole.height)};
    slot.ownBytes = slot.ownShape.bytes();
    ownedBytes += slot.ownBytes;
    owners.push_back(job.slot);
    // A figure sheet's or a backdrop's pixels lie in pages of their own, which another thread gives back: the system
    // took a frame 9 ms to take a sheet's. The smaller ones go back to the heap, which takes them up again.
    job.decoded.reset();
}

void Textures::release(TextureSlot& slot)
{
    retire(slot.own.texture, slot.ownShape);
    slot.own = {};
    ownedBytes -= slot.ownBytes;
}

void Textures::endFrame()
{
    std::optional<Allowance> allowance = Allowance{backgroundBytesAFrame, DriverClock::now() + backgroundTimeAFrame};
    std::erase_if(background, [&](const auto& job) {
        if (!uploadSome(*job, allowance))
            return false;
        // Placed ahead of the frame that will draw it. One that a frame drew, waiting for it, counts as used by that
        // frame alone: counted as placed ahead, the backdrops of screens already left held 140 MB over a full budget.
        job->slot->lastUsedFrame = std::max(job->slot->lastUsedFrame, frame + framesAheadKept);
        complete(*job);
        return true;
    });
    if (bytes() > budgetBytes)
        std::ranges::sort(owners, {}, &TextureSlot::lastUsedFrame);
    for (const auto& slot : owners)
        if (slot.use_count() == 1 || (!slot->isKept && bytes() > budgetBytes && slot->lastUsedFrame < frame))
            release(*slot);
    std::erase_if(owners, [](const auto& slot) { return slot->own.texture == 0; });
    prepared.clear();
    ++frame;
}

std::size_t Textures::bytes() const
{
    return std::size_t{4} * atlasSide * atlasSide + ownedBytes;
}
