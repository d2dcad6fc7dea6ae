// A wife's skills, which strengthen the player's servants and are raised with her experience.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/home/wives/wifeViewModel.hpp"

namespace wives {

/// Each row is "skill" and its position, with the button "raise".
class SkillPopup : public WindowPopup {
public:
    SkillPopup(WifeViewModel& model, int wifeID, Callback<> onRaised);

private:
    void addSkill(Handle<Group> row, int position);
    void raise(int position, Amount cost);

    WifeViewModel& model;
    const int wifeID;
    Callback<> onRaised;
    Handle<gUI::ValueLine> expLine;
    Handle<gUI::RowView> list;
};

} // namespace wives
