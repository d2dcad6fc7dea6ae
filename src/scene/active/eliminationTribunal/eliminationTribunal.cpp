/*
 * Registers the event's main screen with the features and its open check with the event registry,
 * so both are reachable by key.
 */
#include "engine/render/renderer.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/eliminationTribunal/jueDiYaMenView.hpp"
#include "scene/active/eliminationTribunal/tribunalLooks.hpp"

void registerEliminationTribunal(Features& features)
{
    // Captured by copy, because the lambda can run after this function has returned.
    const std::vector<std::string> shownFirst{elimination::artPath("mapBg", ".jpg"), elimination::artPath("arrow")};
    features.screen<elimination::JueDiYaMenView>(
        "active.jueDiYaMenView", [shownFirst] { renderer().prepareAhead(shownFirst); }, shownFirst);
    eventRegistry().add(Event::eliminationTribunal,
                        {.isOpen = [] { return elimination::JueDiYaMenViewModel::getIsOpen(); }});
}
