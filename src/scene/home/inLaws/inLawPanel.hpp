// How an in-law is shown: at large in the scene, with his buttons, and as a row of the list.
#pragma once

#include "scene/home/inLaws/inLawRows.hpp"

namespace inLaws {

struct PanelActions {
    Callback<> onLetters, onStudy, onRecall, onBlock;
};

/// In stage coordinates.
void showInLaw(Handle<Group> parent, const InLawRow& inLaw, const PanelActions& actions);
/// A player in the scene, cut off by its lower edge.
void addFigure(Handle<Group> parent, const figures::PlayerLook& look, float x);
void fillInLawRow(Handle<Group> card, const InLawRow& inLaw);

} // namespace inLaws
