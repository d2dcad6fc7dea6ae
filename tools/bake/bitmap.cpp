/*
 * Turns SVG text into premultiplied pixels through librsvg and cairo, copies rectangles of them,
 * and encodes the result through gdk-pixbuf. drawSvg and inkBoxes both parse with readSvg, while
 * drawSvg and textWidth both draw through painterOf, which works directly on a Bitmap's memory.
 * The boxes that inkBoxes finds have the form that encode stores in a PNG's text chunks. Failures
 * to parse, render or encode are thrown as Error with the library's message.
 */
#include "bake/bitmap.hpp"

#include <algorithm>
#include <cmath>

#include <librsvg/rsvg.h>

#include <fmt/format.h>

namespace bake {
namespace {

// The deleter is a plain function pointer, so one alias serves GObject, cairo and GLib types.
// unique_ptr does not call it for null.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;
// Takes over the reference that the caller holds, so the caller must not release it again.
template <typename T>
Owned<T> ownObject(T* object)
{
    return {object, [](T* each) { g_object_unref(each); }};
}

// Cairo writes straight into the bitmap's vector, so the bitmap must outlive the painter and its
// vector must not be reallocated meanwhile. The local surface may go at the return, because the
// context holds a reference of its own.
Owned<cairo_t> painterOf(Bitmap& bitmap)
{
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4),
        cairo_surface_destroy);
    return {cairo_create(surface.get()), cairo_destroy};
}

// Takes over the error and frees it; the returned string is copied out before that happens.
std::string messageOf(GError* error)
{
    const Owned<GError> owned(error, g_error_free);
    return error ? g_strstrip(error->message) : "unknown failure";
}

/// The line of the expanded SVG that a parser's message points at: its number means nothing in the template.
std::string excerpt(const std::string& svg, const std::string& message)
{
    int line = 0;
    int column = 0;
    const auto at = message.find("line ");
    if (at == message.npos || std::sscanf(message.c_str() + at, "line %d column %d", &line, &column) != 2)
        return "";
    std::size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = svg.find('\n', start) + 1;
    constexpr std::size_t context = 140;
    // Shows up to 140 bytes before the reported place and 30 after it. With the place at byte 50,
    // the excerpt begins at 0 and runs for up to 170 bytes.
    const auto end = std::min(svg.size(), start + column);
    return "\n  near: " + svg.substr(end - std::min(end, context), context + 30);
}

} // namespace

Box Bitmap::inkBounds() const
{
    // The edges start inside out, so the first visible pixel sets all four. Right and bottom are
    // exclusive, hence bottom is still 0 only if no pixel had any alpha.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[std::size_t(y) * width + x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    return bottom ? Box{left, top, right - left, bottom - top} : Box{0, 0, 1, 1};
}

Bitmap Bitmap::cut(Box box) const
{
    // The box must lie within the bitmap, as rows are copied without clipping.
    Bitmap part(box.width, box.height);
    for (std::ptrdiff_t y = 0; y < box.height; ++y)
        std::copy_n(pixels.begin() + (box.y + y) * width + box.x, box.width, part.pixels.begin() + y * box.width);
    return part;
}

// Replaces pixels without blending, transparent ones included. The other bitmap must fit at that
// place.
void Bitmap::paste(const Bitmap& other, int x, int y)
{
    for (std::ptrdiff_t row = 0; row < other.height; ++row)
        std::copy_n(other.pixels.begin() + row * other.width, other.width, pixels.begin() + (y + row) * width + x);
}

namespace {

auto readSvg(const std::string& svg)
{
    GError* error = nullptr;
    // The stream reads the string's own memory without a copy. Parsing is synchronous, so the
    // handle no longer needs the string once it is returned.
    const auto stream = ownObject(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    auto handle =
        ownObject(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!handle) {
        const auto message = messageOf(error);
        throw Error(message + excerpt(svg, message));
    }
    return handle;
}

} // namespace

Bitmap drawSvg(const std::string& svg, int width, int height)
{
    const auto handle = readSvg(svg);
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), painterOf(bitmap).get(), &viewport, &error))
        throw Error(messageOf(error));
    return bitmap;
}

std::vector<Box> inkBoxes(const std::string& svg, std::string_view kind, int width, int height)
{
    std::vector<Box> boxes;
    // Saves a parse when there is no first group. The search is on the text, so ids must be
    // written in single quotes.
    if (svg.find(fmt::format("id='{}1'", kind)) == std::string::npos)
        return boxes;
    const auto handle = readSvg(svg);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    for (int number = 1;; ++number) {
        const std::string id = fmt::format("#{}{}", kind, number);
        RsvgRectangle ink{}, logical{};
        GError* error = nullptr;
        // A missing number is the normal end, so its error is dropped. Numbers must follow without
        // gaps: with groups 1, 2 and 4, the fourth is not reached.
        if (!rsvg_handle_get_geometry_for_layer(handle.get(), id.c_str(), &viewport, &ink, &logical, &error)) {
            g_clear_error(&error);
            return boxes;
        }
        // Rounds outwards to whole pixels and clips to the picture: ink from 10.4 with a width of
        // 5.2 ends at 15.6 and gives left 10, right 16. A group wholly outside adds no box, so
        // positions in the result may differ from the group numbers.
        const int left = std::max(0, int(std::floor(ink.x))), top = std::max(0, int(std::floor(ink.y)));
        const int right = std::min(width, int(std::ceil(ink.x + ink.width)));
        const int bottom = std::min(height, int(std::ceil(ink.y + ink.height)));
        if (right > left && bottom > top)
            boxes.push_back({left, top, right - left, bottom - top});
    }
}

std::string encode(const Bitmap& bitmap, const Path& file, const PaintedBoxes& painted)
{
    const bool isPng = file.extension() == ".png";
    // Opaque PNGs are written without an alpha channel. A JPEG has none, so its translucent pixels
    // keep their premultiplied colours, as if laid on black.
    const bool hasAlpha = isPng && std::ranges::any_of(bitmap.pixels, [](auto pixel) { return pixel >> 24 != 255; });
    std::vector<guchar> bytes(bitmap.pixels.size() * (hasAlpha ? 4 : 3));
    auto* out = bytes.data();
    for (const auto pixel : bitmap.pixels) {
        const unsigned alpha = pixel >> 24;
        // PNG wants colours that are not premultiplied. Channel 64 at alpha 128 becomes (64 * 255
        // + 64) / 128 = 128. Alpha 0 would divide by zero and 255 needs no change; alpha % 255
        // leaves both out.
        for (const int shift : {16, 8, 0}) {
            const unsigned channel = pixel >> shift & 255;
            *out++ = hasAlpha && alpha % 255 != 0 ? (channel * 255 + alpha / 2) / alpha : channel;
        }
        if (hasAlpha)
            *out++ = alpha;
    }
    // The pixbuf borrows `bytes`, which must stay alive until the saving is done.
    const auto pixbuf = ownObject(gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, hasAlpha, 8, bitmap.width,
                                                           bitmap.height, bitmap.width * (hasAlpha ? 4 : 3), {}, {}));
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    const auto written = [](const std::vector<Box>& boxes) {
        std::string text;
        for (const Box& box : boxes)
            text += fmt::format("{}{} {} {} {}", text.empty() ? "" : ";", box.x, box.y, box.width, box.height);
        return text;
    };
    // These strings must outlive the save call, since `values` keeps only pointers into them. Two
    // boxes read like "10 20 30 40;5 6 7 8".
    const std::string labels = written(painted.labels), faces = written(painted.faces);
    std::vector<const char*> keys{isPng ? "compression" : "quality"}, values{isPng ? "2" : "92"};
    for (const auto& [key, boxes] : {std::pair{"tEXt::labels", &labels}, std::pair{"tEXt::faces", &faces}})
        if (isPng && !boxes->empty()) {
            keys.push_back(key);
            values.push_back(boxes->c_str());
        }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    if (!gdk_pixbuf_save_to_bufferv(pixbuf.get(), &buffer, &size, isPng ? "png" : "jpeg",
                                    const_cast<char**>(keys.data()), const_cast<char**>(values.data()), &error))
        throw Error(messageOf(error));
    const std::unique_ptr<gchar, decltype(&g_free)> owned(buffer, g_free);
    // The size is passed along because image bytes contain zeros.
    return {buffer, size};
}

double textWidth(const std::string& text, double size)
{
    // Measured large, so that hinting does not count.
    constexpr double measuringSize = 200;
    // Cairo measures text only through a context, and a context needs a surface; nothing is
    // painted on this one.
    Bitmap scratch(1, 1);
    const auto painter = painterOf(scratch);
    cairo_select_font_face(painter.get(), "PT Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(painter.get(), measuringSize);
    cairo_text_extents_t extents{};
    cairo_text_extents(painter.get(), text.c_str(), &extents);
    // The advance scales with the size: 1000 units at 200 give 120 at size 24.
    return extents.x_advance * size / measuringSize;
}

} // namespace bake
