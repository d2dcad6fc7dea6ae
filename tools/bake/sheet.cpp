/*
 * Lays the frames of an animation on shelves in one image and records where each went. add
 * collects the frames and keeps one picture for those that look alike; pack, called once all are
 * in, tries a range of widths through shelve, pastes the pictures at the best one and builds the
 * descriptor. Frames refer to pictures by index, so pictures must keep their order.
 */
#include "bake/sheet.hpp"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

/// Keeps a filtered frame from picking up its neighbour's edge.
constexpr int gap = 2;
constexpr int largestSide = 8192;
constexpr int widthStep = 64;

} // namespace

void SheetPacker::add(const std::string& name, const Bitmap& frame, bool isTrimmed)
{
    const Box ink = isTrimmed ? frame.inkBounds() : Box{0, 0, frame.width, frame.height};
    auto picture = frame.cut(ink);
    // Pictures are compared after trimming, so the same drawing at two positions is stored once
    // and the frames differ in their ink box alone.
    const std::size_t index = std::ranges::find(pictures, picture) - pictures.begin();
    if (index == pictures.size())
        pictures.push_back(std::move(picture));
    if (!frames.emplace(name, Frame{index, ink, frame.width, frame.height}).second)
        throw Error("two frames are named '" + name + "'");
}

Box SheetPacker::shelve(int width, std::vector<Box>& places) const
{
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so the first picture on a shelf sets its height. The index breaks ties, which
    // keeps the layout the same from run to run.
    std::ranges::sort(order, std::greater(),
                      [&](std::size_t index) { return std::pair(pictures[index].height, index); });
    Box used;
    int x = 0, y = 0;
    for (const auto index : order) {
        const auto& picture = pictures[index];
        // A picture wider than the sheet still gets a shelf to itself, and the returned width
        // shows the excess.
        if (x > 0 && x + picture.width > width) {
            x = 0;
            y = used.height + gap;
        }
        places[index] = {x, y, picture.width, picture.height};
        used.width = std::max(used.width, x + picture.width);
        used.height = std::max(used.height, y + picture.height);
        x += picture.width + gap;
    }
    return used;
}

std::pair<Bitmap, Data> SheetPacker::pack() const
{
    std::vector<Box> places(pictures.size());
    // Each trial overwrites places, so the chosen width has to be the last one laid out before
    // pasting.
    const auto longerSide = [&](int width) {
        const Box used = shelve(width, places);
        return std::max(used.width, used.height);
    };
    int best = widthStep;
    // The strict comparison keeps the narrowest of equally good widths.
    for (int width = 2 * widthStep; width <= largestSide; width += widthStep)
        if (longerSide(width) < longerSide(best))
            best = width;
    if (longerSide(best) > largestSide)
        throw Error("the frames do not fit a sheet of " + std::to_string(largestSide) + " pixels");

    const Box used = shelve(best, places);
    Bitmap image(used.width, used.height);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        image.paste(pictures[i], places[i].x, places[i].y);

    List records;
    Map frameIndex;
    for (const auto& [name, frame] : frames) {
        const Box& place = places[frame.picture];
        Map record = {{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}};
        // A 100 by 80 frame with ink of 40 by 30 at 10, 20 records those offsets and its full
        // size, so it can be drawn in its old position.
        if (place.width != frame.width || place.height != frame.height)
            record.insert(record.end(), {{"sourceX", frame.ink.x},
                                         {"sourceY", frame.ink.y},
                                         {"sourceWidth", frame.width},
                                         {"sourceHeight", frame.height}});
        records.emplace_back(std::move(record));
        // Numbers start at 1, because the record has already been added.
        frameIndex.emplace_back(name, int(records.size()));
    }
    const Map sheet = {{"frames", records}, {"sheetContentWidth", used.width}, {"sheetContentHeight", used.height}};
    return {std::move(image), Map{{"sheet", sheet}, {"frameIndex", frameIndex}}};
}

} // namespace bake
