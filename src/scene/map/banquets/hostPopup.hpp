// Hosting a banquet: a panel for each kind, with its seats, gold and the dishes that it needs.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

class FeastView;

class HostPopup : public WindowPopup {
public:
    HostPopup(FeastViewModel& model, FeastView& view);

private:
    void addPanel(const FeastBaseRow& kind, int position, float y);
    void host(const FeastBaseRow& kind, bool isMet);

    FeastViewModel& model;
    FeastView& view;
    bool isOpen = true;
};

/// Announces a banquet just hosted, with the number by which friends find it.
void openReadyPopup(Handle<Group> parent, int kind);

} // namespace banquets
