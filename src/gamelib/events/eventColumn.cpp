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
    for (auto builder = builders.rbegin(); builder != builders.rend(); ++builder)
        if (const auto icon = (*builder)()) {
            const auto [row, place] = std::div(icons->numChildren() + 1, slotsInRow);
            createIcon(icons, *icon,
                       firstSlot + Point{static_cast<float>(-place), static_cast<float>(row)} * slotPitch);
        }
    refreshed.emit();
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
    gUI::toast("Событие еще не началось!");
    refresh();
}

} // namespace events

Handle<events::EventColumn> gUI::createActiveButton(Handle<Group> parent)
{
    return parent->add<events::EventColumn>();
}
