/*
 * Draws a display tree depth first, as quads in a batch. What an object inherits comes in two
 * parts: the pen, worked into the vertices, and the batch state (clip, grey, blur, mask), which
 * the batch must be told of. Both change on the way down and are put back on the way up, and a
 * changed state is sent just before the next quad.
 */
#include "engine/render/treePainter.hpp"

TreePainter::TreePainter(Batch& batch, Textures& textures, const Matrix& parentToPixels, Rect clip, float windowScale)
    : batch(batch), textures(textures), scale(windowScale), pen{parentToPixels}, state{clip}
{
}

void TreePainter::draw(const DisplayObject& object)
{
    // The pen's alpha already carries that of the ancestors: 0.5 under 0.5 gives 0.25. Returning
    // here skips the children too.
    const float alpha = pen.color.a * object.alpha();
    if (!object.isVisible() || alpha <= DisplayObject::touchOnlyAlpha)
        return;

    const Look& look = object.look();
    const Pen inherited = pen;
    pen = {pen.matrix * object.matrix(), pen.color.withAlpha(alpha) * look.tint, pen.isAdditive || look.isAdditive};
    const Group* group = object.asGroup();
    if (look.isGray || look.blur > 0 || object.mask() || (group && group->clipsChildren()))
        drawInOwnState(object);
    else
        drawContent(object);
    pen = inherited;
}

void TreePainter::drawContent(const DisplayObject& object)
{
    object.paint(*this);
    if (const Group* group = object.asGroup())
        for (const auto& child : group->children())
            draw(*child);
}

void TreePainter::drawInOwnState(const DisplayObject& object)
{
    const BatchState inherited = state;
    state.isGray = state.isGray || object.look().isGray;
    state.blur = std::max(state.blur, object.look().blur);
    if (const Group* group = object.asGroup(); group && group->clipsChildren())
        state.clip = state.clip.intersected(pen.matrix.apply(group->localBounds()));
    // A mask within a mask replaces the outer one, while grey, blur and clip combine with what is
    // inherited.
    if (const Mask* mask = object.mask()) {
        const Size size = mask->picture->size();
        // Takes the unit square to the picture, centred on the mask's position: for 200 by 100,
        // (0, 0) goes to (-100, -50) and (1, 1) to (100, 50) before the placing. The inverse turns
        // a pixel into a place from 0 to 1 in the mask's own texture.
        const Matrix fromMask = pen.matrix * Matrix::placing(mask->position, mask->scale, mask->rotation) *
                                Matrix{size.width, 0, 0, size.height, -size.width / 2, -size.height / 2};
        state.maskTexture = textures.ownRegionOf(*mask->picture).texture;
        state.toMask = fromMask.inverted();
    }
    isStateNew = true;
    if (!state.clip.isEmpty())
        drawContent(object);
    state = inherited;
    // The batch may have been given the inner state, so the restored one must be sent again.
    isStateNew = true;
}

Vertex* TreePainter::addQuad(unsigned texture)
{
    if (std::exchange(isStateNew, false))
        batch.setState(state);
    return batch.addQuad(texture);
}

// Colour is multiplied by alpha, red in the lowest byte. White at alpha 0.5 gives 0x7f7f7f7f, or
// 0x007f7f7f when additive. The factor 255.99 takes 1 to 255; 256 would spill into the next byte.
std::uint32_t TreePainter::packed(Color color) const
{
    const Color mixed = color * pen.color;
    const auto byte = [](float part) { return static_cast<std::uint32_t>(std::clamp(part, 0.f, 1.f) * 255.99f); };
    return byte(mixed.r * mixed.a) | byte(mixed.g * mixed.a) << 8 | byte(mixed.b * mixed.a) << 16 |
           (pen.isAdditive ? 0 : byte(mixed.a) << 24);
}

void TreePainter::addPicture(const Picture& picture, const Rect& source, const Rect& target, const Matrix& matrix,
                             Color color)
{
    if (source.isEmpty() || !matrix.apply(target).overlaps(state.clip))
        return;
    // Asked for before addQuad, because finding a region may empty the atlas, which first draws
    // what is pending: a quad already added would go out with its corners unset.
    const TextureRegion& region = state.blur > 0 ? textures.ownRegionOf(picture) : textures.regionOf(picture, source);
    const Rect uv{region.origin.x + source.left * region.texel.x, region.origin.y + source.top * region.texel.y,
                  region.origin.x + source.right * region.texel.x, region.origin.y + source.bottom * region.texel.y};
    const std::uint32_t rgba = packed(color);
    Vertex* quad = addQuad(region.texture);
    quad[0] = {matrix.apply(Point{target.left, target.top}), {uv.left, uv.top}, rgba};
    quad[1] = {matrix.apply(Point{target.right, target.top}), {uv.right, uv.top}, rgba};
    quad[2] = {matrix.apply(Point{target.right, target.bottom}), {uv.right, uv.bottom}, rgba};
    quad[3] = {matrix.apply(Point{target.left, target.bottom}), {uv.left, uv.bottom}, rgba};
}

void TreePainter::drawPicture(const Picture& picture, const Rect& source, const Rect& target, Color color)
{
    addPicture(picture, source, target, pen.matrix, color);
}

void TreePainter::drawPicture(const Picture& picture, const Rect& source, const Rect& target, const Matrix& placement,
                              Color color)
{
    addPicture(picture, source, target, pen.matrix * placement, color);
}

void TreePainter::fillQuad(const std::array<Point, 4>& corners, const std::array<Color, 4>& colors)
{
    std::array<Point, 4> pixels;
    std::ranges::transform(corners, pixels.begin(), [&](Point corner) { return pen.matrix.apply(corner); });
    Rect extent = Rect::at(pixels[0], {});
    for (const Point pixel : pixels)
        extent = extent.united(Rect::at(pixel, {}));
    if (!extent.overlaps(state.clip))
        return;

    const TextureRegion& white = textures.white();
    Vertex* quad = addQuad(white.texture);
    // The middle of the white texel, so that filtering mixes in no neighbour.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        quad[i] = {pixels[i], white.origin + white.texel * 0.5f, packed(colors[i])};
}
