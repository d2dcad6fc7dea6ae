/*
 * Lets the player pick how many of an item to use and reports the number after the window has
 * closed.
 */
#include "gamelib/awards/restorePopup.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/slider.hpp"
#include "model/names.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace gUI {

RestorePopup::RestorePopup(int propID, int cap, Callback<int> onUse) : WindowPopup({.text = "Восстановление"})
{
    const AwardEntry held = asHeld(AwardEntry::item(propID));
    // The smaller limit wins: a cap of 10 with 4 held offers 4.
    const auto picker = createCountPicker({.parent = content, .max = std::min<Amount>(cap, held.amount)});
    // The count is read at the tap, while the picker still exists, and travels on as a plain
    // number, because `onUse` runs after the window is gone.
    const auto use = [=, this] { closeAtOnce([=, count = static_cast<int>(picker->count())] { onUse(count); }); };
    layout::column(
        {createIconWithNumNotTap({.parent = content, .award = held}),
         ui::newText({.parent = content, .text = getPropName(propID), .size = 26, .color = gColor::orange}),
         ui::newText({.parent = content, .text = "Эффект: " + getPropEffect(propID), .size = 22, .width = 540}), picker,
         createCommonButton({.parent = content, .name = "use", .text = "Использовать", .onRelease = use})},
        {.y = 20, .anchor = anchor::top});
    fitToContent();
}

} // namespace gUI
