#include "engine/render/renderer.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/eliminationTribunal/jueDiYaMenView.hpp"
#include "scene/active/eliminationTribunal/tribunalLooks.hpp"

void registerEliminationTribunal(Features& features)
{
    features.screen<elimination::JueDiYaMenView>("active.jueDiYaMenView", [] {
        renderer().prepareAhead(std::array{elimination::artPath("mapBg", ".jpg"), elimination::artPath("arrow")});
    });
    eventRegistry().add(Event::eliminationTribunal,
                        {.isOpen = [] { return elimination::JueDiYaMenViewModel::getIsOpen(); }});
}
