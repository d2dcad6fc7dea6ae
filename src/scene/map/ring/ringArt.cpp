/*
 * Builds picture paths below one assets folder and a name plate fitted to its text.
 */
#include "scene/map/ring/ringArt.hpp"

#include "gamelib/widgets/plates.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace ring {

std::string artPath(std::string_view name, std::string_view ending)
{
    return fmt::format("assets/ring/{}{}", name, ending);
}

Handle<Group> createNamePlate(Handle<Group> parent, const std::string& name, float x, float y)
{
    const auto plate = gUI::createPlate(
        {.parent = parent, .name = "namePlate", .kind = gUI::PlateKind::pill, .height = 44, .x = x, .y = y});
    const auto text = ui::newStrokeText({.parent = plate, .text = name, .size = 24});
    // The text has a width only once it is built, so the plate is created first and sized
    // afterwards.
    plate->setSize({text->width() + 20, 44});
    return plate;
}

} // namespace ring
