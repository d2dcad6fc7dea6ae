/*
 * Turns the display tree into what a journey can find, touch and read. A search walks the shown
 * objects from the stage's root and gives handles; a found object then becomes a point to tap by
 * trying sample points on it, after scrolling the lists around it when none is free. The text
 * functions walk the same tree for the checks and the reports. Nothing is kept between calls, so a
 * result describes the stage as it stood then and may not outlast the next frame or tap.
 */
#include "drive/screenReader.hpp"

#include "engine/display/image.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/text/text.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "ui/maskLayer.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace drive {
namespace {

bool hasPath(const DisplayObject& object, std::string_view path)
{
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is taken as
    // the object's own name.
    const auto slash = path.rfind('/');
    if (object.name() != path.substr(slash + 1))
        return false;
    if (slash == std::string_view::npos)
        return true;
    // Every ancestor is tried, not just the parent, so "coins/collect" also finds a `collect` in
    // an unnamed box within `coins`.
    for (auto above = object.parent(); above; above = above->parent())
        if (hasPath(*above, path.substr(0, slash)))
            return true;
    return false;
}

bool isUncoveredAt(const DisplayObject& object, Point at)
{
    // With no listener at the point a tap would reach nothing, so that counts as covered. A label
    // that takes no touches itself still passes when the foremost listener is the button around
    // it, which is not drawn above it.
    const auto listeners = stage().listenersAt(at);
    return !listeners.empty() && (isInside(*listeners.front(), object) || !isDrawnAbove(*listeners.front(), object));
}

void dumpInto(std::string& out, DisplayObject& object, int depth)
{
    if (!object.isVisible() || object.alpha() <= 0)
        return;
    std::string label = object.name().empty() ? "" : " #" + object.name();
    if (const auto* text = dynamic_cast<const Text*>(&object))
        label += " \"" + text->text() + '"';
    if (const auto* image = dynamic_cast<const Image*>(&object); image && image->frame().picture)
        label += ' ' + image->frame().picture->file().filename().string();
    if (!label.empty()) {
        const Rect at = object.contentBounds();
        out += fmt::format("{:{}}{} [{:.0f} {:.0f} {:.0f} {:.0f}]\n", "", 2 * depth, label, at.left, at.top, at.right,
                           at.bottom);
    }
    // An object without a label writes no line, so its children keep its depth and the indentation
    // follows the printed parents.
    if (const Group* group = object.asGroup())
        for (const auto& child : group->children())
            dumpInto(out, *child, depth + (label.empty() ? 0 : 1));
}

} // namespace

std::vector<Handle<DisplayObject>> findAll(const Target& target)
{
    std::vector<Handle<DisplayObject>> partial;
    std::vector<Handle<DisplayObject>> whole;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        const auto* text = target.isName ? nullptr : dynamic_cast<const Text*>(&object);
        const std::string shown = text ? plainText(text->text()) : "";
        if (text ? shown == target.words : target.isName && hasPath(object, target.words))
            whole.emplace_back(&object);
        else if (text && shown.find(target.words) != std::string::npos)
            partial.emplace_back(&object);
    });
    // The walk runs from back to front. Partial matches p1, p2 and whole matches w1, w2 are joined
    // as p1 p2 w1 w2, and the reversal gives w2 w1 p2 p1: whole ones first, the topmost leading in
    // each group.
    partial.insert(partial.end(), whole.begin(), whole.end());
    std::ranges::reverse(partial);
    return partial;
}

std::optional<Point> uncoveredPoint(const DisplayObject& object)
{
    const Rect shown = object.clippedToContainers(object.contentBounds());
    if (shown.isEmpty())
        return std::nullopt;
    // The middle is tried first, then points nearer the edges: across a width of 100 these are 50,
    // 30, 70, 10 and 90. An empty result means that none of the 25 samples is free.
    for (const float down : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f})
        for (const float across : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f})
            if (const Point at{shown.left + shown.width() * across, shown.top + shown.height() * down};
                isUncoveredAt(object, at))
                return at;
    return std::nullopt;
}

std::vector<Handle<DisplayObject>> topmostControls()
{
    std::vector<Handle<DisplayObject>> controls;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        // A mask shuts off what was gathered behind it. Clearing comes before the test below, so
        // that the mask itself stays in the list if it takes input.
        if (dynamic_cast<const ui::MaskLayer*>(&object))
            controls.clear();
        if (object.takesInput())
            controls.emplace_back(&object);
    });
    return controls;
}

// Goes from the innermost list outwards. `object` must be set on entry, but the handle is tested
// again after each reveal, so a row that vanishes while its list scrolls yields nothing.
std::optional<Point> reach(Handle<DisplayObject> object)
{
    if (const auto at = uncoveredPoint(*object))
        return at;
    // Only a list that the player could scroll now.
    for (auto* list = object->ancestor<ScrollView>(); list && object; list = list->ancestor<ScrollView>())
        if (uncoveredPoint(*list))
            list->reveal(object);
    return object ? uncoveredPoint(*object) : std::nullopt;
}

std::string plainText(std::string_view text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        // The no-break space is matched as a whole sequence of bytes; other bytes are copied one
        // by one, which leaves multi-byte letters intact.
        const bool isNoBreak = text.substr(at).starts_with(numlib::noBreakSpace);
        plain += isNoBreak ? ' ' : text[at];
        at += isNoBreak ? numlib::noBreakSpace.size() : 1;
    }
    return plain;
}

std::vector<std::string> textsIn(Handle<DisplayObject> root, bool isPlain)
{
    std::vector<std::string> texts;
    const auto add = [&](const std::string& text) { texts.push_back(isPlain ? plainText(text) : text); };
    forEachShown(*root, [&](DisplayObject& object) {
        if (const auto* text = dynamic_cast<const Text*>(&object); text && !text->text().empty())
            add(text->text());
        else if (const auto* number = dynamic_cast<const gUI::NumImg*>(&object))
            add(number->text());
    });
    return texts;
}

std::string dumpTree()
{
    std::string out;
    dumpInto(out, *stage().root(), 0);
    return out;
}

std::string controlOf(const DisplayObject& object)
{
    std::vector<std::string> names;
    for (const DisplayObject* at = &object; at; at = at->parent().get())
        if (!at->name().empty())
            names.push_back(at->name());
    // The names were gathered from the inside out. Unnamed levels are left out, and `hasPath`
    // allows such gaps, so for a named object the result without its '#' works as a target.
    std::ranges::reverse(names);
    return names.empty() ? "an unnamed text" : '#' + fmt::format("{}", fmt::join(names, "/"));
}

} // namespace drive
