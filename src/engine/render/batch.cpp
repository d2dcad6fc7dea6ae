/*
 * Quads gather in a vertex array in memory and go to OpenGL ES in one indexed draw when the
 * texture or state changes or the array is full. Each frame or target starts with begin, which
 * sets the size and the bindings that flush relies on; setState and addQuad follow, and a last
 * flush draws what remains. The state picks one of eight shader variants, each linked at its first
 * draw and then kept.
 */
#include "engine/render/batch.hpp"

#include "engine/render/shaderProgram.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cmath>

namespace {

// toClip holds a scale in xy and an offset in zw, so one multiply and add takes pixels to clip
// space.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePosition;
layout(location = 2) in vec4 color;
uniform vec4 toClip;
out vec2 uv;
out vec4 tint;
#if MASK
uniform mat3x2 toMask;
out vec2 maskUv;
#endif
void main()
{
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
    uv = texturePosition;
    tint = color;
#if MASK
    maskUv = toMask * vec3(position, 1.0);
#endif
})";

// Blur sample i lies at (i + 0.5) / 16 of the radius, and a radius of 12 reads mip level log2(12 /
// 3) = 2. The mask scales all four channels because colours are premultiplied, and the step
// product makes everything outside the mask's square transparent.
constexpr const char* fragmentSource = R"(
precision highp float;
uniform sampler2D picture;
uniform float blur;
in vec2 uv;
in vec4 tint;
out vec4 result;
#if MASK
uniform sampler2D mask;
in vec2 maskUv;
#endif
void main()
{
#if BLUR
    // Sixteen samples on a golden-angle spiral, from a smaller copy that fills the gaps between them.
    vec2 reach = blur / vec2(textureSize(picture, 0));
    vec4 texel = vec4(0.0);
    for (int i = 0; i < 16; ++i) {
        float turn = float(i) * 2.39996;
        vec2 offset = vec2(cos(turn), sin(turn)) * reach * (float(i) + 0.5) / 16.0;
        texel += textureLod(picture, uv + offset, log2(max(blur / 3.0, 1.0))) / 16.0;
    }
#else
    // The bias keeps the full picture until it is shown at about half its size.
    vec4 texel = texture(picture, uv, -0.4);
#endif
    result = texel * tint;
#if GRAY
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if MASK
    vec2 inside = step(abs(maskUv - 0.5), vec2(0.5));
    result *= textureLod(mask, maskUv, 0.0).r * inside.x * inside.y;
#endif
})";

void describeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    // Byte attributes are normalized, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Batch::Batch() : vertices(4 * capacity)
{
    std::vector<GLushort> indices;
    // The indices never change, as every quad takes four vertices in a row: quad 1 uses 4, 5, 6
    // and 4, 6, 7. The last quad ends at index 65535, the largest a GLushort holds.
    for (std::size_t quad = 0; quad < capacity; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    // The vertex array remembers this binding, so it must be bound already; begin then needs to
    // restore only the vertex array and the array buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    // Each attribute captures the buffer bound at the time of its call, so this comes before them.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

Batch::~Batch()
{
    // Variants never linked still have id 0, which glDeleteProgram ignores.
    for (const Program& each : programs)
        glDeleteProgram(each.id);
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

const Batch::Program& Batch::useProgram()
{
    const int gray = state.isGray;
    const int blur = state.blur > 0;
    const int mask = state.maskTexture != 0;
    // Each flag is one bit of the index: grey with a mask but no blur gives 1 + 4 = 5.
    Program& chosen = programs[gray | blur << 1 | mask << 2];
    if (chosen.id != 0) {
        glUseProgram(chosen.id);
        return chosen;
    }

    const auto preamble =
        fmt::format("#version 300 es\n#define GRAY {}\n#define BLUR {}\n#define MASK {}\n", gray, blur, mask);
    const GLuint id = linkProgram(preamble, vertexSource, fragmentSource);
    ++programsLinked;
    glUseProgram(id);
    // Uniforms go to the program in use, hence glUseProgram first. The picture's sampler keeps its
    // default unit 0, and in a variant without a mask the location is -1, which GL ignores.
    glUniform1i(glGetUniformLocation(id, "mask"), 1);
    return chosen = {id, glGetUniformLocation(id, "toClip"), glGetUniformLocation(id, "toMask"),
                     glGetUniformLocation(id, "blur")};
}

// Pending quads are not drawn here, so the previous target must have been flushed before.
void Batch::begin(int pixelWidth, int pixelHeight, bool isTopDown)
{
    target = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    topDown = isTopDown;
    drawCalls = quads = programsLinked = 0;
    glViewport(0, 0, pixelWidth, pixelHeight);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added whole, and the target is dimmed by the
    // source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
}

void Batch::setState(const BatchState& next)
{
    if (next == state)
        return;
    // The waiting quads belong to the old state, which flush reads, so they are drawn before it is
    // replaced.
    flush();
    state = next;
}

void Batch::flush()
{
    if (pending == 0)
        return;
    const DriverClock::Span span(driver);
    const Program& shader = useProgram();
    const float down = topDown ? 1 : -1;
    // At y = 0 this gives clip -1, the framebuffer's first row, when top-down, and +1 otherwise.
    glUniform4f(shader.toClip, 2 / target.width, 2 * down / target.height, -1, -down);
    if (state.blur > 0)
        glUniform1f(shader.blur, state.blur);
    if (state.maskTexture != 0) {
        const Matrix& m = state.toMask;
        glUniformMatrix3x2fv(shader.toMask, 1, GL_FALSE, std::array{m.a, m.b, m.c, m.d, m.tx, m.ty}.data());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.maskTexture);
        // Unit 0 must be active again, or the picture below would be bound over the mask.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, texture);

    const auto pixel = [](float position) { return static_cast<GLint>(std::lround(position)); };
    const Rect& clip = state.clip;
    // Scissor boxes count from the bottom: in a target 600 high, a clip from 100 to 250 starts at
    // 350 and is 150 high. Edges are rounded before they are subtracted, so clips that share an
    // edge leave no gap or overlap.
    glScissor(pixel(clip.left), topDown ? pixel(clip.top) : pixel(target.height) - pixel(clip.bottom),
              pixel(clip.right) - pixel(clip.left), pixel(clip.bottom) - pixel(clip.top));

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(4 * pending * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * pending), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls;
    quads += static_cast<int>(std::exchange(pending, 0));
}

void Batch::prepare(const BatchState& next, unsigned quadTexture)
{
    // This empties the vertex array, whose first four places the quad below then takes. The draw
    // adds one to drawCalls and quads like any other.
    flush();
    const BatchState kept = std::exchange(state, next);
    const unsigned keptTexture = std::exchange(texture, quadTexture);
    // A pixel outside the viewport: the driver compiles for the state before it clips the quad away.
    Vertex* quad = vertices.data();
    for (const Point corner : {Point{-2, -2}, Point{-1, -2}, Point{-1, -1}, Point{-2, -1}})
        *quad++ = {corner, {}, 0};
    pending = 1;
    flush();
    state = kept;
    texture = keptTexture;
}
