/*
 * Draws the two kinds of row on the same card. A seat with an heir shows four columns at fixed
 * distances from the row's middle: head, name, level and training. A free seat stops at its label,
 * and the offer of a seat has a plus button beside its text.
 */
#include "scene/home/heirs/seatRow.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/player.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace heirs {
namespace {

constexpr float headX = -306, nameX = -256, levelX = 10, vitalityX = 258;
// Derived from the columns: 10 + 256 - 16 = 250, so a name ends 16 short of the level. Moving
// either column resizes the name with it.
constexpr float nameWidth = levelX - nameX - 16;
constexpr Color unnamedColor = Color::rgb(0xc40d00);
constexpr Color freeColor = Color::rgb(0xbbbdc0);

/// Red cannot be read on lacquer, so it stands on a slip of paper.
void addNameReminder(Handle<Group> plate, Sex sex)
{
    // The slip is placed by its middle, -256 + 125 = -131, and so covers just the name column,
    // from -256 to -6. Its text keeps 8 clear on both sides.
    const auto slip = newGroup(plate, nameX + nameWidth / 2);
    newRoundedRect(slip, Rect::around({}, {nameWidth, 42}), 8, gColor::color3);
    ui::newText({.parent = slip,
                 .text = std::string(family::unnamedText(sex)),
                 .size = 20,
                 .color = unnamedColor,
                 .isBold = true,
                 .fitWidth = nameWidth - 16});
}

} // namespace

void addSeat(Handle<Group> row, std::string name, const Heir* heir, bool isSelected, Callback<> onTap)
{
    const auto plate = family::addRowCard(row, std::move(name), isSelected, std::move(onTap));
    if (!heir) {
        ui::newText({.parent = plate, .text = "Свободное место", .color = freeColor});
        return;
    }

    const Color color = family::colorOf(heir->sex);
    family::addHead(plate, *heir, headX);
    // An empty nickname is what marks an heir as unnamed; the reminder then takes the name's
    // place.
    if (heir->nickName.empty())
        addNameReminder(plate, heir->sex);
    else
        ui::newStrokeText({.parent = plate,
                           .text = heir->nickName,
                           .size = 24,
                           .color = color,
                           .strokeColor = gColor::lacquer,
                           .fitWidth = nameWidth,
                           .x = nameX,
                           .anchor = anchor::left});
    ui::newText({.parent = plate,
                 .text = fmt::format("Уровень: {}/{}", heir->lv, heir->getMaxLV()),
                 .size = 20,
                 .color = color,
                 .x = levelX,
                 .anchor = anchor::left});
    // At the highest level the count of points gives way to the note about the exam. The level
    // alone decides, whatever points are left.
    ui::newText({.parent = plate,
                 .text = heir->lv >= heir->getMaxLV()
                             ? "Готовится\nк экзамену"
                             : fmt::format("Развитие: {}/{}", heir->trainTimes, player::getVipConfig().vitality),
                 .size = 20,
                 .color = color,
                 .x = vitalityX});
}

// The callback is copied and not moved as in addSeat, because the card and the plus button both
// need it. Moving it into the card would hand the button a moved-from callback.
void addSeatOffer(Handle<Group> row, Callback<> onTap)
{
    const auto plate = family::addRowCard(row, "buySeat", false, onTap);
    layout::row(
        {gUI::createRoundButton({.parent = plate, .glyph = gUI::Glyph::plus, .diameter = 48, .onRelease = onTap}),
         ui::newText({.parent = plate, .text = "Нажмите, чтобы добавить место", .color = gColor::golden})},
        {.gap = 14});
}

} // namespace heirs
