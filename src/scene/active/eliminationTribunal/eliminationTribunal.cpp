#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/eliminationTribunal/jueDiYaMenView.hpp"

void registerEliminationTribunal(Features& features)
{
    features.screen<elimination::JueDiYaMenView>("active.jueDiYaMenView");
    eventRegistry().add(Event::eliminationTribunal,
                        {.isOpen = [] { return elimination::JueDiYaMenViewModel::getIsOpen(); }});
}
