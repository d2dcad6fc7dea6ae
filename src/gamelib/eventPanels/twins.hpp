// How the twins of a digging or hunting event join the game: one screen over each variant, listed among the events
// while the variant's schedule keeps it open.
#pragma once

#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"

namespace eventPanels {

template <std::derived_from<View> V, class Variant>
void registerTwin(Features& features, const Variant& variant, Event event, std::function<void()> prepare = {},
                  std::vector<std::string> decodedAtRequest = {})
{
    features.twinScreen<V>(variant, std::move(prepare), std::move(decodedAtRequest));
    eventRegistry().add(event,
                        {.isOpen = [&variant] { return eventKit::EventPhase(variant.group.phases).getIsOpen(); }});
}

} // namespace eventPanels
