// The player's own proposal: to whom it goes, and with what dowry.
#pragma once

#include "engine/text/textField.hpp"
#include "scene/home/matchmaker/marriagePopup.hpp"
#include "ui/checkBox.hpp"

namespace matchmaker {

class ProposalPopup : public MarriagePopup {
public:
    /// `onProposed` takes the popup away.
    ProposalPopup(MarriageViewModel& model, int childID, Callback<> onProposed);

private:
    void addCouple();
    void chooseTarget(ProposalKind kind);
    void toggleRecent();
    void closeRecent();
    void propose(const Dowry& dowry);

    MarriageViewModel& model;
    int childID;
    Callback<> onProposed;

    Handle<ui::CheckBox> toOne, toAll;
    /// These are gone while the proposal is to all.
    Handle<Group> numberLine;
    Handle<TextField> number;
    Handle<Group> recent;
    /// The heading and the cards of the dowries.
    Handle<Group> dowries;
};

} // namespace matchmaker
