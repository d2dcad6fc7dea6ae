#include "gamelib/chat/warningTicker.hpp"

#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <algorithm>

namespace chat {
namespace {

/// The strip is at least this high.
constexpr float leastHeight = 40;
constexpr float unitsPerMilli = 3 / 20.f;
/// How far the end runs on beyond the stage before the beginning comes again.
constexpr float runOut = 100;

/// In pieces, since as one text it would be wider than the textures of some devices. They stand a blank apart.
constexpr const char* pieces[] = {"В последнее время недобросовестные игроки пишут в чате игры",
                                  "ложные сведения о пополнении баланса.",
                                  "Напоминаем: других способов пополнения, кроме официальных, нет.",
                                  "За такие сообщения учётную запись заблокируют."};

/// As wide as a blank between two words of that style.
float blankWidth(const TextStyle& style)
{
    return measureText("а а", style).width - measureText("аа", style).width;
}

} // namespace

void addWarningTicker(Handle<Group> parent, Handle<gUI::CommonBox> window)
{
    const Rect foot{0, stageSize.height - leastHeight, stageSize.width, stageSize.height};
    // Across the stage below the window, and behind the window's frame up to its room for content.
    const auto strip = newRect(parent, foot, gColor::black), behindFrame = newRect(parent, {}, gColor::black);
    strip->setName("warningStrip");
    // Over the popup's mask, beneath its window.
    for (const auto& part : {behindFrame, strip})
        part->toBack();
    if (const auto mask = parent->find("mask"); mask && mask->parent() == parent)
        mask->toBack();
    // Wherever the window stands as it opens.
    const auto reach = [strip, behindFrame, window, foot] {
        if (!window)
            return;
        const Rect outer = window->contentBounds();
        const Rect inner = window->content->stageMatrix().apply(window->area());
        const auto place = [](const Handle<Shape>& part, Rect area) {
            part->setSize(area.size());
            part->setPosition(area.center());
        };
        const float top = std::clamp(outer.bottom, 0.f, foot.top);
        place(strip, {foot.left, top, foot.right, foot.bottom});
        place(behindFrame, {outer.left, std::min(inner.bottom, top), outer.right, top});
    };
    reach();
    strip->eachFrame(reach);
    const auto line = newGroup(parent, foot.right, foot.center().y);
    line->mayOverlap = true;
    float gap = 0;
    for (const char* piece : pieces)
        gap = blankWidth(ui::newText({.parent = line, .text = piece, .color = gColor::red})->style());
    const float end = -layout::row(line->childHandles(), {.gap = gap, .anchor = anchor::left}).width() - runOut;
    line->tween({.x = end, .time = static_cast<Millis>((foot.right - end) / unitsPerMilli), .iterations = forever});
}

} // namespace chat
