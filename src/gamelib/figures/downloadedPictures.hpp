// Pictures from `gFileCache` on the screen: what there is now, and the new one when its download has ended.
#pragma once

#include "engine/display/image.hpp"

struct PropRow;

enum class SkinPicture { head = 1, full, icon, nocloth, home };

namespace gUI {

struct PropIcon {
    /// 115 by 115. Grey it as a whole, so that a picture that arrives later is grey too.
    Handle<Container> container;
    /// False when it shows the placeholder and no picture is on its way.
    bool hasPicture = false;
};
/// The icon of an item that the package has no picture of.
PropIcon loadPropIcon(Handle<Group> parent, const PropRow& prop);
/// The files that `loadPropIcon` shows now.
std::vector<std::string> propIconPictures(const PropRow& prop);

/// A downloadable robe or head. Until it is there, the player's office robe or the first head stands in.
Handle<Group> loadClothIcon(Handle<Group> parent, int clothID);

/// An outfit's picture from its pack, else that of its wearer without the outfit.
std::string skinPicturePath(int skinID, SkinPicture kind);

} // namespace gUI
