// The list of an outfit's items, and the notice of what a permanent one has brought.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/outfits/outfitKind.hpp"

namespace outfits {

/// Named "outfitItems"; each row is "item" and its index, with the button "use".
class ItemsPopup : public WindowPopup {
public:
    ItemsPopup(const SkinBaseRow& outfit, const Awards& items, Callback<const AwardEntry&> onUse);
};

/// Named "outfitResult".
class ResultPopup : public Popup {
public:
    ResultPopup(const SkinBaseRow& outfit, Spending spending);

private:
    Handle<Group> addBook(int bookID);
};

} // namespace outfits
