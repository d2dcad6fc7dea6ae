/*
 * Builds a small window with a prompt, a count picker and a confirm button, and hands the
 * confirmed number to the caller's callback as the window closes. It knows nothing of the grid
 * itself, so the caller decides what a floor change does.
 */
#include "gamelib/tomb/floorPicker.hpp"

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/tomb/digGrid.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/slider.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace tomb {

FloorPicker::FloorPicker(const std::string& prompt, int floors, int chosen, Callback<int> onChoose)
    : WindowPopup({.name = "floorPicker", .text = "Выбор этажа", .level = floorPickerLevel, .height = 380})
{
    // With no floors the range is still 1 to 1, since `std::clamp` needs its lower bound not above
    // its upper one: 0 floors and chosen 5 give 1.
    const auto picker = gUI::createCountPicker(
        {.parent = content, .max = std::max(floors, 1), .count = std::clamp(chosen, 1, std::max(floors, 1))});
    layout::column({ui::newText({.parent = content, .text = prompt, .size = 24, .width = 560}), picker,
                    gUI::createCommonButton({.parent = content,
                                             .name = "ok",
                                             .text = "Подтвердить",
                                             .onRelease =
                                                 [this, picker, onChoose] {
                                                     // The number is copied before closing, so the
                                                     // callback needs neither the window nor its picker.
                                                     const int floor = static_cast<int>(picker->count());
                                                     closeAtOnce([onChoose, floor] { onChoose(floor); });
                                                 }})},
                   {.gap = 30, .y = 30, .anchor = anchor::top});
    fitToContent();
}

} // namespace tomb
