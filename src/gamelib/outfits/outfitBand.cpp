/*
 * Draws five slots around the model's current look and turns touches into steps. `followTouch`
 * reads a swipe or a tap as one step, `slide` moves the model first and then the slots, and
 * `onMoved` runs after the motion. `slide` only shifts what `refresh` built, so the slots show the
 * new surroundings after the next `refresh`.
 */
#include "gamelib/outfits/outfitBand.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/outfits/outfitKind.hpp"
#include "gamelib/outfits/outfitViewModel.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/layers.hpp"

namespace outfits {
namespace {

constexpr int slotsEachSide = 2;
constexpr Size figureRoom{230, 272};
constexpr float nameY = 134;
constexpr float dragSlop = 5;
constexpr Millis slideTime = 500;

} // namespace

OutfitBand::OutfitBand(OutfitViewModel& model, Callback<> onMoved)
    : Container(size), model(model), onMoved(std::move(onMoved))
{
    setName("looks");
    newTouchArea(this, localBounds());
    slots = newGroup(this);
    onTouch([this](const Touch& touch) { return followTouch(touch); });
}

void OutfitBand::refresh()
{
    slots->removeChildren();
    // Children are added from left to right, an order that `slide` counts on. The outermost slots
    // have their centres two pitches out, 460 for servants, and come in beside the centre during a
    // slide.
    for (int offset = -slotsEachSide; offset <= slotsEachSide; ++offset)
        addSlot(offset)->setName(offset == -1 ? "previous" : offset == 1 ? "next" : "");
}

Handle<Group> OutfitBand::addSlot(int offset)
{
    const Kind& kind = kindOf(model.skinType);
    const auto slot = newGroup(slots, kind.pitch * static_cast<float>(offset));
    slot->setScale(offset == 0 ? 1 : kind.sideScale);
    const auto niche = newImage(slot, kind.nichePath);
    const SkinBaseRow* look = model.lookAt(offset);
    if (!look) {
        niche->setAlpha(0.25f);
        return slot;
    }
    const auto figure = kind.createFullBody(slot, model.goalID, look->skinID);
    figure->shrinkToFit(figureRoom);
    figure->setY(-14);
    const bool isWorn = look->skinID == model.wardrobe().skinID;
    gUI::createPlate({.parent = slot,
                      .text = look->skinName,
                      .kind = isWorn ? gUI::PlateKind::jadeRibbon : gUI::PlateKind::ribbon,
                      .size = 19,
                      .width = 236,
                      .height = 40,
                      .y = nameY});
    // The look with ID 0 never carries a lock, whatever the model says of its possession.
    if (look->skinID != 0 && !model.isPossessSkin(look->skinID).curProp)
        newImage(slot, gUI::mark::lock, 74, 84)->shrinkToFit({40, 40});
    return slot;
}

bool OutfitBand::followTouch(const Touch& touch)
{
    const float x = stageToLocal(touch.at).x;
    if (touch.phase == Touch::Phase::began) {
        touchStart = x;
    } else if (touchStart && std::abs(x - *touchStart) > dragSlop) {
        // Clearing `touchStart` here keeps the rest of the drag, and its end, from stepping again.
        // A drag from 100 to 94 passes the slop of 5 and, going left, brings in the next look.
        slide(x < *std::exchange(touchStart, std::nullopt) ? 1 : -1);
    } else if (touchStart && touch.phase == Touch::Phase::ended) {
        touchStart.reset();
        // Measured from the centre of the band: with a pitch of 230, a tap at 150 steps forward,
        // while one at 90 is on the centre slot and does nothing.
        if (std::abs(x) > kindOf(model.skinType).pitch / 2)
            slide(x > 0 ? 1 : -1);
    }
    return true;
}

void OutfitBand::slide(int offset)
{
    if (!model.step(offset))
        return;
    const Kind& kind = kindOf(model.skinType);
    // For an offset of 1 the places run from -3 to 1, so the fourth slot, once at 1, reaches 0 and
    // grows to full scale.
    int place = -slotsEachSide - offset;
    for (const auto& slot : slots->childHandles()) {
        slot->tween({.x = kind.pitch * static_cast<float>(place),
                     .scale = place == 0 ? 1 : kind.sideScale,
                     .time = slideTime,
                     .easing = easing::inOutQuad});
        ++place;
    }
    after(slideTime, [this, shield = ui::touchShield("outfit slide")] {
        shield.release();
        onMoved();
    });
}

} // namespace outfits
