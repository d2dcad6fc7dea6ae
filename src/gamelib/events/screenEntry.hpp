// An entry of the event column that leads into an event's screen, and the checks that a tap passes on the way there.
#pragma once

#include "gamelib/events/eventColumn.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/events/schedules.hpp"
#include "gamelib/hud/hubMemo.hpp"

namespace events {

struct ScreenEntry {
    std::string name;
    Event event{};
    /// Goes to the event's queries and to its screen, unless 0.
    int openType = 0;
    std::string_view scene;

    // Any of these three lights the red dot. A tap that gets through lowers the mark.
    std::optional<HubFlag> flag;
    std::optional<DateMark> mark;
    std::function<bool()> isRed;

    /// The tap asks again whether the event is open.
    bool isRechecked = false;
    /// The position in `demonOpenOfficeLV`, from 1, of the office that it needs. Below it the icon is shown, and a
    /// tap names the office.
    std::size_t officeGate = 0;
    std::vector<std::string_view> tables;
    /// How long the hub takes no touches after the tap.
    Millis inputLock = 0;
};

EntryBuilder builderOf(ScreenEntry entry, Handle<EventColumn> column);

} // namespace events
