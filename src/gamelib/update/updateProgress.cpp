/*
 * Shows a popup with a byte counter over a progress bar and glides both to new amounts. doAnimal
 * tweens from the amount on show to the new one, and every step goes through setProcess, which
 * rewrites the text, the bar and shownDone together.
 */
#include "gamelib/update/updateProgress.hpp"

#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr Size panelSize{673, 240};
constexpr float lineOffset = 35;
constexpr Amount kilo = 1024;

std::string sizeText(Amount bytes)
{
    const Amount kilobytes = bytes / kilo;
    // The comparison is strict: 1048576 bytes make 1024 and read "1024KB", while 2097152 make 2048
    // and read "2MB".
    return kilobytes > kilo ? fmt::format("{}MB", kilobytes / kilo) : fmt::format("{}KB", kilobytes);
}

} // namespace

UpdateProgress::UpdateProgress() : Popup({.dim = 0.2f, .popsIn = false, .popsOut = false, .closesOnBack = false})
{
    setName("updateProgress");
    ui::newSprite9Image({.parent = panel,
                         .path = "assets/image/image9/image37.png",
                         .edge = ui::Edge::all(70),
                         .width = panelSize.width,
                         .height = panelSize.height});
    counter = ui::newStrokeText({.parent = panel,
                                 .size = 35,
                                 .strokeColor = gColor::black,
                                 .offset = 2,
                                 .fitWidth = panelSize.width - 100,
                                 .y = -lineOffset});
    bar = gUI::pakProgress({.parent = panel, .width = panelSize.width - 100, .y = lineOffset});
    setProcess(0, 0);
}

void UpdateProgress::doAnimal(Amount done, Amount total)
{
    // An earlier glide would go on writing its own amounts. The new one starts from shownDone, so
    // a call in mid-glide makes no jump.
    counter->cancelTweens();
    counter->tween({.time = 200, .onUpdate = [=, this, from = shownDone](float share) {
                        setProcess(from + std::llround(static_cast<double>(done - from) * share),
                                   std::max(done, total));
                    }});
}

void UpdateProgress::setProcess(Amount done, Amount total)
{
    shownDone = done;
    counter->setText(fmt::format("Загрузка… {}/{}", sizeText(done), sizeText(total)));
    // A total of 0 skips the division, and the bar never gets less than 1; 300 of 1200 gives 25.
    bar->setValue(std::max(1.f, total > 0 ? 100 * static_cast<float>(done) / static_cast<float>(total) : 0));
}
