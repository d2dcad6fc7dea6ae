// What the buttons of the detail panel do: which popup an item opens, and how the outcome of its use is shown.
#pragma once

#include "engine/display/group.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "scene/home/bag/propsViewModel.hpp"

namespace bag {

/// Its callbacks carry a copy of it, so they do not depend on the panel.
class ItemActions {
public:
    /// The popups become children of `screen`, which keeps `model` alive.
    ItemActions(Handle<Group> screen, PropsViewModel& model) : screen(std::move(screen)), model(model) {}

    void use(const PropRow& prop) const;
    void wear(const PropRow& prop) const;
    void wearAvatar(const PropRow& prop) const;
    void editDeclaration(int propID) const;

private:
    void rename() const;
    void useAndShow(const PropRow& prop, Amount count) const;

    Handle<Group> screen;
    PropsViewModel& model;
};

/// Asks how many of the item to use, in a popup over `parent`.
void askCount(Handle<Group> parent, const PropRow& prop, Callback<int> onUse);

} // namespace bag
