// The messages of the banquets' street: the player's past banquets, and who sabotaged them.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

class FeastView;

class MessagesPopup : public WindowPopup {
public:
    MessagesPopup(FeastViewModel& model, FeastView& view);

private:
    void showTab(int tab);
    void addPastFeast(Handle<Group> row, const PastFeast& feast, int number);
    void addSaboteur(Handle<Group> row, const SaboteurRow& saboteur, int number);

    FeastViewModel& model;
    FeastView& view;
    Handle<Group> list;
};

} // namespace banquets
