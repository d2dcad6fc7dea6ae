#include "drive/motionCheck.hpp"

#include "engine/display/image.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/text.hpp"
#include "gamelib/guide/tipPlacement.hpp"
#include "gamelib/hud/hotspot.hpp"
#include "ui/layers.hpp"
#include "ui/sprite9Image.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace drive {
namespace {

/// Outlines and the arithmetic of the layout may touch by this much.
constexpr float tolerance = 1.5f;
/// A pixel whose channels change by this much in all, out of 3, shows the gain or the toast rather than what it lies
/// on.
constexpr float changedPixel = 0.3f;
/// A text beneath a gain's letters that changes this share of the pixels where they meet shows through among them.
constexpr float showingThrough = 0.05f;

struct Line {
    Handle<DisplayObject> text;
    Rect ink;
};

/// A gain or a toast, its texts, and what it shows of itself: its texts' ink, its icons and its plate, though not the
/// trail of a gain, which runs out into nothing.
struct Notice {
    Handle<DisplayObject> root;
    std::vector<Line> lines;
    std::vector<Rect> marks;
    std::size_t drawnAt = 0;
};

float alphaOnStage(const DisplayObject& object)
{
    float alpha = object.alpha();
    for (auto above = object.parent(); above; above = above->parent())
        alpha *= above->alpha();
    return alpha;
}

bool isNotice(const DisplayObject& object)
{
    const auto holder = object.parent();
    return object.name() == "gain" || (object.name() == "toast" && holder && holder.get() == ui::layers().toasts.get());
}

const DisplayObject* noticeOf(const DisplayObject& object)
{
    for (const DisplayObject* above = &object; above; above = above->parent().get())
        if (isNotice(*above))
            return above;
    return nullptr;
}

std::string describe(const Notice& notice)
{
    std::vector<std::string> words;
    for (const Line& line : notice.lines)
        words.push_back(dynamic_cast<const Text&>(*line.text).text());
    return fmt::format("the {} \"{}\"", notice.root->name(), fmt::join(words, " "));
}

bool isPicture(const DisplayObject& object)
{
    return dynamic_cast<const Image*>(&object) || dynamic_cast<const ui::Sprite9Image*>(&object);
}

/// A picture by its name, or else by its file.
std::string describePicture(const DisplayObject& picture)
{
    if (!picture.name().empty())
        return "#" + picture.name();
    const std::shared_ptr<const Picture> painted = picture.paintedPicture();
    return painted ? painted->file().filename().string() : "a picture";
}

std::string spanOf(Rect rect)
{
    return fmt::format("{:.0f}, {:.0f} to {:.0f}, {:.0f}", rect.left, rect.top, rect.right, rect.bottom);
}

/// The share of the pixels of `area` that differ between the two pictures of the stage.
float changedShare(const Bitmap& one, const Bitmap& other, Rect area)
{
    area = area.intersected(stageRect);
    int changed = 0, all = 0;
    for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y)
        for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x) {
            if (x < 0 || y < 0 || x >= one.width || y >= one.height || x >= other.width || y >= other.height)
                continue;
            const auto at = [&](const Bitmap& picture) {
                return &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
            };
            const auto* mine = at(one);
            const auto* theirs = at(other);
            float difference = 0;
            for (int channel = 0; channel < 3; ++channel)
                difference += std::abs(mine[channel] - theirs[channel]) / 255.f;
            ++all;
            changed += difference >= changedPixel ? 1 : 0;
        }
    return all == 0 ? 0 : static_cast<float>(changed) / static_cast<float>(all);
}

Bitmap capture()
{
    return renderer().capture(*stage().root(), stageRect, Color::rgb(0x000000));
}

struct StillText {
    const Text* text;
    Rect ink;
    std::size_t drawnAt;
};

} // namespace

std::vector<std::string> findMovingFaults()
{
    std::vector<Notice> notices;
    std::vector<StillText> stills;
    std::vector<std::pair<DisplayObject*, std::size_t>> pictures;
    std::size_t order = 0;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        ++order;
        const DisplayObject* notice = noticeOf(object);
        if (notice == &object && alphaOnStage(object) >= noticeOpacity)
            notices.push_back({.root = &object, .drawnAt = order});
        const auto* text = dynamic_cast<const Text*>(&object);
        const Rect ink = text ? text->stageMatrix().apply(text->inkBounds()) : Rect{};
        if (!notice) {
            if (text && !text->text().empty() && alphaOnStage(object) >= noticeOpacity)
                stills.push_back({text, ink, order});
            if (isPicture(object))
                pictures.emplace_back(&object, order);
            return;
        }
        if (notices.empty() || notices.back().root.get() != notice)
            return;
        if (text && !text->text().empty()) {
            notices.back().lines.push_back({&object, ink});
            notices.back().marks.push_back(ink);
        } else if (isPicture(object) && object.name() != "trail")
            notices.back().marks.push_back(object.contentBounds());
    });
    std::erase_if(notices, [](const Notice& notice) { return notice.lines.empty(); });
    std::vector<std::string> faults;
    if (notices.empty())
        return faults;

    std::optional<Bitmap> whole;
    for (const Notice& notice : notices)
        for (const Line& line : notice.lines) {
            const Rect core = line.ink.inset(tolerance);
            if (core.united(stageRect) != stageRect)
                faults.push_back(fmt::format("{} leaves the stage: {}", describe(notice), spanOf(line.ink)));
            else if (const Rect kept = line.text->clippedToContainers(line.ink);
                     kept.width() < line.ink.width() - tolerance || kept.height() < line.ink.height() - tolerance)
                faults.push_back(fmt::format("{} is cut by what holds it: {} of {}", describe(notice), spanOf(kept),
                                             spanOf(line.ink)));
            for (const StillText& still : stills) {
                const Rect met = core.intersected(still.ink.inset(tolerance));
                if (still.drawnAt > notice.drawnAt || met.isEmpty())
                    continue;
                // The text beneath muddles the letters where it shows through whatever the gain is set on.
                if (!whole)
                    whole = capture();
                auto& beneath = const_cast<Text&>(*still.text);
                beneath.setVisible(false);
                const Bitmap without = capture();
                beneath.setVisible(true);
                const float shows = changedShare(*whole, without, met);
                if (shows >= showingThrough)
                    faults.push_back(fmt::format("{} sets its letters on \"{}\" at {}", describe(notice),
                                                 still.text->text(), spanOf(met)));
            }
            // What the screen draws over its letters, as a bar or the coins of another shower, hides them.
            std::vector<DisplayObject*> over;
            for (const auto& [picture, drawnAt] : pictures)
                if (drawnAt > notice.drawnAt && picture->contentBounds().overlaps(core))
                    over.push_back(picture);
            if (over.empty())
                continue;
            if (!whole)
                whole = capture();
            for (DisplayObject* picture : over)
                picture->setVisible(false);
            const Bitmap uncovered = capture();
            for (DisplayObject* picture : over)
                picture->setVisible(true);
            if (changedShare(*whole, uncovered, core) >= hiddenByNotice)
                faults.push_back(fmt::format("{} is covered by {} at {}", describe(notice),
                                             describePicture(*over.front()), spanOf(core)));
        }
    // Two of a kind that meet, by their letters or their icons, lie one on the other.
    for (std::size_t one = 0; one < notices.size(); ++one)
        for (std::size_t other = one + 1; other < notices.size(); ++other) {
            if (notices[one].root->name() != notices[other].root->name())
                continue;
            const auto meeting = [&]() -> std::optional<Rect> {
                for (const Rect& below : notices[one].marks)
                    for (const Rect& above : notices[other].marks)
                        if (above.inset(tolerance).overlaps(below.inset(tolerance)))
                            return above.intersected(below);
                return std::nullopt;
            }();
            if (meeting)
                faults.push_back(fmt::format("{} lies over {} at {}", describe(notices[other]), describe(notices[one]),
                                             spanOf(*meeting)));
        }

    // What the gains and toasts hide is what the stage shows without them.
    struct Covered {
        std::string what;
        Rect area;
    };
    std::vector<Covered> covered;
    // A person on a hub is found both by his head and by the face painted into his picture: the two are one face.
    for (const Rect& face : guide::facesOnScreen()) {
        const auto same =
            std::ranges::find_if(covered, [&](const Covered& other) { return other.area.overlaps(face); });
        if (same == covered.end())
            covered.push_back({"a face", face});
        else
            same->area = same->area.united(face);
    }
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        if (const auto* spot = dynamic_cast<const hud::Hotspot*>(&object))
            if (const auto bubble = spot->shownBubble())
                covered.push_back({fmt::format("the words of #{}", spot->name()), bubble->body});
    });
    if (covered.empty())
        return faults;
    for (const Notice& notice : notices)
        notice.root->setVisible(false);
    const Bitmap bare = capture();
    for (const Notice& notice : notices) {
        notice.root->setVisible(true);
        const Bitmap with = capture();
        notice.root->setVisible(false);
        for (const Covered& under : covered)
            if (const Rect met = notice.root->contentBounds().intersected(under.area);
                !met.isEmpty() && changedShare(with, bare, under.area) >= hiddenByNotice)
                faults.push_back(fmt::format("{} lies over {} at {}", describe(notice), under.what, spanOf(met)));
    }
    for (const Notice& notice : notices)
        notice.root->setVisible(true);
    return faults;
}

} // namespace drive
