// A picture that stretches to any size and keeps its corners: every frame, plate and bar.
#pragma once

#include "engine/display/group.hpp"
#include "engine/render/picture.hpp"

namespace ui {

/// The borders that do not stretch, in the picture's pixels.
struct Edge {
    float top = 0, right = 0, bottom = 0, left = 0;

    static constexpr Edge all(float border) { return {border, border, border, border}; }
};

class Sprite9Image : public DisplayObject {
public:
    /// Without an edge the picture is cut into thirds. A side of 0 takes the picture's own.
    explicit Sprite9Image(std::string_view path, Size size = {}, std::optional<Edge> edge = {});

    /// Shows another picture of the same cut, at the present size.
    void setPath(std::string_view path);
    /// Below the size of its corners, they shrink evenly.
    void setSize(Size newSize) override { change(size, newSize); }
    Rect localBounds() const override { return anchored(size); }
    void paint(Painter& painter) const override;
    std::shared_ptr<const Picture> paintedPicture() const override { return picture; }

private:
    std::shared_ptr<const Picture> picture;
    Edge edge;
    Size size;
};

struct Sprite9Options {
    Handle<Group> parent;
    std::string name;
    std::string path;
    std::optional<Edge> edge;
    float width = 0, height = 0;
    float x = 0, y = 0;
    Point anchor = anchor::center;
};

Handle<Sprite9Image> newSprite9Image(const Sprite9Options& options);

} // namespace ui
