/*
 * Counts frames and once a second rewrites three lines of text with the heap in use, the texture
 * memory and the number of frames since the last sample. The frame callback drives it all; until
 * the first sample the lines show their bare labels.
 */
#include "gamelib/debug/systemInfo.hpp"

#include "engine/render/renderer.hpp"
#include "ui/text.hpp"
#include "util/memoryUse.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace {

constexpr float margin = 10;
constexpr float lineHeight = 30;
constexpr double sampleMillis = 1000;

class SystemInfo : public Group {
public:
    SystemInfo()
    {
        setAlpha(0.7f);
        mayOverlap = true;
        eachFrame([this] { countFrame(); });
    }

private:
    Handle<Text> addLine(const char* text)
    {
        // The number of children before this line is added gives its row: the three lines stand at
        // 10, 40 and 70.
        return ui::newStrokeText({.parent = this,
                                  .text = text,
                                  .size = 24,
                                  .isBold = true,
                                  .x = margin,
                                  .y = margin + lineHeight * static_cast<float>(numChildren()),
                                  .anchor = anchor::topLeft});
    }

    void countFrame()
    {
        ++frames;
        if (scheduler().now() - sampledAt <= sampleMillis)
            return;
        memory->setText(fmt::format("Память: {} КБ", numlib::grouped(heapBytesInUse() / 1024)));
        // Whole tenths are cut off first, so that one decimal is shown: 12,345,678 bytes give 123
        // and then 12.3.
        const auto tenthsOfMegabytes = renderer().stats().textureBytes / 100'000;
        textures->setText(
            fmt::format("Текстуры: {} МБ", numlib::decimalText(static_cast<double>(tenthsOfMegabytes) / 10)));
        // Reading the count also resets it, so the next sample starts from zero.
        frameRate->setText(fmt::format("Частота кадров: {}", numlib::grouped(std::exchange(frames, 0))));
        sampledAt = scheduler().now();
    }

    // Initialisers run in the order of declaration, and `addLine` places by the children so far,
    // so reordering these three fields reorders the lines on screen.
    Handle<Text> memory = addLine("Память:");
    Handle<Text> textures = addLine("Текстуры:");
    Handle<Text> frameRate = addLine("Частота кадров:");
    int frames = 0;
    double sampledAt = scheduler().now();
};

} // namespace

Handle<Group> createSystemInfo(Handle<Group> parent)
{
    return parent->add<SystemInfo>();
}
