#include "gamelib/figures/figureSheets.hpp"

#include "gamelib/figures/sheets.hpp"

#include <array>

namespace gUI {

namespace {

constexpr std::array paths{"assets/sheet/user_figure/user_head", "assets/sheet/user_figure/user_office",
                           "assets/sheet/user_figure/user_honor", "assets/sheet/user_figure/user_honor1"};

} // namespace

Frame figureFrame(FigureSheet sheet, int id)
{
    // The four are large, and kept for the whole run: the first figure drawn has them all decoded apart from then
    // on, so that a screen that later shows an outfit finds it on the card.
    if (!sheets().isLoaded(paths[0]))
        for (const char* path : paths)
            sheets().keep(path);
    return sheets().get(paths[static_cast<std::size_t>(sheet)]).frame(std::to_string(id));
}

Handle<Image> newImage(Handle<Group> parent, FigureSheet sheet, int id, float x, float y)
{
    const Handle<Image> image = parent->add<Image>(figureFrame(sheet, id));
    image->setPosition(x, y);
    return image;
}

Handle<Image> newImageRect(Handle<Group> parent, FigureSheet sheet, int id, Size size, float x, float y)
{
    const Handle<Image> image = newImage(parent, sheet, id, x, y);
    image->setSize(size);
    return image;
}

std::optional<Rect> headShownBy(const Image& image)
{
    const Frame& frame = image.frame();
    const auto heads =
        SheetCatalogue::exists() && sheets().isLoaded(paths[0]) ? sheets().get(paths[0]).picture() : nullptr;
    if (!frame.picture || frame.picture != heads || frame.size.width <= 0 || frame.size.height <= 0)
        return std::nullopt;
    // The frame is trimmed to its ink, and stretched with the image.
    const Rect bounds = image.localBounds();
    const float stretchX = bounds.width() / frame.size.width, stretchY = bounds.height() / frame.size.height;
    return Rect{bounds.left + frame.offset.x * stretchX, bounds.top + frame.offset.y * stretchY,
                bounds.left + (frame.offset.x + frame.source.width()) * stretchX,
                bounds.top + (frame.offset.y + frame.source.height()) * stretchY};
}

} // namespace gUI
