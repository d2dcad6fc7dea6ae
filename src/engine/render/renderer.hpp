// Draws the display tree with OpenGL ES 3, batched through one atlas for the glyphs and the small pictures.
#pragma once

#include "engine/display/displayObject.hpp"
#include "util/files.hpp"
#include "util/service.hpp"

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    std::size_t textureBytes = 0;
};

/// Without a window it makes a hidden context of its own when it first has to draw.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// The whole stage, letterboxed into the current framebuffer of that many pixels.
    void drawStage(int pixelWidth, int pixelHeight);
    /// Writes `area` of the stage with nothing but `object` in it, one pixel a unit, as PNG or JPEG by the ending.
    [[nodiscard]] bool save(const DisplayObject& object, Rect area, const Path& file);

    /// Of the last frame drawn.
    RenderStats stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

inline Renderer& renderer()
{
    return Renderer::instance();
}
