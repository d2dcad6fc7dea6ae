// Collects quads that share a texture and a state, and draws them in one call.
#pragma once

#include "engine/geometry.hpp"
#include "engine/render/driverClock.hpp"

#include <array>
#include <vector>

struct Vertex {
    /// In pixels, from the top left of the target.
    Point position;
    Point uv;
    /// Premultiplied RGBA bytes. An alpha of 0 adds light, so additive blending needs no state of its own.
    std::uint32_t color;
};

/// What, besides the texture, ends a batch when it changes.
struct BatchState {
    /// In pixels.
    Rect clip;
    bool isGray = false;
    /// A radius in texels.
    float blur = 0;
    unsigned maskTexture = 0;
    /// From pixels to the mask's texture coordinates.
    Matrix toMask;

    bool operator==(const BatchState&) const = default;
};

class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    /// `isTopDown` puts the top row first in the framebuffer, as a picture that is read back needs it.
    void begin(int pixelWidth, int pixelHeight, bool isTopDown);
    void setState(const BatchState& next);
    /// Room for the four corners of a quad, in order around it.
    Vertex* addQuad(unsigned quadTexture)
    {
        if (quadTexture != texture || pending == capacity) {
            flush();
            texture = quadTexture;
        }
        return vertices.data() + 4 * pending++;
    }
    void flush();
    /// Draws a quad outside the target in that state, with that texture: a software driver compiles the code of each
    /// program and kind of texture at its first draw. Pending quads are drawn first.
    void prepare(const BatchState& next, unsigned quadTexture);

    int drawCalls = 0;
    int quads = 0;
    /// Programs compiled and linked since `begin`, each on the first draw of its state: none once the states are
    /// prepared.
    int programsLinked = 0;
    DriverClock driver;

private:
    /// The most that 16-bit indices can address.
    static constexpr std::size_t capacity = 16384;

    struct Program {
        unsigned id = 0;
        int toClip = 0;
        int toMask = 0;
        int blur = 0;
    };
    /// Binds the program of the current state, built when first needed.
    const Program& useProgram();

    std::vector<Vertex> vertices;
    std::size_t pending = 0;
    unsigned texture = 0;
    BatchState state;
    Size target;
    bool topDown = false;

    /// One for each combination of grey, blur and mask, compiled when first needed or prepared.
    std::array<Program, 8> programs;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
};
