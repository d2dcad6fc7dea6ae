// Where pictures live on the graphics card: one shared atlas, and a texture each for the large ones.
#pragma once

#include "engine/render/decoders.hpp"
#include "engine/render/driverClock.hpp"
#include "engine/render/picture.hpp"

#include <functional>
#include <map>
#include <span>

/// A picture's place in a texture: its pixel (x, y) lies at `origin + (x, y) * texel`.
struct TextureRegion {
    unsigned texture = 0;
    Point origin;
    Point texel;
};

/// What a texture's storage is made for: textures of one shape can take each other's.
struct TextureShape {
    int width = 0;
    int height = 0;
    bool hasSmallerCopies = false;

    bool operator==(const TextureShape&) const = default;
    std::size_t bytes() const;
};

struct TextureSlot {
    TextureRegion inAtlas;
    /// The atlas holds the picture only while this is its own generation.
    int atlasGeneration = 0;
    /// That of the atlas as it was when the picture joined it.
    int atlasSide = 0;
    TextureRegion own;
    TextureShape ownShape;
    std::size_t ownBytes = 0;
    std::int64_t lastUsedFrame = 0;
    /// Its texture stays for as long as the picture lives, whatever the budget.
    bool isKept = false;
    /// Decoded on a thread of its own, and placed on the card over the frames that follow.
    bool isInBackground = false;
    /// For the atlas, readied ahead by the decoders: a frame that finds it done places it before it draws.
    std::shared_ptr<Decoding> ahead;
};

class Textures {
public:
    /// `flush` draws what is pending; it runs before the atlas is emptied. Uploads count on `driver`.
    Textures(std::function<void()> flush, DriverClock& driver);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    /// `source` tells a sheet, of which only a part is drawn, from a plain picture.
    const TextureRegion& regionOf(const Picture& picture, const Rect& source)
    {
        if (picture.slot && picture.slot->atlasGeneration == generation) {
            if (picture.slot->atlasSide != atlasSide)
                refit(*picture.slot);
            return picture.slot->inAtlas;
        }
        return place(picture, source);
    }
    /// A texture that holds this picture alone, for a mask or a blur.
    const TextureRegion& ownRegionOf(const Picture& picture);
    /// Whether drawing it would decode nothing: it is in the atlas, has a texture of its own or is being decoded apart
    /// or ahead.
    bool isOnCard(const Picture& picture) const
    {
        return picture.slot && (picture.slot->atlasGeneration == generation || picture.slot->own.texture != 0 ||
                                picture.slot->isInBackground || picture.slot->ahead);
    }
    /// Whether the whole picture is too large for the atlas and takes a texture of its own.
    bool isOwnTexture(const Picture& picture) const { return !isForAtlas(picture, Rect::at({}, picture.size())); }
    /// An opaque white texel, for plain fills.
    const TextureRegion& white() { return regionOf(whitePicture, {}); }
    /// A texture of that size, its storage made by the driver, which fills it with zeros, and smaller copies if it
    /// is large enough for them and `hasMipmaps`. Bound.
    unsigned newTexture(int width, int height, bool hasMipmaps);

    /// Puts in the atlas, before the frame draws anything from it, what the decoders have done of the pictures readied
    /// ahead for it. The atlas grows for them but is never emptied for them: what finds no room waits to be drawn.
    void beginFrame();
    /// Decodes, on all cores at once, those of the files that the frame about to be drawn would decode one by one; of
    /// those readied ahead, what no decoder has begun is decoded with them, and what one has is waited for. Those
    /// `alone`, such as masks, are drawn from textures of their own and take no room in the atlas.
    void prepare(std::span<const Picture* const> wanted, std::span<const Picture* const> alone = {});
    /// Gives those not on the card yet to the decoders, so that frames to come place them ahead of the one that will
    /// show them, and none waits for them. One too large for the atlas is placed a few rows a frame.
    void placeAhead(std::span<const std::shared_ptr<const Picture>> wanted);
    /// Of those readied ahead, how many the decoders have still to begin or end.
    std::size_t decodingAhead() const { return decoders.pending(); }
    /// Starts decoding the picture on a thread of its own, if it is too large for the atlas and not on the card yet;
    /// the frames that follow place it a few rows a frame, and one that draws it first waits for the rest.
    void decodeApart(const Picture& picture);
    /// Keeps the picture's texture whatever the budget, as long as the picture lives. One too large for the atlas is
    /// decoded at once on a thread of its own and placed on the card a few rows a frame, so that no frame waits for it
    /// unless it draws the picture before that is done; its texture is made at once, so that no frame makes it.
    void keep(const Picture& picture);
    /// Makes now, outside the frames, the storage of a large texture that the picture will take, unless one of its
    /// shape is spare.
    void reserve(const Picture& picture);
    /// Frees the textures of pictures that have gone, and the longest unused, never a kept one, while over the budget;
    /// places some more of what was decoded apart.
    void endFrame();
    std::size_t bytes() const;
    /// Those decoded apart or ahead and not yet wholly on the card.
    std::size_t picturesInBackground() const { return background.size() + aheadInAtlas.size(); }
    /// Files decoded, or given to the decoders, since the count was last set to 0.
    int decodedFiles = 0;
    /// Files that the frame decoded on its thread, or with threads of its own, because it drew them.
    int decodedInView = 0;
    /// Of those, the files that a draw found undecoded.
    int decodedWhileDrawing = 0;
    /// Textures of `largeTextureBytes` or more made since the count was last set to 0.
    int largeTexturesMade = 0;
    /// Pictures made in memory, glyphs mostly, put in the atlas while drawing since the count was last set to 0.
    int glyphsPlacedWhileDrawing = 0;
    /// Backdrops, files too large for the atlas that would cover half the stage or more, decoded to be drawn by the
    /// frame that drew them, since the count was last set to 0.
    int backdropsDecodedInFrame = 0;
    /// Bytes of the pictures decoded apart that the frames' uploads put on the card, with the storage made for them,
    /// since the count was last set to 0.
    std::size_t bytesUploadedApart = 0;
    /// The clock's time spent decoding files or waiting for them, since it was last set to 0.
    std::chrono::nanoseconds decodeWait{};

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    using Decoded = DecodedPixels;
    /// A picture decoded apart, and how far its levels have been uploaded.
    struct Background {
        std::shared_ptr<TextureSlot> slot;
        Path file;
        Size size;
        std::shared_ptr<Decoding> decoding;
        std::optional<Decoded> decoded;
        unsigned texture = 0;
        std::size_t level = 0;
        int row = 0;
    };

    /// One of that shape, bound: a spare one if there is, or a new one.
    unsigned textureOf(const TextureShape& shape);
    /// Keeps the texture, whose picture has gone, for the next of its shape, within the spares' budget.
    void retire(unsigned texture, const TextureShape& shape);
    /// The shape of the texture of its own that the picture takes.
    static TextureShape shapeOf(const Picture& picture, bool hasMipmaps);
    static std::optional<Decoded> decode(const Path& file, bool withReduced);
    /// Too large for the atlas even as a sheet.
    static bool isLarge(const Picture& picture);
    const TextureRegion& place(const Picture& picture, const Rect& source);
    /// By the decoders, or at once on a thread of its own.
    void decodeInBackground(const Picture& picture, bool isAlone);
    /// Its pixels, once the decoders are done with it or this thread has decoded it, counted as the frame's.
    std::optional<Decoded> taken(Decoding& decoding, bool isDrawing);
    /// What a frame has left to upload of the pictures decoded apart, in bytes and in the thread's time.
    struct Allowance {
        std::size_t bytes = 0;
        std::chrono::nanoseconds until{};
        /// Something has been uploaded or made with it.
        bool isUsed = false;

        bool lasts() const;
        void spend(std::size_t spent);
    };
    /// Uploads rows while `allowance` lasts, or all when it is empty; gives whether every level is on the card. The
    /// job's texture is made where the allowance holds its bytes or is whole, and a large one takes the frame's.
    bool uploadSome(Background& job, std::optional<Allowance>& allowance);
    /// Gives the slot the texture that the job filled.
    void complete(Background& job);
    /// Whether the picture goes in the atlas rather than in a texture of its own.
    bool isForAtlas(const Picture& picture, const Rect& source) const;
    /// Puts the picture in the atlas, growing it or, where `mayEmpty`, emptying it to make room.
    bool enterAtlas(const Picture& picture, bool mayEmpty);
    std::optional<Point> allocate(int width, int height);
    /// Doubles the side, with what the atlas holds in the top left quarter.
    void growAtlas();
    /// Moves a region of a smaller atlas to the present one.
    void refit(TextureSlot& slot) const;
    void release(TextureSlot& slot);
    Decoded pixelsOf(const Picture& picture);
    /// A texture of its own for those pixels.
    const TextureRegion& own(const std::shared_ptr<TextureSlot>& slot, const Decoded& decoded, Size size,
                             bool hasMipmaps);

    std::function<void()> flush;
    DriverClock& driver;
    Picture whitePicture;
    int atlasSide;
    unsigned atlas = 0;
    int generation = 1;
    std::vector<Shelf> shelves;
    std::int64_t frame = 0;
    std::int64_t lastResetFrame;
    std::vector<std::shared_ptr<TextureSlot>> owners;
    std::size_t ownedBytes = 0;
    std::map<const Picture*, std::optional<Decoded>> prepared;
    std::vector<std::unique_ptr<Background>> background;
    /// For the atlas, given to the decoders and not yet placed.
    std::vector<std::shared_ptr<const Picture>> aheadInAtlas;
    /// Textures whose pictures have gone, the longest spare first.
    std::vector<std::pair<TextureShape, unsigned>> spare;
    std::size_t spareBytes = 0;
    /// Of the textures' storage that the driver made, ever.
    std::size_t bytesMade = 0;
    /// Last, so that they are stopped before the rest goes.
    Decoders decoders;
};
