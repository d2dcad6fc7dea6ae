// Draws the display tree with OpenGL ES 3, batched through one atlas for the glyphs and the small pictures.
#pragma once

#include "engine/display/displayObject.hpp"
#include "engine/render/picture.hpp"
#include "util/service.hpp"

#include <chrono>
#include <span>

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    std::size_t textureBytes = 0;
    /// Files whose decoding the frame began, those given to the decoders for later frames included.
    int picturesDecoded = 0;
    /// Textures made of 8 MB or more, which a driver takes milliseconds to make.
    int largeTexturesMade = 0;
    /// Glyphs, and other pictures made in memory, given their places in the atlas after the frame began to draw: each
    /// waits for the draws made before it.
    int glyphsPlacedWhileDrawing = 0;
    /// Backdrops, files too large for the atlas that would cover half the stage or more, that the frame decoded to draw
    /// them, waiting for them.
    int backdropsDecodedInFrame = 0;
    /// Files that the frame decoded because it showed them, rather than readied in the frames before: it waited for
    /// each, while `picturesDecoded` counts those readied ahead too.
    int picturesDecodedInView = 0;
    /// Of those, the files decoded one at a time while the frame drew, each waiting for the draws before it: none
    /// where the frame looked for what it would show before drawing, and decoded it all together.
    int filesDecodedWhileDrawing = 0;
    /// Bytes of the pictures decoded apart that the frame's share of their uploads put on the card, with the storage
    /// that it made for them.
    std::size_t bytesUploadedApart = 0;
    /// Programs that the frame compiled and linked, for states first drawn in it: none for the states prepared at load.
    int programsLinked = 0;
    /// The clock's time in which the frame's thread decoded files or waited for them to be decoded.
    std::chrono::nanoseconds decodeWait{};
    /// This thread's processor time inside the driver's uploads, draws and clears; the rest of a frame is the client's.
    std::chrono::nanoseconds driverTime{};
};

/// Places the stage, whole and centred, in a window of that size.
Matrix letterbox(Size window);

/// Without a window it makes a hidden context of its own when it first has to draw.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// The whole stage, letterboxed into the current framebuffer of that many pixels.
    void drawStage(int pixelWidth, int pixelHeight);
    /// `area` of the stage with nothing but `object` in it, one pixel a unit.
    Bitmap capture(const DisplayObject& object, Rect area, Color background = {0, 0, 0, 0});
    /// Writes such a capture as PNG or JPEG, by the file's ending.
    [[nodiscard]] bool save(const DisplayObject& object, Rect area, const Path& file);

    /// Pictures that a screen about to open will show at once, besides any asked for before. From the frame after the
    /// next on, they are given a few at a time to the decoders, threads that the textures keep, and the frames that
    /// find them done give them their places on the card, so that neither the frame that first draws the present
    /// screen nor the one that opens the next waits for them; one too large for the atlas is placed a few rows a
    /// frame. A frame that shows one still being decoded waits for it alone.
    void prepareAhead(std::span<const std::string> paths);
    /// The same for the pictures that a tree built out of sight shows, as the next screen will; it may go at once.
    void prepareAhead(DisplayObject& sample);
    /// Pictures that a screen whose request has gone out draws in its first frame: those too large for the atlas
    /// begin decoding at once, each on a thread of its own, while the answer is on its way, so that the frame that
    /// shows the screen only places them. Null ones are passed over.
    void decodeAtOnce(std::span<const std::shared_ptr<const Picture>> pictures);
    /// Of those, and of the pictures decoded apart, how many are still to be prepared.
    std::size_t picturesAhead() const;
    /// Of the files given to the decoders, how many they have not yet done.
    std::size_t filesDecodingAhead() const;
    /// Prepares no more of them, as when the screen that asked has gone.
    void forgetAhead() { ahead.clear(); }
    /// Keeps the picture on the card for as long as it lives, whatever the budget. One too large for the atlas is
    /// decoded from now on, on a thread of its own, and placed a few rows a frame.
    void keep(const std::shared_ptr<const Picture>& picture);

    /// Whether drawing the picture of that file would decode nothing.
    bool isOnCard(std::string_view path);
    /// Of the last frame drawn.
    RenderStats stats() const;

private:
    struct Impl;
    Impl& graphics();
    /// Makes the large texture that the picture will take, while no frame is being drawn.
    void reserve(const Picture& picture);

    std::unique_ptr<Impl> impl;
    std::vector<std::shared_ptr<const Picture>> ahead;
    /// Those to keep, until there are textures to keep them in.
    std::vector<std::shared_ptr<const Picture>> toKeep;
    /// Set while the frame that first draws the screen that asked is still to come.
    bool isAheadWaiting = false;
};

inline Renderer& renderer()
{
    return Renderer::instance();
}
