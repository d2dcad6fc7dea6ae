#include "drive/emptyCheck.hpp"

#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/render/painter.hpp"
#include "engine/text/text.hpp"

#include <fmt/format.h>

namespace drive {
namespace {

/// A list smaller than this either way is a strip of a control, not a list that a player reads.
constexpr float smallestList = 40;

/// Tells whether anything was drawn.
class InkDetector final : public Painter {
public:
    void drawPicture(const Picture&, const Rect&, const Rect&, Color color) override { hasInk |= color.a > 0; }
    void drawPicture(const Picture&, const Rect&, const Rect&, const Matrix&, Color color) override
    {
        hasInk |= color.a > 0;
    }
    void fillQuad(const std::array<Point, 4>&, const std::array<Color, 4>& colors) override
    {
        hasInk |= std::ranges::any_of(colors, [](Color color) { return color.a > 0; });
    }
    Matrix toPixels() const override { return {}; }
    float windowScale() const override { return 1; }

    bool hasInk = false;
};

bool isSaying(const DisplayObject& object)
{
    const auto* text = dynamic_cast<const Text*>(&object);
    return text && !text->text().empty();
}

bool drawsSomething(const DisplayObject& object)
{
    if (const auto* text = dynamic_cast<const Text*>(&object))
        return !text->text().empty();
    InkDetector painter;
    object.paint(painter);
    return painter.hasInk;
}

/// A row is whatever its content draws, in view or scrolled away.
bool holdsRow(const ScrollView& list)
{
    bool holds = false;
    forEachShown(*list.content(), [&](DisplayObject& object) { holds = holds || drawsSomething(object); });
    return holds;
}

/// The list's name and those of the controls around it, such as "#searchHub/scores/ranking".
std::string nameOf(const DisplayObject& list)
{
    std::vector<std::string_view> names;
    for (const DisplayObject* above = &list; above && names.size() < 3; above = above->parent().get())
        if (!above->name().empty())
            names.insert(names.begin(), above->name());
    return names.empty() ? "without a name" : fmt::format("#{}", fmt::join(names, "/"));
}

struct Saying {
    const DisplayObject* text;
    Rect ink;
    /// How many lists were drawn before it.
    std::size_t listsBefore;
};

/// Whether the list, or a control that holds it, names itself as left empty, or names a control that says something.
bool isDeclaredEmpty(const DisplayObject& list, const std::vector<Saying>& sayings)
{
    for (const DisplayObject* above = &list; above; above = above->parent().get()) {
        const std::string& sayer = above->emptySaidBy;
        if (sayer.empty())
            continue;
        if (sayer == above->name())
            return true;
        return std::ranges::any_of(sayings, [&](const Saying& saying) {
            if (saying.ink.isEmpty())
                return false;
            for (const DisplayObject* holder = saying.text; holder; holder = holder->parent().get())
                if (holder->name() == sayer)
                    return true;
            return false;
        });
    }
    return false;
}

} // namespace

std::string ListsSeen::describe() const
{
    std::string lines;
    for (const auto& [name, seen] : byName)
        lines += fmt::format("{}{}{}\n", name, seen.withRows ? " rows" : "", seen.empty ? " empty" : "");
    return lines;
}

std::vector<std::string> findEmptyLists(ListsSeen* seen)
{
    std::vector<const ScrollView*> lists;
    std::vector<Saying> sayings;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        if (const auto* list = dynamic_cast<const ScrollView*>(&object))
            lists.push_back(list);
        else if (isSaying(object))
            sayings.push_back(
                {&object,
                 object.clippedToContainers(object.stageMatrix().apply(static_cast<const Text&>(object).inkBounds())),
                 lists.size()});
    });
    std::vector<std::string> faults;
    for (std::size_t index = 0; index < lists.size(); ++index) {
        const ScrollView& list = *lists[index];
        const Rect window = list.contentBounds().intersected(stageRect);
        if (window.width() < smallestList || window.height() < smallestList)
            continue;
        const bool hasRows = holdsRow(list);
        if (seen) {
            ListsSeen::Seen& noted = seen->byName[nameOf(list)];
            (hasRows ? noted.withRows : noted.empty) = true;
        }
        if (hasRows)
            continue;
        // A text drawn before the list and outside what holds it lies under the list's frame: the screen below.
        const auto says = [&](const Saying& saying) {
            return !saying.ink.isEmpty() && window.contains(saying.ink.center()) &&
                   (saying.listsBefore > index || isInside(*saying.text, *list.parent()));
        };
        if (std::ranges::none_of(sayings, says) && !isDeclaredEmpty(list, sayings))
            faults.push_back(fmt::format("empty list {} says nothing", nameOf(list)));
    }
    return faults;
}

} // namespace drive
