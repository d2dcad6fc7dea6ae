// Walks a display tree and turns what its objects paint into batched quads.
#pragma once

#include "engine/display/group.hpp"
#include "engine/render/batch.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/textures.hpp"

class TreePainter final : public Painter {
public:
    /// `parentToPixels` places the parent of what is drawn; nothing is drawn outside `clip`.
    TreePainter(Batch& batch, Textures& textures, const Matrix& parentToPixels, Rect clip, float windowScale);

    void draw(const DisplayObject& object);

    void drawPicture(const Picture& picture, const Rect& source, const Rect& target, Color color) override;
    void drawPicture(const Picture& picture, const Rect& source, const Rect& target, const Matrix& placement,
                     Color color) override;
    void fillQuad(const std::array<Point, 4>& corners, const std::array<Color, 4>& colors) override;
    Matrix toPixels() const override { return pen.matrix; }
    float windowScale() const override { return scale; }
    bool isClippedAway(const Rect& bounds) const override { return !pen.matrix.apply(bounds).overlaps(state.clip); }

private:
    /// What an object inherits that travels with the vertices.
    struct Pen {
        Matrix matrix;
        Color color;
        bool isAdditive = false;
    };

    void drawContent(const DisplayObject& object);
    void drawInOwnState(const DisplayObject& object);
    void addPicture(const Picture& picture, const Rect& source, const Rect& target, const Matrix& matrix, Color color);
    Vertex* addQuad(unsigned texture);
    std::uint32_t packed(Color color) const;

    Batch& batch;
    Textures& textures;
    float scale;
    Pen pen;
    BatchState state;
    /// The batch hears of a state only when something is drawn in it, so an empty container costs no call.
    bool isStateNew = true;
};
