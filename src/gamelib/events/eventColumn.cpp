#include "gamelib/events/eventColumn.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/events/eventEntries.hpp"
#include "gamelib/events/universalIcons.hpp"

namespace events {
namespace {

/// The button to the city map stands in the first slot, and the icons in those after it.
constexpr Point firstSlot{678, 250};
constexpr float slotPitch = 120;
constexpr int slotsInRow = 6;
/// An icon with its title, above and below its slot.
constexpr float iconAbove = 52, iconBelow = 66;

} // namespace

EventColumn::EventColumn() : icons(newGroup(this)), builders(fixedEntries(this))
{
    setName("events");
    std::ranges::move(add<UniversalIcons>(this)->entries(), std::back_inserter(builders));
    refresh();
}

void EventColumn::refresh()
{
    icons->removeChildren();
    for (auto builder = builders.rbegin(); builder != builders.rend(); ++builder) {
        const auto [row, place] = std::div(icons->numChildren() + 1, slotsInRow);
        if (coversKeptClear(row))
            break;
        if (const auto icon = (*builder)())
            createIcon(icons, *icon,
                       firstSlot + Point{static_cast<float>(-place), static_cast<float>(row)} * slotPitch);
    }
    refreshed.emit();
}

bool EventColumn::coversKeptClear(int row) const
{
    // The whole row, so that the icons still pack from the right.
    const float slotY = firstSlot.y + static_cast<float>(row) * slotPitch;
    const Rect band{0, slotY - iconAbove, stageSize.width, slotY + iconBelow};
    return std::ranges::any_of(keptClear, [&](const Rect& area) { return band.overlaps(area); });
}

void EventColumn::keepClearOf(std::vector<Rect> areas)
{
    keptClear = std::move(areas);
    refresh();
}

std::vector<Rect> EventColumn::iconAreas() const
{
    std::vector<Rect> areas;
    for (const auto& icon : icons->children())
        areas.push_back(icon->contentBounds());
    return areas;
}

void EventColumn::reportClosed()
{
    gUI::toast("Событие ещё не началось");
    refresh();
}

} // namespace events

Handle<events::EventColumn> gUI::createActiveButton(Handle<Group> parent)
{
    return parent->add<events::EventColumn>();
}
