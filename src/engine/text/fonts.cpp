/*
 * Turns text into placed glyphs with HarfBuzz, and glyphs into white pictures with FreeType.
 * Shaping splits the text into runs by the first typeface in a chain that has each character, and
 * gives lengths in ems. A picture is looked up by a key of rounded size, outline and phase; on a
 * miss its outline is taken from a second cache or made, then shifted and rasterised. Both caches
 * count towards one number of bytes, which decides when they are swept.
 */
#include "engine/text/fonts.hpp"

#include "engine/platform/resources.hpp"
#include "engine/render/driverClock.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <cmath>
#include <span>

namespace {

constexpr std::string_view systemFonts = "/usr/share/fonts/truetype";
constexpr std::string_view publisherFont = "pglh.ttf";

struct Family {
    std::string_view regular;
    std::string_view bold;
};
constexpr Family mainFamily{"paratype/PTF55F.ttf", "paratype/PTF75F.ttf"};
constexpr Family fallbacks[] = {{"droid/DroidSansFallbackFull.ttf", "droid/DroidSansFallbackFull.ttf"},
                                {"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf"}};

/// Above this, the glyphs that no text shows are dropped.
constexpr std::size_t cacheBytes = 12 << 20;
/// Sizes and phases are rounded to these parts of a pixel, so that near ones share a picture.
constexpr float sizeSteps = 4;
// A phase of 0.5 becomes step 3, which is 32 of the 64 parts of a pixel.
constexpr float phaseSteps = 6;
/// FreeType counts in 64ths of a pixel.
constexpr float subpixels = 64;
/// Where a glyph's key holds its outline, above its phase.
constexpr int outlineShift = 8;
// Clearing these bits in a shape's key gives the key of the same glyph without an outline.
constexpr std::uint64_t outlineBits = std::uint64_t{0xff} << outlineShift;

// Makes a library's release function the deleter of a unique_ptr; what the function returns is
// dropped.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, Releaser<release>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

// One font file opened twice over: by FreeType for its outlines and by HarfBuzz for shaping.
// `size` is the one last set on `outlines`, in 64ths of a pixel, and 0 before the first.
struct Face {
    Path file;
    Owned<FT_Face, FT_Done_Face> outlines;
    Owned<hb_font_t*, hb_font_destroy> shaper;
    long size = 0;

    // HarfBuzz fonts count in the face's own units unless given a scale, and none is set here: an
    // advance of 500 in a face of 1000 units per em is 0.5.
    float ems(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

/// Applies one of FreeType's operations that replace a glyph by another.
bool transform(OwnedGlyph& glyph, auto operation)
{
    // Ownership is let go during the call, since the operation may free the old glyph and write
    // another in its place. Whatever pointer it leaves, also on failure, is owned again.
    FT_Glyph raw = glyph.release();
    const FT_Error error = operation(&raw);
    glyph.reset(raw);
    return error == 0;
}

/// With a clear border of one pixel, so that the edges stay soft when the picture is scaled or turned.
GlyphImage toImage(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& coverage = glyph.bitmap;
    if (coverage.width == 0 || coverage.rows == 0)
        return {};
    const std::size_t width = coverage.width + 2;
    const std::size_t height = coverage.rows + 2;
    Bitmap bitmap{static_cast<int>(width), static_cast<int>(height), PixelBytes(width * height * 4)};
    for (std::size_t y = 0; y < coverage.rows; ++y) {
        // The pitch is signed, negative where the rows are stored from the bottom up, so the
        // product must be signed too.
        const unsigned char* row = coverage.buffer + static_cast<std::ptrdiff_t>(y) * coverage.pitch;
        for (std::size_t x = 0; x < coverage.width; ++x)
            std::fill_n(&bitmap.pixels[((y + 1) * width + x + 1) * 4], 4, row[x]);
    }
    // FreeType measures `top` upwards from the baseline, while y runs down here; the border takes
    // one more from each. A bitmap of 8 by 10 with left 2 and top 10 gives a picture of 10 by 12
    // at (1, -11).
    return {std::make_shared<Picture>(std::move(bitmap)),
            {static_cast<float>(glyph.left - 1), static_cast<float>(-glyph.top - 1)}};
}

std::size_t bytesOf(const GlyphImage& image)
{
    return sizeof image + (image.picture ? image.picture->bitmap().pixels.size() : 0);
}

// Only for outline glyphs, as the cast is unchecked. Each point takes a vector and a tag byte,
// each contour the index of its last point.
std::size_t bytesOf(const FT_Glyph glyph)
{
    const FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    return sizeof(FT_OutlineGlyphRec) + static_cast<std::size_t>(outline.n_points) * (sizeof(FT_Vector) + 1) +
           static_cast<std::size_t>(outline.n_contours) * sizeof(short);
}

} // namespace

struct Fonts::Impl {
    using Chain = std::vector<std::uint16_t>;

    // Adds the file's face to the chain, opening it only if no chain has it yet, so a file that
    // serves as both regular and bold has one number. False if it does not open or cannot be
    // scaled.
    bool append(Chain& chain, const Path& file);
    std::uint16_t faceFor(char32_t character, const Chain& chain) const;
    void shapeSpan(std::u32string_view text, int start, int end, std::uint16_t face, std::vector<ShapedGlyph>& glyphs);
    GlyphImage rasterise(std::uint64_t shapeKey, GlyphId id, long size, long outline, long phase);
    /// Null where FreeType failed.
    FT_Glyph shapeOf(std::uint64_t key, GlyphId id, long size, long outline);
    void trimCache();

    // Declared first, so destroyed last: the stroker, faces and glyphs below must be released
    // while the library still lives.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    Owned<hb_buffer_t*, hb_buffer_destroy> buffer{hb_buffer_create()};
    // Only ever appended to, because a GlyphId holds a position in it.
    std::vector<Face> faces;
    Chain regular, bold;

    // Holds empty images too, for glyphs without ink and those that failed, so they are not tried
    // again until a sweep.
    std::unordered_map<std::uint64_t, GlyphImage> cache;
    /// The hinted outlines of glyphs at a size, and those grown by an outline, which the glyph's every phase shares:
    /// growing one took two thirds of an outlined glyph's time.
    std::unordered_map<std::uint64_t, OwnedGlyph> shapes;
    int stroked = 0;
    std::size_t bytes = 0;
    std::size_t nextTrim = cacheBytes;
    int rasterised = 0;
    DriverClock rasterising;
};

bool Fonts::Impl::append(Chain& chain, const Path& file)
{
    const auto number = static_cast<std::size_t>(std::ranges::find(faces, file, &Face::file) - faces.begin());
    if (number == faces.size()) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library.get(), file.c_str(), 0, &opened) != 0)
            return false;
        Face face{file, decltype(Face::outlines)(opened)};
        if (!FT_IS_SCALABLE(opened))
            return false;
        const Owned<hb_blob_t*, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        // HarfBuzz counts references: the font holds the face and the face the blob, so the two
        // local owners may let go.
        face.shaper.reset(hb_font_create(tables.get()));
        faces.push_back(std::move(face));
    }
    chain.push_back(static_cast<std::uint16_t>(number));
    return true;
}

std::uint16_t Fonts::Impl::faceFor(char32_t character, const Chain& chain) const
{
    hb_codepoint_t glyph = 0;
    for (const std::uint16_t face : chain)
        if (hb_font_get_nominal_glyph(faces[face].shaper.get(), character, &glyph))
            return face;
    // No face has the character, so the first one draws its missing glyph. The chain is never
    // empty, as the constructor throws without the main family.
    return chain.front();
}

void Fonts::Impl::shapeSpan(std::u32string_view text, int start, int end, std::uint16_t number,
                            std::vector<ShapedGlyph>& glyphs)
{
    // A ligature could be neither broken across lines nor entered by the caret.
    constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

    const Face& face = faces[number];
    hb_buffer_clear_contents(buffer.get());
    for (int index = start; index < end; ++index)
        hb_buffer_add(buffer.get(), text[index], index);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Guesses only what is still unset, here script and language; the direction is set before it
    // and stays left to right.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face.shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // After shaping, `codepoint` holds a glyph index. Offsets are negated because HarfBuzz's y
    // runs up.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({.id = {number, static_cast<std::uint16_t>(infos[i].codepoint)},
                          .character = static_cast<int>(infos[i].cluster),
                          .advance = face.ems(places[i].x_advance),
                          .offset = {face.ems(places[i].x_offset), -face.ems(places[i].y_offset)}});
}

GlyphImage Fonts::Impl::rasterise(std::uint64_t shapeKey, GlyphId id, long size, long outline, long phase)
{
    ++rasterised;
    const FT_Glyph shape = shapeOf(shapeKey, id, size, outline);
    OwnedGlyph glyph;
    // Works on a copy: the shift and the rendering below change the glyph, and the cached shape
    // serves its other phases.
    if (!shape || !transform(glyph, [&](FT_Glyph* raw) { return FT_Glyph_Copy(shape, raw); }))
        return {};
    FT_Outline_Translate(&reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline, phase, 0);
    if (!transform(glyph, [](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, nullptr, true); }))
        return {};
    return toImage(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
}

// The glyph returned belongs to `shapes` and is good until trimCache clears it. Failures are not
// stored.
FT_Glyph Fonts::Impl::shapeOf(std::uint64_t key, GlyphId id, long size, long outline)
{
    if (const auto found = shapes.find(key); found != shapes.end())
        return found->second.get();
    OwnedGlyph glyph;
    if (outline > 0) {
        // The glyph's own shape, grown.
        const FT_Glyph plain = shapeOf(key & ~outlineBits, id, size, 0);
        if (!plain || !transform(glyph, [&](FT_Glyph* raw) { return FT_Glyph_Copy(plain, raw); }))
            return nullptr;
        ++stroked;
        FT_Stroker_Set(stroker.get(), outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only. The stroker's radius is the outline's width, so 2 pixels,
        // or 128, widen the glyph by 2 on every side.
        if (!transform(glyph, [&](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker.get(), false, true); }))
            return nullptr;
    } else {
        Face& face = faces[id.face];
        FT_Face outlines = face.outlines.get();
        // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a
        // point is a pixel: 1280 sets 20 pixels.
        if (std::exchange(face.size, size) != size)
            FT_Set_Char_Size(outlines, 0, size, 0, 0);
        // Light hinting moves points only up and down, so the shaped advances stay true.
        if (FT_Load_Glyph(outlines, id.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
            outlines->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
            !transform(glyph, [&](FT_Glyph* raw) { return FT_Get_Glyph(outlines->glyph, raw); }))
            return nullptr;
    }
    bytes += bytesOf(glyph.get());
    return shapes.emplace(key, std::move(glyph)).first->second.get();
}

void Fonts::Impl::trimCache()
{
    // A count of 1 means that only the cache holds the picture, and 0 that there is none. Those
    // held elsewhere stay, as dropping them would free little and have them rasterised again.
    std::erase_if(cache, [](const auto& entry) { return entry.second.picture.use_count() <= 1; });
    shapes.clear();
    bytes = 0;
    for (const auto& [key, image] : cache)
        bytes += bytesOf(image);
    // What is on show cannot go; without this margin a screen full of it would be swept at every new glyph.
    nextTrim = std::max(cacheBytes, bytes + cacheBytes / 2);
}

Fonts::Fonts() : impl(std::make_unique<Impl>())
{
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType did not start");
    impl->library.reset(library);
    if (FT_Stroker_New(library, &stroker) != 0)
        throw std::runtime_error("FreeType has no stroker");
    impl->stroker.reset(stroker);

    const Path folder = systemFonts;
    const auto addFamily = [&](const Path& regular, const Path& bold) {
        return impl->append(impl->regular, regular) && impl->append(impl->bold, bold);
    };
    // First in both chains, so it is preferred for every character it has, bold or not. If it does
    // not open, the main family leads.
    if (const auto supplied = resources().find(publisherFont))
        addFamily(*supplied, *supplied);
    if (!addFamily(folder / mainFamily.regular, folder / mainFamily.bold))
        throw std::runtime_error("the typeface PT Serif is not installed (package fonts-paratype)");
    for (const Family& family : fallbacks)
        addFamily(folder / family.regular, folder / family.bold);
}

// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
Fonts::~Fonts() = default;

std::vector<ShapedGlyph> Fonts::shape(std::u32string_view text, bool isBold)
{
    const Impl::Chain& chain = isBold ? impl->bold : impl->regular;
    const int length = static_cast<int>(text.size());
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    // Each turn takes the longest run that one face serves. If only a fallback has the fourth
    // character of "ab\n日c", the runs are 0 to 2, 3 to 4 and 4 to 5, ends excluded.
    for (int start = 0, end = 0; start < length; start = end) {
        end = start + 1;
        if (text[start] == '\n')
            continue;
        const std::uint16_t face = impl->faceFor(text[start], chain);
        while (end < length && text[end] != '\n' && impl->faceFor(text[end], chain) == face)
            ++end;
        impl->shapeSpan(text, start, end, face, glyphs);
    }
    return glyphs;
}

Rect Fonts::ink(GlyphId glyph) const
{
    const Face& face = impl->faces[glyph.face];
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(face.shaper.get(), glyph.index, &extents);
    // HarfBuzz gives the top above the baseline and a height that is negative downwards. With 1000
    // units per em, a bearing of 700 and a height of -700 become a top of -0.7 and a height of
    // 0.7.
    return Rect::at({face.ems(extents.x_bearing), -face.ems(extents.y_bearing)},
                    {face.ems(extents.width), -face.ems(extents.height)});
}

GlyphImage Fonts::image(const GlyphShape& shape)
{
    const auto steps = [](float pixels, float perPixel, long most) {
        return static_cast<std::uint64_t>(std::clamp(std::lround(pixels * perPixel), 0L, most));
    };
    // Starts from the rounded count, not the caller's value, so that a picture depends on its key
    // alone.
    const auto inSubpixels = [](std::uint64_t count, float perPixel) {
        return std::lround(static_cast<float>(count) * subpixels / perPixel);
    };
    const std::uint64_t size = std::max<std::uint64_t>(steps(shape.size, sizeSteps, 0xffff), 1);
    const std::uint64_t outline = steps(shape.outline, sizeSteps, 0xff);
    const std::uint64_t phase = steps(shape.phase, phaseSteps, 0xff);
    const std::uint64_t glyph = std::uint64_t{shape.id.face} << 16 | shape.id.index;
    // From the top: 16 bits of face, 16 of index, 16 of size, 8 of outline and 8 of phase. The
    // clamps above keep each part within its bits. Face 1, index 0x24, size 20, outline 2 and
    // phase 0.5 give 0x0001002400500803.
    const std::uint64_t shapeKey = glyph << 32 | size << 16 | outline << outlineShift;
    const std::uint64_t key = shapeKey | phase;
    if (const auto found = impl->cache.find(key); found != impl->cache.end())
        return found->second;

    // Swept before rasterising, never during it, since that holds pointers into `shapes`.
    if (impl->bytes > impl->nextTrim)
        impl->trimCache();
    const DriverClock::Span span(impl->rasterising);
    GlyphImage image = impl->rasterise(shapeKey, shape.id, inSubpixels(size, sizeSteps),
                                       inSubpixels(outline, sizeSteps), inSubpixels(phase, phaseSteps));
    // Counts the image only; shapeOf has already added any outlines it made.
    impl->bytes += bytesOf(image);
    impl->cache.emplace(key, image);
    return image;
}

// Counts misses of the cache, failures included; a glyph swept and asked for again counts again.
int Fonts::rasterisedCount() const
{
    return impl->rasterised;
}

int Fonts::strokedCount() const
{
    return impl->stroked;
}

std::chrono::nanoseconds Fonts::rasterisingTime() const
{
    return impl->rasterising.spent;
}
