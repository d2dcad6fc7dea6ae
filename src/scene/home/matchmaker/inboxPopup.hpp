// The proposals made to the player, and the picker of the heir who answers one.
#pragma once

#include "gamelib/widgets/rowView.hpp"
#include "scene/home/matchmaker/marriagePopup.hpp"

namespace matchmaker {

class InboxPopup : public MarriagePopup {
public:
    InboxPopup(MarriageViewModel& model, Callback<const Consent&> onPick);

private:
    void fillRow(Handle<Group> row, int index);
    void turnDown(std::int64_t requestID);

    MarriageViewModel& model;
    Callback<const Consent&> onPick;
    Handle<gUI::RowView> list;
    Handle<DisplayObject> refuseAll;
};

class PartnerPicker : public MarriagePopup {
public:
    PartnerPicker(Suitor suitor, Callback<const Consent&> onPick);

private:
    void redraw();
    void addPartner(Handle<Group> row, int childID, float x);

    Suitor suitor;
    Callback<const Consent&> onPick;
    bool isAscending = false;
    Handle<Group> page;
};

} // namespace matchmaker
