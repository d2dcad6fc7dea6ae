/*
 * Shows the mean progress of several downloads as one bar. Each follow adds a share and returns a
 * listener that updates it, redraws and then forwards the event.
 */
#include "gamelib/downloads/downloadProgress.hpp"

#include "engine/display/shapes.hpp"

#include <numeric>

namespace {

constexpr Size barSize{750, 10};
constexpr float rimWidth = 5;

} // namespace

DownloadProgress::DownloadProgress()
{
    const auto track = newRect(this, Rect::around({}, barSize), Color::rgb(0xceeefe));
    track->setStroke(Color::rgb(0x000000), rimWidth);
    track->setAlpha(0.9f);
    fill = newRect(this, Rect::around({}, barSize), Color::rgb(0x0fd700));
    // Anchored at its left end, the fill grows rightwards when redraw scales it.
    fill->setAnchor(anchor::left);
    fill->setX(-barSize.width / 2);
    redraw();
}

DownloadListener DownloadProgress::follow(DownloadListener next)
{
    shares.push_back(0);
    ++unfinished;
    redraw();
    return whileShown([this, index = shares.size() - 1, next = std::move(next)](const DownloadEvent& event) {
        shares[index] = event.isLast() ? 1 : event.fraction();
        // Finished shares stay until the last download ends, which keeps the listeners' indices
        // valid: shares of 1, 0.5 and 0 show 0.5.
        if (event.isLast() && --unfinished == 0)
            shares.clear();
        redraw();
        tryCall(next, event);
    });
}

double DownloadProgress::fraction() const
{
    // Without shares the mean would divide by zero.
    return shares.empty() ? 0 : std::reduce(shares.begin(), shares.end()) / static_cast<double>(shares.size());
}

void DownloadProgress::redraw()
{
    setVisible(unfinished > 0);
    fill->setScale(static_cast<float>(fraction()), 1);
}

Handle<DownloadProgress> gUI::createDownloadProgress(Handle<Group> parent, float x, float y)
{
    const auto bar = parent->add<DownloadProgress>();
    bar->setPosition(x, y);
    return bar;
}
