/*
 * Shows a RaceRun as three speeds and a row of item slots, and reports taps on the items by
 * position through onUse. It only reads the run: whoever receives the tap applies the item and
 * then calls refresh, as must be done after other changes too. The run is held by reference and
 * has to outlive the bar.
 */
#include "scene/map/horseRace/raceItemBar.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"

namespace horseRace {
namespace {

// Slots start at iconsX and go right by this gap: 20, 115, 210, 305 for four items.
constexpr float iconGap = 95;
constexpr float iconsX = 20;
constexpr float speedsX = -340;
constexpr float pressedScale = 0.88f;

std::string speed(double metres)
{
    return numberText(metres) + " м/с";
}

} // namespace

RaceItemBar::RaceItemBar(const race::RaceRun& run, Callback<int> onUse) : run(run)
{
    setName("items");
    gUI::createPlate({.parent = this, .kind = gUI::PlateKind::shade, .width = 720, .height = 150});
    const auto line = [this](float y) {
        return ui::newText({.parent = this, .size = 20, .x = speedsX, .y = y, .anchor = anchor::left});
    };
    present = line(-40);
    initial = line(0);
    bonus = line(40);
    // Slots are added in the order of the run's items, so an index means the same item in slots,
    // in refresh and in onUse.
    for (int position = 0; position < std::ssize(run.options().items); ++position) {
        const race::RaceItem& item = run.options().items[position];
        const auto holder = newGroup(this, iconsX + position * iconGap, -8);
        // Names count from 1, while the position passed to onUse counts from 0.
        holder->setName("item" + numberText(position + 1));
        Slot slot{.icon = newGroup(holder)};
        gUI::createIcon(slot.icon, AwardEntry::item(item.propID, 1))->setScale(0.8f);
        slot.count = ui::newStrokeText({.parent = holder, .name = "count", .size = 20, .y = 52});
        slot.effect =
            ui::newStrokeText({.parent = holder, .name = "effect", .size = 24, .color = gColor::green, .y = -15});
        slot.cooldown = ui::newStrokeText(
            {.parent = holder, .name = "cooldown", .size = 24, .color = gColor::red, .offset = 2, .y = 17});
        // The tap itself is silent, because RaceLayer plays the sound only when the run accepts
        // the item.
        gFunc::setTap(holder, [onUse, position] { onUse(position); }, {.sound = "", .pressedScale = pressedScale});
        slots.push_back(slot);
    }
    // The texts were created empty, so this first refresh fills them before the run starts.
    refresh();
}

void RaceItemBar::refresh()
{
    present->setText("Текущая скорость: " + speed(run.presentSpeed()));
    initial->setText("Начальная скорость: " + speed(run.initialSpeed()));
    bonus->setText("Бонусы предметов: " + speed(run.proEmploySpeed()));
    for (int position = 0; position < std::ssize(slots); ++position) {
        const Slot& slot = slots[position];
        const int count = run.itemCount(position);
        slot.count->setText(numberText(count));
        // Only the icon turns grey at a count of 0; the holder stays tappable, and the run decides
        // whether a tap has an effect.
        slot.icon->setGray(count <= 0);
        // A countdown is blank at 0 or below, so 3, 2, 1 is followed by nothing rather than a 0.
        const int effect = run.effectSecondsLeft(position), cooldown = run.cooldownSecondsLeft(position);
        slot.effect->setText(effect > 0 ? numberText(effect) : "");
        slot.cooldown->setText(cooldown > 0 ? numberText(cooldown) : "");
    }
}

} // namespace horseRace
