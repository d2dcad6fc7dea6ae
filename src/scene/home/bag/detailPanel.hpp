// The panel under the grid: what the chosen item is, how long it lasts, and the buttons that its status gives it.
#pragma once

#include "scene/home/bag/itemActions.hpp"

namespace bag {

/// Named "chosen", with the buttons "use" and "declare".
class DetailPanel : public Group {
public:
    static constexpr Size size{710, 380};

    /// It begins without an item.
    explicit DetailPanel(ItemActions actions);

    /// An item or an outfit item, as the player holds it now.
    void show(const AwardEntry& entry);

private:
    Handle<DisplayObject> addExpiry(const PropRow& prop);
    void addButtons(const PropRow& prop);
    Handle<DisplayObject> addMainButton(const PropRow& prop);

    ItemActions actions;
    Handle<Group> content;
};

} // namespace bag
