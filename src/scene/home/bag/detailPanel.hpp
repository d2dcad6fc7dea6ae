// The panel under the grid: what the chosen item is, how long it lasts, and the buttons that its status gives it.
#pragma once

#include "scene/home/bag/itemActions.hpp"

namespace bag {

/// Named "chosen", with the buttons "use" and "declare".
class DetailPanel : public Group {
public:
    static constexpr Size size{710, 380};

    /// It begins without an item. When the item shown runs out, the panel redraws it as expired and then calls
    /// `onExpired`.
    DetailPanel(ItemActions actions, Callback<> onExpired);

    /// An item or an outfit item, as the player holds it now.
    void show(const AwardEntry& entry);

private:
    Handle<DisplayObject> addExpiry(const PropRow& prop);
    void addButtons(const PropRow& prop);
    Handle<DisplayObject> addMainButton(const PropRow& prop);

    ItemActions actions;
    Callback<> onExpired;
    Handle<Group> content;
    AwardEntry shown;
};

} // namespace bag
