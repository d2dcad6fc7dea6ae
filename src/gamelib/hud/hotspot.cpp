#include "gamelib/hud/hotspot.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"

#include <algorithm>

namespace hud {
namespace {

constexpr float plateHeight = 44;
constexpr float plateMargin = 28;
/// Beside the head: from the tip of the bubble above to that of a bubble at the side.
constexpr Point besideHead{36, 64};
constexpr Point besideChest{36, 133};
/// From the end of the name plate to the tip of a bubble beside it.
constexpr float besidePlate = 6;
/// Of the tap area: the head stands at its top, in the middle.
constexpr Size headShare{0.3f, 0.25f};

Handle<Group> createNamePlate(Handle<Group> parent, const std::string& text, Point at)
{
    const auto plate = newGroup(parent, at.x, at.y);
    const auto face = ui::newSprite9Image({.parent = plate, .path = "assets/image/hud/namePlate.png"});
    const auto label =
        ui::newText({.parent = plate, .text = text, .size = 21, .color = gColor::color3, .isBold = true});
    face->setSize({label->width() + 2 * plateMargin, plateHeight});
    return plate;
}

} // namespace

Hotspot::Hotspot(HotspotOptions given, Handle<Group> signs) : options(std::move(given))
{
    setName(options.name);
    setPosition(options.x, options.y);

    picture = newImage(this, options.path);
    picture->setScale(options.scale);
    const Rect extent = picture->boundsInParent();
    picture->setVisible(options.isPictureShown);
    silhouette = newImage(this, options.path);
    silhouette->setScale(options.scale);
    silhouette->setTint(gColor::black);
    silhouette->setVisible(false);
    area = newTouchArea(this, options.tapArea.value_or(extent));
    fixBounds(area->boundsInParent());
    makeTappable(this);

    ownSigns = newGroup(signs, options.x, options.y);
    ownSigns->setName(options.name + "Signs");
    plate = createNamePlate(ownSigns, options.text, options.plateAt);
    plate->setName("plate");
    if (options.isPlateBobbing)
        animations::upDownAction(plate);
    makeTappable(ownSigns);
}

void Hotspot::makeTappable(Handle<DisplayObject> part)
{
    const auto pulse = [this](bool isPressed) {
        silhouette->cancelTweens();
        silhouette->setVisible(isPressed && options.onRelease);
        silhouette->setAlpha(0.5f);
        if (isPressed)
            silhouette->tween({.alpha = 0, .time = 500, .iterations = forever, .isYoyo = true});
    };
    ui::trackPress(part, {.onHover = pulse, .onRelease = [this] {
                              if (options.onRelease && !options.sound.empty())
                                  gMusic().playEffect(options.sound);
                              tryCall(options.onRelease);
                          }});
}

void Hotspot::setPicture(const Frame& frame)
{
    const float scale = picture->boundsInParent().height() / std::max(frame.size.height, 1.f);
    for (const auto& image : {picture, silhouette}) {
        image->setFrame(frame);
        image->setScale(scale);
    }
}

void Hotspot::setShown(bool isShown)
{
    setVisible(isShown);
    ownSigns->setVisible(isShown);
}

void Hotspot::setBubble(const std::string& text)
{
    bubbleText = text;
    bubble.remove();
    placeBubble(bubblePlace);
}

std::optional<Rect> Hotspot::headOnStage() const
{
    if (!isShown())
        return {};
    const Rect figure = areaOnStage();
    const Size head{figure.width() * headShare.width, figure.height() * headShare.height};
    return Rect::at({figure.center().x - head.width / 2, figure.top}, head);
}

std::optional<Rect> Hotspot::plateOnStage() const
{
    if (!isShown() || !hasPlate)
        return {};
    return plate->contentBounds();
}

std::optional<Rect> Hotspot::shownPlate() const
{
    if (!plate->isShown())
        return {};
    return plate->contentBounds();
}

void Hotspot::givePlateWay(bool isGivingWay)
{
    plate->setVisible(hasPlate && !isGivingWay);
}

void Hotspot::keepPlateWithin(std::optional<Rect> bounds)
{
    plate->setX(options.plateAt.x);
    if (!bounds)
        return;
    const Rect onStage = plate->contentBounds();
    const float shift = std::max(bounds->left - onStage.left, 0.f) + std::min(bounds->right - onStage.right, 0.f);
    const Rect figure = areaOnStage();
    const float middle = std::clamp(onStage.center().x + shift, figure.left, figure.right);
    plate->setX(options.plateAt.x + middle - onStage.center().x);
}

std::optional<Rect> Hotspot::bubbleOnStage(BubblePlace place) const
{
    if (!bubble || !ownSigns->isShown())
        return {};
    // The body's size stays with the text, whichever way the tail now points; only the place changes. The tip of the
    // tail is at the bubble's origin.
    const Size size = bubble->bodySize();
    const auto [tip, tail] = bubbleTip(place);
    const Point tipOnStage = ownSigns->stageMatrix().apply(tip);
    // With its tail, and over the whole of its bobbing.
    const Rect area = gUI::bubbleArea(tipOnStage, tail, size).united(Rect::at(tipOnStage, {}));
    const float bob = place == BubblePlace::above ? animations::upDownReach : 0;
    return Rect{area.left, area.top - bob, area.right, area.bottom + bob};
}

std::pair<Point, gUI::Tail> Hotspot::bubbleTip(BubblePlace place) const
{
    switch (place) {
    case BubblePlace::above: return {options.bubbleAt, options.bubbleTail};
    case BubblePlace::right: return {options.bubbleAt + besideHead, gUI::Tail::left};
    case BubblePlace::left: return {options.bubbleAt + Point{-besideHead.x, besideHead.y}, gUI::Tail::right};
    case BubblePlace::lowRight: return {options.bubbleAt + besideChest, gUI::Tail::left};
    case BubblePlace::lowLeft: return {options.bubbleAt + Point{-besideChest.x, besideChest.y}, gUI::Tail::right};
    case BubblePlace::plateRight: {
        const Rect at = plate->boundsInParent();
        return {{at.right + besidePlate, at.center().y}, gUI::Tail::left};
    }
    case BubblePlace::plateLeft: {
        const Rect at = plate->boundsInParent();
        return {{at.left - besidePlate, at.center().y}, gUI::Tail::right};
    }
    case BubblePlace::below: {
        const Rect at = plate->boundsInParent();
        return {{at.center().x, at.bottom + besidePlate}, gUI::Tail::top};
    }
    }
    return {options.bubbleAt, options.bubbleTail};
}

void Hotspot::placeBubble(std::optional<BubblePlace> place)
{
    if (!place) {
        if (bubble)
            bubble->setVisible(false);
        return;
    }
    if (bubble && *place == bubblePlace) {
        // Beside the plate it follows the plate, which slides as the panorama scrolls.
        if (bubblePlace == BubblePlace::plateRight || bubblePlace == BubblePlace::plateLeft ||
            bubblePlace == BubblePlace::below)
            bubble->setPosition(bubbleTip(bubblePlace).first);
        bubble->setVisible(true);
        return;
    }
    bubble.remove();
    bubblePlace = *place;
    if (bubbleText.empty())
        return;
    const auto [tip, tail] = bubbleTip(bubblePlace);
    bubble = gUI::createBubble({.parent = ownSigns,
                                .text = bubbleText,
                                .tail = tail,
                                .size = 18,
                                .width = options.bubbleWidth,
                                .x = tip.x,
                                .y = tip.y});
    // Beside a figure it stands in a narrower gap, and keeps still.
    if (bubblePlace == BubblePlace::above)
        animations::upDownAction(bubble);
}

void Hotspot::makeScenery()
{
    hasPlate = false;
    plate->setVisible(false);
    options.onRelease = nullptr;
}

void Hotspot::lock(std::string reason)
{
    plate->removeChildren();
    newImage(plate, gUI::mark::lock)->setName("lock");
    options.onRelease = [reason = std::move(reason)] { gUI::toast(reason); };
}

} // namespace hud
