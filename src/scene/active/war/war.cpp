/*
 * Registers the war's screen with the pictures to prepare ahead of it, and the event whose open
 * state WarViewModel::getIsOpen() decides.
 */
#include "engine/render/renderer.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/war/warLooks.hpp"
#include "scene/active/war/warView.hpp"

void registerWar(Features& features)
{
    features.screen<war::WarView>("active.warView", [] {
        renderer().prepareAhead(std::array{war::artPath("bg", ".jpg"), war::artPath("details")});
    });
    eventRegistry().add(Event::allianceWar, {.isOpen = [] { return war::WarViewModel::getIsOpen(); }});
}
