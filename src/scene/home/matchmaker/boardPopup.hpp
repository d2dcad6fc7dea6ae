// The board of other players' open proposals that suit one heir.
#pragma once

#include "gamelib/widgets/rowView.hpp"
#include "scene/home/matchmaker/marriagePopup.hpp"

namespace matchmaker {

class BoardPopup : public MarriagePopup {
public:
    BoardPopup(MarriageViewModel& model, int childID, Callback<const Consent&> onPick);

private:
    void redraw();
    void refresh();

    MarriageViewModel& model;
    int childID;
    Handle<gUI::RowView> list;
    Handle<Text> timeLeft;
    Timer countdown;
};

} // namespace matchmaker
