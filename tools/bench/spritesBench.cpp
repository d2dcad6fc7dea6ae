// A frame of 10,000 moving sprites: through the engine, and as the same quads in one hand-filled draw call.
#include "engine/display/image.hpp"
#include "engine/platform/glWindow.hpp"
#include "headless/headlessHost.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

// Times one frame of the same moving sprites along two paths. Both take their pixels from
// sheetPixels, their source squares from sourceOf and their positions from placeOf, so a change to
// one of these moves both results and keeps them comparable. engineSprites sets the position of
// one Image per sprite and has the renderer draw the stage, while bareGlSprites works out four
// corners per sprite and issues a single indexed draw. Both end a frame with glFinish, so the time
// includes the drawing itself.
constexpr int spriteCount = 10000;
constexpr int spriteSide = 16;
constexpr int sheetSide = 256;
constexpr int framesInRow = sheetSide / spriteSide;
constexpr int pixelWidth = 750;
constexpr int pixelHeight = 1334;

Bitmap sheetPixels()
{
    return {sheetSide, sheetSide, std::vector<std::uint8_t>(std::size_t{4} * sheetSide * sheetSide, 200)};
}

Rect sourceOf(int sprite)
{
    return Rect::at(Point{static_cast<float>(sprite % framesInRow), static_cast<float>(sprite / 7 % framesInRow)} *
                        spriteSide,
                    {spriteSide, spriteSide});
}

// The remainders keep a quad centred here on the screen: x runs from 8.3 to 741.3, so with half a
// side of 8 the quad spans 0.3 to 749.3 of 750. Sprite 100 in frame 0 stands at 3700 % 734 + 8.3 =
// 38.3 across and 10100 % 1318 + 8.3 = 882.3 down.
Point placeOf(int sprite, int frame)
{
    return {static_cast<float>((sprite * 37 + frame) % (pixelWidth - spriteSide)) + 8.3f,
            static_cast<float>((sprite * 101 + frame) % (pixelHeight - spriteSide)) + 8.3f};
}

void engineSprites(benchmark::State& state)
{
    const GlWindow window(GlWindow::Kind::offscreen);
    HeadlessMachine machine;
    HeadlessHost host(developmentSettings(), machine);
    const auto sheet = std::make_shared<Picture>(sheetPixels());
    std::vector<Handle<Image>> sprites;
    for (int i = 0; i < spriteCount; ++i)
        sprites.push_back(stage().root()->add<Image>(Frame{sheet, sourceOf(i), {spriteSide, spriteSide}}));

    int frame = 0;
    for ([[maybe_unused]] const auto pass : state) {
        host.jump(frameMillis);
        for (int i = 0; i < spriteCount; ++i)
            sprites[i]->setPosition(placeOf(i, frame));
        renderer().drawStage(pixelWidth, pixelHeight);
        glFinish();
        ++frame;
    }
    state.counters["drawCalls"] = renderer().stats().drawCalls;
}

void useBareProgram()
{
    // The divisors are half of pixelWidth and pixelHeight and must change with them. Pixel (0, 0)
    // goes to (-1, 1) and (750, 1334) to (1, -1), so y runs downwards.
    const std::pair<GLenum, const char*> shaders[] = {
        {GL_VERTEX_SHADER, "#version 300 es\nlayout(location = 0) in vec4 corner; out vec2 uv;"
                           "void main() { uv = corner.zw; gl_Position = vec4(corner.xy / vec2(375, -667) + "
                           "vec2(-1, 1), 0, 1); }"},
        {GL_FRAGMENT_SHADER, "#version 300 es\nprecision highp float; uniform sampler2D sheet; in vec2 uv;"
                             "out vec4 color; void main() { color = texture(sheet, uv); }"}};
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : shaders) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void bareGlSprites(benchmark::State& state)
{
    // The context takes everything made here with it.
    const GlWindow window(GlWindow::Kind::offscreen);
    useBareProgram();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sheetSide, sheetSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sheetPixels().pixels.data());
    // Only level 0 is uploaded, and the default filter wants mipmaps, without which the texture
    // would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, pixelWidth, pixelHeight);

    std::vector<GLushort> indices;
    // Index 7 belongs to quad 1, whose corners start at 4, and picks its corner 1, giving 5. The
    // highest value is 39,999; sixteen bits would run out beyond 16,384 sprites.
    for (int i = 0; i < 6 * spriteCount; ++i)
        indices.push_back(static_cast<GLushort>(i / 6 * 4 + std::array{0, 1, 2, 2, 1, 3}[i % 6]));
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    std::vector<std::array<Point, 2>> corners(4 * spriteCount);
    int frame = 0;
    for ([[maybe_unused]] const auto pass : state) {
        for (int i = 0; i < 4 * spriteCount; ++i) {
            // Corners go top left, top right, bottom left, bottom right, the order that the two
            // triangles of the indices expect.
            const Point within = Point{static_cast<float>(i % 2), static_cast<float>(i / 2 % 2)} * spriteSide;
            const Rect source = sourceOf(i / 4);
            corners[i] = {placeOf(i / 4, frame) + within - Point{8, 8},
                          (Point{source.left, source.top} + within) * (1.f / sheetSide)};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * 16, corners.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6 * spriteCount, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
        ++frame;
    }
    // OpenGL holds an error until it is read, so one check here covers the set-up and the frames,
    // a program that failed to link included.
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("OpenGL refused a call");
}

} // namespace

BENCHMARK(engineSprites)->Name("sprites/engine")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bareGlSprites)->Name("sprites/bareGl")->UseRealTime()->Unit(benchmark::kMillisecond);
