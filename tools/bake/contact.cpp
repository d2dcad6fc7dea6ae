/*
 * Shrinks pictures to thumbnails and lays them out in rows under their names on one page, which is
 * saved as a picture. writeContactSheet gathers the files, and addCells makes one cell of a plain
 * picture, or several of a sheet whose JSON file has a frame index. The page's size is known only
 * after the last cell is placed, so layout comes before drawing. The captions are then drawn as
 * one SVG, and the thumbnails are pasted over it.
 */
#include "bake/contact.hpp"

#include "bake/bitmap.hpp"
#include "bake/functions.hpp"

#include <algorithm>
#include <set>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace bake {
namespace {

constexpr int pageWidth = 1800;
constexpr int margin = 6;
constexpr int labelHeight = 16;
// A narrower picture still takes up this much of its row, which leaves room for the caption.
constexpr int narrowestCell = 70;

using Pixbuf = std::shared_ptr<GdkPixbuf>;

// The position is that of the picture, not of the caption above it, and stays 0 until
// writeContactSheet lays out the page.
struct Cell {
    std::string label;
    Bitmap picture;
    int x = 0;
    int y = 0;
};

/// The `area` of the picture, placed within `logical` and shrunk to fit a square of `side`.
Bitmap thumbnail(const Pixbuf& source, Box area, Box logical, int side)
{
    // Shrinks but does not enlarge: 360 by 90 in a square of 180 is halved to 180 by 45. Sides
    // that would round to 0 become 1.
    const double scale = std::min(1.0, double(side) / std::max(logical.width, logical.height));
    const auto scaled = [&](int length) { return std::max(1, int(length * scale)); };
    Bitmap out(scaled(logical.width), scaled(logical.height));
    const Pixbuf part(gdk_pixbuf_new_subpixbuf(source.get(), area.x, area.y, area.width, area.height), g_object_unref);
    // Both colours of the checkerboard are the same, so transparent parts get a flat backdrop. The
    // fill below uses that colour too, and the margins around a trimmed frame blend in with it.
    const Pixbuf small(gdk_pixbuf_composite_color_simple(part.get(), scaled(area.width), scaled(area.height),
                                                         GDK_INTERP_BILINEAR, 255, 8, 0x4a4a52, 0x4a4a52),
                       g_object_unref);
    std::ranges::fill(out.pixels, 0xff4a4a52);
    const int left = int(logical.x * scale), top = int(logical.y * scale);
    // Offsets and sizes are rounded separately and may overshoot together. At a scale of 0.1, a
    // 1-pixel-high area at y 18 of 19 lands on row 1 of an output 1 high, and nothing is copied.
    for (int y = 0; y < std::min(scaled(area.height), out.height - top); ++y) {
        const auto* pixel = gdk_pixbuf_read_pixels(small.get()) + y * gdk_pixbuf_get_rowstride(small.get());
        for (int x = 0; x < std::min(scaled(area.width), out.width - left); ++x) {
            out.pixels[(top + y) * out.width + left + x] = 0xff000000 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
            pixel += gdk_pixbuf_get_n_channels(small.get());
        }
    }
    return out;
}

void addCells(const Path& file, const ContactOptions& options, std::vector<Cell>& cells)
{
    auto* loaded = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    if (!loaded)
        throw Error("cannot read " + file.string());
    const Pixbuf source(loaded, g_object_unref);
    const auto descriptorFile = Path(file).replace_extension(".json");
    const auto descriptor = exists(descriptorFile) ? readJson(descriptorFile) : Data(Map{});
    const auto* index = find(descriptor.map(), "frameIndex");
    if (!index) {
        const Box whole{0, 0, gdk_pixbuf_get_width(loaded), gdk_pixbuf_get_height(loaded)};
        cells.push_back({file.stem().string(), thumbnail(source, whole, whole, options.cell)});
        return;
    }
    auto names = index->map();
    // Sorts by folder, then by length, then by name, so that "walk/2" comes before "walk/10". A
    // name without a slash has an empty folder.
    std::ranges::sort(names, {}, [](const auto& entry) {
        return std::tuple(entry.first.substr(0, entry.first.find_last_of('/') + 1), entry.first.size(), entry.first);
    });
    const auto& frames = find(find(descriptor.map(), "sheet")->map(), "frames")->list();
    const auto shown = std::min<std::size_t>(names.size(), options.framesPerSheet);
    for (std::size_t i = 0; i < shown; ++i) {
        // Takes the middle of equal stretches of the names: of 10 names with 4 shown, those at 1,
        // 3, 6 and 8. When all are shown, this is simply i.
        const auto& [name, number] = names[(2 * i + 1) * names.size() / (2 * shown)];
        const auto field = [&](std::string_view key, int fallback = 0) {
            // Frame numbers count from 1.
            const auto* value = find(wrapped(frames, number.integer() - 1).map(), key);
            return value ? value->integer() : fallback;
        };
        const Box area{field("x"), field("y"), field("width"), field("height")};
        // A frame without source fields counts as untrimmed: its logical size is its own, at
        // offset 0.
        const Box logical{field("sourceX"), field("sourceY"), field("sourceWidth", area.width),
                          field("sourceHeight", area.height)};
        cells.push_back({(i ? "" : file.stem().string() + ' ') + name, thumbnail(source, area, logical, options.cell)});
    }
}

} // namespace

void writeContactSheet(const ContactOptions& options)
{
    std::vector<Cell> cells;
    for (const auto& input : options.inputs) {
        // The set puts a folder's files in path order, whatever order the file system lists them
        // in. The inputs themselves keep the order they were given in.
        std::set<Path> files;
        if (is_directory(input))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(input))
                files.insert(entry.path());
        else
            files.insert(input);
        for (const auto& file : files)
            if (file.extension() == ".png" || file.extension() == ".jpg")
                addCells(file, options, cells);
    }
    if (cells.empty())
        throw Error("there are no pictures to show");

    int x = margin, y = margin, right = 0, bottom = 0;
    std::string labels;
    for (auto& cell : cells) {
        const int width = std::max(cell.picture.width, narrowestCell);
        // The first cell of a row stays even when it is wider than the page; the page then grows
        // to hold it.
        if (x > margin && x + width > pageWidth) {
            x = margin;
            // `bottom` is the lowest edge so far with its margin, so the new row clears the
            // tallest picture above.
            y = bottom;
        }
        cell.x = x;
        cell.y = y + labelHeight;
        // The name is escaped because it goes into SVG text. Its baseline lies 4 pixels above the
        // picture.
        labels += "<text x='" + std::to_string(x) + "' y='" + std::to_string(cell.y - 4) + "'>" +
                  escapeXml(cell.label) + "</text>";
        x += width + margin;
        right = std::max(right, x);
        bottom = std::max(bottom, cell.y + cell.picture.height + margin);
    }
    auto page = drawSvg("<svg xmlns='http://www.w3.org/2000/svg' font-family='PT Sans' font-size='12' fill='#eee'>"
                        "<rect width='100%' height='100%' fill='#222'/>" +
                            labels + "</svg>",
                        right, bottom);
    for (const auto& cell : cells)
        page.paste(cell.picture, cell.x, cell.y);
    writeFile(options.output, encode(page, options.output));
}

} // namespace bake
