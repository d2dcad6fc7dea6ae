/*
 * Cuts a picture into nine parts by its `edge` and draws each into the matching part of the
 * target. The corners keep their size, while the sides and the middle stretch to fill the rest.
 */
#include "ui/sprite9Image.hpp"

#include "engine/render/painter.hpp"
#include "ui/building.hpp"

#include <cmath>

namespace ui {
namespace {

Edge thirds(Size size)
{
    const float row = std::floor(size.height / 3);
    const float column = std::floor(size.width / 3);
    // The left and bottom borders take what rounding leaves: a width of 100 gives 34 on the left,
    // 33 in the middle and 33 on the right.
    return {row, column, size.height - 2 * row, size.width - 2 * column};
}

} // namespace

Sprite9Image::Sprite9Image(std::string_view path, Size size, std::optional<Edge> edge) : picture(pictures().get(path))
{
    const Size own = picture ? picture->size() : Size{};
    this->edge = edge.value_or(thirds(own));
    // Each side falls back on its own, so a width may be given and the height left to the picture.
    this->size = {size.width > 0 ? size.width : own.width, size.height > 0 ? size.height : own.height};
}

void Sprite9Image::setPath(std::string_view path)
{
    change(picture, pictures().get(path));
}

void Sprite9Image::paint(Painter& painter) const
{
    if (!picture)
        return;
    const Size own = picture->size();
    const Rect area = localBounds();
    // One factor for both axes keeps the corners in proportion: borders of 30 and 30 in a width of
    // 30 give 0.5, so each takes 15 and the empty middle is skipped. The floor of 1 prevents
    // division by zero.
    const float fit = std::min(
        {1.f, size.width / std::max(1.f, edge.left + edge.right), size.height / std::max(1.f, edge.top + edge.bottom)});
    const std::array fromX{0.f, edge.left, own.width - edge.right, own.width};
    const std::array fromY{0.f, edge.top, own.height - edge.bottom, own.height};
    const std::array toX{area.left, area.left + edge.left * fit, area.right - edge.right * fit, area.right};
    const std::array toY{area.top, area.top + edge.top * fit, area.bottom - edge.bottom * fit, area.bottom};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect target{toX[column], toY[row], toX[column + 1], toY[row + 1]};
            if (!target.isEmpty())
                painter.drawPicture(*picture, {fromX[column], fromY[row], fromX[column + 1], fromY[row + 1]}, target);
        }
    }
}

Handle<Sprite9Image> newSprite9Image(const Sprite9Options& options)
{
    return place<Sprite9Image>(options, options.path, Size{options.width, options.height}, options.edge);
}

} // namespace ui
