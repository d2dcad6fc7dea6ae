// The list of the servants, or of the wives, on whom an item can be used. It stays open from one use to the next.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/home/bag/items.hpp"
#include "scene/home/bag/propsViewModel.hpp"

namespace bag {

class RecipientRow;

/// Named "picker"; a row is "person" with its id, and has "stat" and "use".
class RecipientPicker : public WindowPopup {
public:
    RecipientPicker(PropsViewModel& model, PropRow prop, Recipient recipient);

private:
    void refresh();
    void offerUse(Handle<RecipientRow> row, int personID);
    void use(Handle<RecipientRow> row, int personID, Amount count);
    void showGain(Point at, const Awards& awards);

    PropsViewModel& model;
    PropRow prop;
    Recipient recipient;
    Handle<Text> heading;
};

} // namespace bag
