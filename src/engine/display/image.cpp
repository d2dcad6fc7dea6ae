/*
 * Shows a picture, or the part of a sheet that a frame selects, stretched to the object's size.
 * Painting and the boxes of painted words and faces use the same mapping through the frame's
 * source and offset, so the two must change together. The factory functions fetch the picture, add
 * the image to the parent and only then place it.
 */
#include "engine/display/image.hpp"

#include "engine/render/painter.hpp"

namespace {

Handle<Image> addImage(Handle<Group> parent, std::shared_ptr<const Picture> picture, Point position)
{
    auto image = parent->add<Image>(Frame::whole(std::move(picture)));
    image->setPosition(position);
    return image;
}

} // namespace

void Image::setFrame(const Frame& frame)
{
    shown = frame;
    size = frame.size;
    invalidate();
}

void Image::setPath(std::string_view path)
{
    shown = Frame::whole(pictures().get(path));
    invalidate();
}

void Image::paint(Painter& painter) const
{
    if (!shown.picture)
        return;
    const Rect bounds = anchored(size);
    // The source sits inside the frame at an offset, and both are scaled alike. A frame 100 wide
    // shown 200 wide has a stretch of 2, so an offset of 10 becomes 20.
    const float stretchX = size.width / shown.size.width;
    const float stretchY = size.height / shown.size.height;
    painter.drawPicture(*shown.picture, shown.source,
                        Rect::at({bounds.left + shown.offset.x * stretchX, bounds.top + shown.offset.y * stretchY},
                                 {shown.source.width() * stretchX, shown.source.height() * stretchY}));
}

std::vector<Rect> Image::paintedLabels() const
{
    return shown.picture ? onStage(shown.picture->paintedLabels()) : std::vector<Rect>{};
}

std::vector<Rect> Image::paintedFaces() const
{
    return shown.picture ? onStage(shown.picture->paintedFaces()) : std::vector<Rect>{};
}

std::vector<Rect> Image::onStage(const std::vector<Rect>& boxes) const
{
    std::vector<Rect> found;
    const Rect bounds = anchored(size);
    const float stretchX = size.width / shown.size.width;
    const float stretchY = size.height / shown.size.height;
    // A box is cut to what the frame shows, and dropped when nothing is left. With a source
    // starting at 50, no offset and a stretch of 2, a left edge at 60 lands 20 right of the
    // bounds' left.
    for (const Rect& box : boxes)
        if (const Rect part = box.intersected(shown.source); !part.isEmpty())
            found.push_back({bounds.left + (shown.offset.x + part.left - shown.source.left) * stretchX,
                             bounds.top + (shown.offset.y + part.top - shown.source.top) * stretchY,
                             bounds.left + (shown.offset.x + part.right - shown.source.left) * stretchX,
                             bounds.top + (shown.offset.y + part.bottom - shown.source.top) * stretchY});
    return found;
}

Handle<Image> newImage(Handle<Group> parent, std::string_view path, float x, float y)
{
    return addImage(std::move(parent), pictures().get(path), {x, y});
}

Handle<Image> newImageRect(Handle<Group> parent, std::string_view path, Size size, float x, float y)
{
    auto image = newImage(std::move(parent), path, x, y);
    image->setSize(size);
    return image;
}

Handle<Image> tryImage(Handle<Group> parent, std::string_view path, float x, float y)
{
    auto picture = pictures().find(path);
    return picture ? addImage(std::move(parent), std::move(picture), {x, y}) : nullptr;
}
