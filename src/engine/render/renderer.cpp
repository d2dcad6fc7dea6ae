#include "engine/render/renderer.hpp"

#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/render/imageFile.hpp"
#include "engine/render/treePainter.hpp"
#include "engine/text/text.hpp"
#include "util/memoryUse.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace {

/// A framebuffer of its own, bound for as long as it lives.
class Offscreen {
public:
    Offscreen(int width, int height)
    {
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    ~Offscreen()
    {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &storage);
    }

private:
    GLuint storage = 0;
    GLuint framebuffer = 0;
};

/// How far past a list's window the pictures that a scroll brings in soonest lie: half the window, and at least what
/// a player's fling moves in the frames that the decoders take to ready them.
constexpr float nearFoldShare = 0.5f;
constexpr float nearFoldLeast = 320;

/// How near the object lies to the fold of a container that clips it away and shows in the view: far, within a view's
/// width and height of the view, so that a scroll may soon bring it in, and near, within a short way of the
/// container's window, so that the scroll's next frames will.
struct Fold {
    bool isFar = false;
    bool isNear = false;
};

Fold foldOf(const DisplayObject& object, const Rect& view)
{
    const auto grown = [](const Rect& area, float across, float down) {
        return Rect{area.left - across, area.top - down, area.right + across, area.bottom + down};
    };
    const Rect bounds = object.contentBounds();
    if (bounds.intersected(grown(view, view.width(), view.height())).isEmpty())
        return {};
    for (auto above = object.parent(); above; above = above->parent()) {
        if (!above->clipsChildren())
            continue;
        const Rect window = above->clippedToContainers(above->contentBounds()).intersected(view);
        if (window.isEmpty())
            continue;
        const Rect near = grown(window, std::max(nearFoldLeast, nearFoldShare * window.width()),
                                std::max(nearFoldLeast, nearFoldShare * window.height()));
        return {true, !bounds.intersected(near).isEmpty()};
    }
    return {};
}

/// The pictures of the files and the texts' glyphs that the frame will draw, for them all to be on the card before
/// it draws anything, and those of the objects that a scroll may bring in, to be readied in the frames after it: the
/// large far ahead, the small only near the fold.
struct FramePictures {
    std::vector<const Picture*> inView;
    /// Drawn from textures of their own.
    std::vector<const Picture*> masks;
    std::vector<std::shared_ptr<const Picture>> scrolledOut;
    std::vector<std::shared_ptr<const Picture>> nearFold;
};

/// On the stage, the part of a window of that size in which `placement` puts it.
Rect viewOf(const Matrix& placement, Size window)
{
    return placement.inverted().apply(Rect::at({}, window));
}

bool isInView(const DisplayObject& object, const Rect& view)
{
    const Rect bounds = object.clippedToContainers(object.contentBounds());
    // A point, as an emitter is, that draws about itself: in view while it lies in the view and no container clips it.
    if (bounds.width() == 0 && bounds.height() == 0)
        return view.contains(bounds.center());
    return !bounds.intersected(view).isEmpty();
}

/// `placement` puts the stage in a window of that size: what lies beyond it, as the border pictures do when the window
/// has the stage's shape, is not drawn, and decoding it would be wasted.
FramePictures picturesInView(DisplayObject& root, const Matrix& placement, Size window)
{
    const Rect view = viewOf(placement, window);
    const auto isInView = [&](const DisplayObject& object) { return ::isInView(object, view); };
    FramePictures found;
    forEachShown(root, [&](const DisplayObject& object) {
        if (const Mask* mask = object.mask(); mask && mask->picture && isInView(object))
            found.masks.push_back(mask->picture.get());
        if (auto picture = object.paintedPicture()) {
            if (isInView(object)) {
                found.inView.push_back(picture.get());
            } else if (const Fold fold = foldOf(object, view); fold.isNear) {
                found.nearFold.push_back(std::move(picture));
            } else if (fold.isFar) {
                found.scrolledOut.push_back(std::move(picture));
            }
        } else if (const auto* text = dynamic_cast<const Text*>(&object); text && isInView(*text)) {
            text->prepareGlyphs(placement * text->stageMatrix(), placement.a, found.inView);
        }
        // What a table will show but has not built, for the scroll's next frames, as the pictures near a list's fold.
        if (object.asGroup()) {
            const std::size_t before = found.nearFold.size();
            object.addPicturesSoonShown(found.nearFold);
            if (found.nearFold.size() > before && !isInView(object))
                found.nearFold.resize(before);
        }
    });
    return found;
}

/// The glyphs of the texts in view that were made or laid out anew since the last frame, in a frame that looks for no
/// new pictures: a countdown's next second placed its new digits between the draws. A text not yet shown waits for
/// the frame that shows it; one shown outside the view is left to the frame of the scroll that brings it in.
void prepareRenewedTexts(const Matrix& placement, Size window, std::vector<const Picture*>& wanted)
{
    const Rect view = viewOf(placement, window);
    Text::takeRenewed([&](const Text& text) {
        if (!text.isShown())
            return false;
        if (isInView(text, view))
            text.prepareGlyphs(placement * text.stageMatrix(), placement.a, wanted);
        return true;
    });
}

/// Pictures readied ahead that the decoders hold at once: the rest wait to be given to them, and a screen that has gone
/// leaves no more than these to decode.
constexpr std::size_t aheadAtOnce = 8;

void clear(Color color, DriverClock& driver)
{
    const DriverClock::Span span(driver);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Matrix letterbox(Size window)
{
    const float scale = std::min(window.width / stageSize.width, window.height / stageSize.height);
    return Matrix::placing({std::round((window.width - stageSize.width * scale) / 2),
                            std::round((window.height - stageSize.height * scale) / 2)},
                           {scale, scale});
}

namespace {

/// Draws once, before the first frame, each state that the screens draw in, with each kind of texture that they draw
/// from: the desktop's software driver compiled the code of each program and kind of texture at its first draw, 1 to
/// 3 ms with its cache of compiled code and 40 to 260 ms without, in the frame of the first screen that showed it. It
/// tells textures apart by their number of levels and by whether each side is a power of two: the atlas has one level
/// and sides of powers of two, a file's own texture smaller copies and the picture's sides, and the masks are files,
/// one of them of powers of two. Other kinds, and grey or blur under a mask, which no screen shows, are left to their
/// first draw: each is another such compilation at load.
void prepareDriver(Batch& batch, Textures& textures)
{
    const DriverClock::Span span(batch.driver);
    const unsigned atlas = textures.white().texture;
    const unsigned own = textures.newTexture(9, 9, true);
    const unsigned ownSquare = textures.newTexture(16, 16, true);
    const Rect clip = Rect::at({}, {1, 1});
    batch.begin(1, 1, false);
    for (const unsigned texture : {atlas, own}) {
        batch.prepare({.clip = clip}, texture);
        batch.prepare({.clip = clip, .isGray = true}, texture);
        batch.prepare({.clip = clip, .blur = 1}, texture);
        for (const unsigned mask : {own, ownSquare})
            batch.prepare({.clip = clip, .maskTexture = mask}, texture);
    }
    const std::array made{own, ownSquare};
    glDeleteTextures(made.size(), made.data());
}

} // namespace

struct Renderer::Impl {
    std::unique_ptr<GlWindow> hiddenWindow =
        GlWindow::isAnyCurrent() ? nullptr : std::make_unique<GlWindow>(GlWindow::Kind::offscreen);
    Batch batch;
    Textures textures{[this] { batch.flush(); }, batch.driver};
    int picturesDecodedInView = 0;

    Impl() { prepareDriver(batch, textures); }

    void draw(const DisplayObject& object, const Matrix& parentToPixels, Rect clip, float scale)
    {
        TreePainter(batch, textures, parentToPixels, clip, scale).draw(object);
        batch.flush();
        textures.endFrame();
    }
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer::Impl& Renderer::graphics()
{
    if (!impl)
        impl = std::make_unique<Impl>();
    return *impl;
}

void Renderer::drawStage(int pixelWidth, int pixelHeight)
{
    Impl& gl = graphics();
    const Size window{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    const Matrix placement = letterbox(window);
    gl.batch.driver.spent = {};
    gl.textures.decodedFiles = 0;
    gl.textures.decodedWhileDrawing = 0;
    gl.textures.largeTexturesMade = 0;
    gl.textures.glyphsPlacedWhileDrawing = 0;
    gl.textures.backdropsDecodedInFrame = 0;
    gl.textures.bytesUploadedApart = 0;
    gl.textures.decodeWait = {};
    gl.textures.decodedInView = 0;
    gl.textures.beginFrame();
    if (!pictures().takeDemand()) {
        // Kept from frame to frame, so that a frame that looks for nothing allocates nothing.
        static std::vector<const Picture*> glyphs;
        glyphs.clear();
        prepareRenewedTexts(placement, window, glyphs);
        if (!glyphs.empty())
            gl.textures.prepare(glyphs);
    } else {
        // Every text in view is prepared here.
        Text::takeRenewed([](const Text& text) { return text.isShown(); });
        FramePictures found = picturesInView(*stage().root(), placement, window);
        gl.textures.prepare(found.inView, found.masks);
        // A list's large pictures below its fold were decoded, one at a time, by the frame that scrolled them in. The
        // small ones are readied only near the fold, for a scroll's next frames: readied farther, they grew the atlas
        // for what might never be seen, and left alone, the frame that a fling brought them into waited for them.
        // Before what the screens asked for, which is wanted later.
        std::vector<std::shared_ptr<const Picture>> soon;
        for (auto& picture : found.nearFold)
            if (!gl.textures.isOnCard(*picture) && std::ranges::find(ahead, picture) == ahead.end() &&
                std::ranges::find(soon, picture) == soon.end())
                soon.push_back(std::move(picture));
        ahead.insert(ahead.begin(), soon.begin(), soon.end());
        for (auto& picture : found.scrolledOut)
            if (gl.textures.isOwnTexture(*picture) && !gl.textures.isOnCard(*picture) &&
                std::ranges::find(ahead, picture) == ahead.end()) {
                ahead.push_back(std::move(picture));
                isAheadWaiting = true;
            }
    }
    clear(Color::rgb(0x000000), gl.batch.driver);
    gl.batch.begin(pixelWidth, pixelHeight, false);
    // Border pictures may fill the bands; whatever else must stay on the stage is in a container.
    gl.draw(*stage().root(), placement, Rect::at({}, window), placement.a);
    gl.picturesDecodedInView = gl.textures.decodedInView;
    // Behind the first frame, which they would hold up: their textures are made here, and no later frame makes them.
    for (const auto& picture : std::exchange(toKeep, {}))
        gl.textures.keep(*picture);
    if (!ahead.empty() && !std::exchange(isAheadWaiting, false)) {
        const std::size_t held = gl.textures.decodingAhead();
        const auto now = ahead.begin() +
                         static_cast<std::ptrdiff_t>(std::min(ahead.size(), aheadAtOnce - std::min(aheadAtOnce, held)));
        gl.textures.placeAhead(std::span(ahead.begin(), now));
        ahead.erase(ahead.begin(), now);
    }
    askToTrimHeap();
}

void Renderer::prepareAhead(std::span<const std::string> paths)
{
    for (const std::string& path : paths)
        if (auto picture = pictures().get(path); picture && std::ranges::find(ahead, picture) == ahead.end()) {
            reserve(*picture);
            ahead.push_back(std::move(picture));
        }
    isAheadWaiting = true;
}

void Renderer::decodeAtOnce(std::span<const std::shared_ptr<const Picture>> pictures)
{
    for (const auto& picture : pictures)
        if (picture && impl)
            impl->textures.decodeApart(*picture);
}

std::size_t Renderer::picturesAhead() const
{
    return ahead.size() + (impl ? impl->textures.picturesInBackground() : 0);
}

std::size_t Renderer::filesDecodingAhead() const
{
    return impl ? impl->textures.decodingAhead() : 0;
}

void Renderer::reserve(const Picture& picture)
{
    if (impl)
        impl->textures.reserve(picture);
}

void Renderer::keep(const std::shared_ptr<const Picture>& picture)
{
    if (picture && impl)
        impl->textures.keep(*picture);
    else if (picture)
        toKeep.push_back(picture);
}

void Renderer::prepareAhead(DisplayObject& sample)
{
    forEachShown(sample, [&](const DisplayObject& object) {
        // Cards of a kind share their frames; each is named once, so that a frame's share is all pictures to decode.
        if (auto picture = object.paintedPicture(); picture && std::ranges::find(ahead, picture) == ahead.end()) {
            reserve(*picture);
            ahead.push_back(std::move(picture));
        }
    });
    isAheadWaiting = true;
}

Bitmap Renderer::capture(const DisplayObject& object, Rect area, Color background)
{
    Impl& gl = graphics();
    Bitmap bitmap{std::max(1, static_cast<int>(area.width())), std::max(1, static_cast<int>(area.height()))};
    bitmap.pixels = PixelBytes(std::size_t{4} * bitmap.width * bitmap.height);

    const Offscreen target(bitmap.width, bitmap.height);
    gl.batch.driver.spent = {};
    clear(background, gl.batch.driver);
    gl.batch.begin(bitmap.width, bitmap.height, true);
    const Matrix parentToStage = object.parent() ? object.parent()->stageMatrix() : Matrix{};
    gl.draw(object, Matrix{.tx = -area.left, .ty = -area.top} * parentToStage, Rect::at({}, area.size()), 1);
    const DriverClock::Span span(gl.batch.driver);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

bool Renderer::save(const DisplayObject& object, Rect area, const Path& file)
{
    return imageFile::save(capture(object, area), file);
}

bool Renderer::isOnCard(std::string_view path)
{
    const auto picture = pictures().find(path);
    return picture && impl && impl->textures.isOnCard(*picture);
}

RenderStats Renderer::stats() const
{
    return impl ? RenderStats{impl->batch.drawCalls,
                              impl->batch.quads,
                              impl->textures.bytes(),
                              impl->textures.decodedFiles,
                              impl->textures.largeTexturesMade,
                              impl->textures.glyphsPlacedWhileDrawing,
                              impl->textures.backdropsDecodedInFrame,
                              impl->picturesDecodedInView,
                              impl->textures.decodedWhileDrawing,
                              impl->textures.bytesUploadedApart,
                              impl->batch.programsLinked,
                              impl->textures.decodeWait,
                              impl->batch.driver.spent}
                : RenderStats{};
}
