/*
 * Puts a figure or a building on a panorama and answers for where its head, body, name plate and
 * bubble lie on the stage. The picture, its silhouette and the tap area belong to the hotspot,
 * while the plate and the bubble hang in a separate group above all hotspots, which must be moved
 * and hidden along with it. The class does not settle clashes between neighbours: it offers places
 * through `bubbleOnStage` and `plateMoves`, and the caller applies a choice with `placeBubble` and
 * `movePlate`. `setBubble` must come before the bubble's places are asked for, since it measures
 * the text in each form.
 */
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
/// Of the tap area: where the tip of a bubble at the side stands, from the middle and from the top, beside the head,
/// the chest and the knees.
constexpr float besideShare = 0.16f;
constexpr float headHeightShare = 0.29f, chestHeightShare = 0.6f, kneeHeightShare = 0.86f;
constexpr float bubbleTextSize = 18;
/// Where the words of a bubble beside the figure wrap, in the narrower gap between neighbours, and of the narrow form
/// at the feet.
constexpr float besideWidth = 116;
/// A hanging bubble wraps narrower still, so that two neighbours' can hang side by side.
constexpr float hangingWidth = 116;
constexpr float besideTextSize = 16;
/// Above the bottom of the tap area, the tip of a bubble at the feet: it may stand over the speaker's own shins.
constexpr float feetInset = 40, underFeetInset = 6;
/// Of the tap area: the head stands at its top, in the middle, and the body below it.
constexpr Size headShare{0.3f, 0.25f};
/// About the head: a plate or a bubble nearer than this seems to lie on the face.
constexpr float faceRoom = 16;
// Of the tap area's width: a figure 200 wide has a body 68 wide, 34 to either side of its middle.
constexpr float bodyShare = 0.34f;
/// A plate that must move clear of something goes down in steps, as far as this below its place.
constexpr float plateStep = 12, plateReach = 144;
/// Under either side of the figure, so far from the middle.
constexpr float plateSideShare = 0.5f;

Handle<Group> createNamePlate(Handle<Group> parent, const std::string& text, Point at)
{
    const auto plate = newGroup(parent, at.x, at.y);
    const auto face = ui::newSprite9Image({.parent = plate, .path = "assets/image/hud/namePlate.png"});
    const auto label =
        ui::newText({.parent = plate, .text = text, .size = 21, .color = gColor::color3, .isBold = true});
    // Sized last, because the width follows from the label: words 100 wide make a plate of 156.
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
    // The shown size of the picture, which is the tap area where the options give none. A building
    // painted into the panorama needs it too, though its picture is hidden.
    const Rect extent = picture->boundsInParent();
    picture->setVisible(options.isPictureShown);
    silhouette = newImage(this, options.path);
    silhouette->setScale(options.scale);
    silhouette->setTint(gColor::black);
    silhouette->setVisible(false);
    area = newTouchArea(this, options.tapArea.value_or(extent));
    fixBounds(area->boundsInParent());
    makeTappable(this);

    // It stands at the hotspot's own position, so that offsets such as `plateAt`, and points
    // worked out from the tap area, hold in both groups without conversion.
    ownSigns = newGroup(signs, options.x, options.y);
    ownSigns->setName(options.name + "Signs");
    plate = createNamePlate(ownSigns, options.text, options.plateAt);
    plate->setName("plate");
    if (options.isPlateBobbing)
        animations::upDownAction(plate);
    // The signs are not children of the hotspot, so they need handlers of their own to answer a
    // tap as the figure does.
    makeTappable(ownSigns);
}

void Hotspot::makeTappable(Handle<DisplayObject> part)
{
    // The old tween runs forever, so it is cancelled before each change, and the opacity is set
    // back to where the pulse starts. `onRelease` is looked up at the press and not at
    // construction, so `lock` and `makeScenery` take effect on handlers already attached.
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
    // Keeps the height shown now, whatever the new frame's: a picture standing 300 high that gets
    // a frame of 600 is scaled by 0.5. The lower limit of 1 avoids dividing by zero for an empty
    // frame. The tap area stays as it was.
    const float scale = picture->boundsInParent().height() / std::max(frame.size.height, 1.f);
    for (const auto& image : {picture, silhouette}) {
        image->setFrame(frame);
        image->setScale(scale);
    }
}

void Hotspot::standAt(float y)
{
    setY(y);
    ownSigns->setY(y);
}

void Hotspot::setShown(bool isShown)
{
    setVisible(isShown);
    ownSigns->setVisible(isShown);
}

void Hotspot::setBubble(const std::string& text)
{
    // The old bubble goes first, so that `placeBubble` at the end builds a new one instead of
    // showing the old again. The new one appears at the last place used, even if the bubble was
    // hidden before. With an empty text the sizes keep their old values, which `bubbleOnStage`
    // does not read then.
    bubbleText = text;
    bubble.remove();
    // How large it is in each form, measured once for the places to be weighed.
    for (const Form form : {Form::wide, Form::narrow, Form::hanging})
        if (!text.empty()) {
            const auto measured = gUI::createBubble({.parent = ownSigns,
                                                     .text = text,
                                                     .size = form == Form::wide ? bubbleTextSize : besideTextSize,
                                                     .width = bubbleWidth(form)});
            bubbleSizes[static_cast<std::size_t>(form)] = measured->bodySize();
            measured.remove();
        }
    placeBubble(bubblePlace);
}

// The options' width is an upper limit in each form: the default 220 becomes 116 beside the
// figure, while a width of 100 stays 100.
float Hotspot::bubbleWidth(Form form) const
{
    switch (form) {
    case Form::narrow: return std::min(options.bubbleWidth, besideWidth);
    case Form::hanging: return std::min(options.bubbleWidth, hangingWidth);
    case Form::wide: break;
    }
    return options.bubbleWidth;
}

// Measuring and building both go by this, so a place must keep one form, or the bubble drawn would
// differ from the one weighed. The sides and the two narrow places at the feet fall to the
// default.
Hotspot::Form Hotspot::formOf(BubblePlace place)
{
    switch (place) {
    case BubblePlace::above:
    case BubblePlace::atFeet:
    case BubblePlace::belowFeet: return Form::wide;
    case BubblePlace::hangBelowRight:
    case BubblePlace::hangBelowLeft: return Form::hanging;
    default: break;
    }
    return Form::narrow;
}

// For a tap area 200 wide and 400 high, the head is 60 by 100, centred at the top.
std::optional<Rect> Hotspot::headOnStage() const
{
    if (!isShown())
        return {};
    const Rect figure = areaOnStage();
    const Size head{figure.width() * headShare.width, figure.height() * headShare.height};
    return Rect::at({figure.center().x - head.width / 2, figure.top}, head);
}

// The negative inset widens the head by 16 on each side, so a head of 60 by 100 gives a face of 92
// by 132.
std::optional<Rect> Hotspot::faceOnStage() const
{
    const auto head = headOnStage();
    return head ? std::optional(head->inset(-faceRoom)) : std::nullopt;
}

std::optional<Rect> Hotspot::bodyOnStage() const
{
    if (!isShown())
        return {};
    const Rect figure = areaOnStage();
    const float half = figure.width() * bodyShare / 2;
    return Rect{figure.center().x - half, figure.top, figure.center().x + half, figure.bottom};
}

// The head can be read without a check, since it is missing only under the same condition as the
// body. In a tap area 400 high the robe takes the lower 300.
std::optional<Rect> Hotspot::robeOnStage() const
{
    const auto body = bodyOnStage();
    if (!body)
        return {};
    return Rect{body->left, headOnStage()->bottom, body->right, body->bottom};
}

std::optional<BubbleShape> Hotspot::shownBubble() const
{
    if (!bubble || !bubble->isShown())
        return {};
    return BubbleShape{bubble->bodyOnStage(), bubble->tailOnStage()};
}

std::optional<Point> Hotspot::bubbleTipOnStage() const
{
    if (!bubble || !bubble->isShown())
        return {};
    // The bubble's origin is the tip of its tail, so the origin carried to the stage is the
    // answer.
    return bubble->stageMatrix().apply(Point{});
}

// Asks whether the figure is shown, not the plate, so that a plate giving way still reports the
// place it would take back. `shownPlate` asks the plate itself.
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
    // Without `hasPlate`, showing the plates again would bring back the one that `makeScenery`
    // took away.
    plate->setVisible(hasPlate && !isGivingWay);
}

void Hotspot::keepPlateWithin(std::optional<Rect> bounds)
{
    // Back to its own place first, so that the shift is measured from there and repeated calls do
    // not add up. This also undoes any `movePlate`.
    plate->setPosition(options.plateAt.x, options.plateAt.y);
    if (!bounds)
        return;
    const Rect onStage = plate->contentBounds();
    // At most one term counts for a plate that fits: one from 100 to 260 in bounds from 120 to 700
    // shifts by 20. A plate too wide for the bounds may stick out on both sides, and then the two
    // terms offset each other.
    const float shift = std::max(bounds->left - onStage.left, 0.f) + std::min(bounds->right - onStage.right, 0.f);
    const Rect figure = areaOnStage();
    // The plate's middle may not leave the tap area, even if part of the plate then stays outside
    // the bounds, as it would no longer seem to be this figure's.
    const float middle = std::clamp(onStage.center().x + shift, figure.left, figure.right);
    plate->setX(options.plateAt.x + middle - onStage.center().x);
}

// The moves count from where the plate stands at the call, so a list is out of date once
// `movePlate` has been used.
std::vector<Point> Hotspot::plateMoves(const Rect& bounds) const
{
    const Rect onStage = plate->contentBounds();
    const Rect figure = areaOnStage();
    const float half = onStage.width() / 2;
    std::vector<float> sideways{0};
    for (const float side : {plateSideShare, -plateSideShare}) {
        // Either edge of the figure, pulled in until the plate fits: with a figure from 200 to
        // 400, a plate 120 wide and bounds from 0 to 450, the right side gives 390 and the left
        // 200. The inner maximum keeps the limits in order when the plate is wider than the
        // bounds, as `std::clamp` requires. A side pushed out from under the figure is dropped.
        const float middle = std::clamp(figure.center().x + side * figure.width(), bounds.left + half,
                                        std::max(bounds.left + half, bounds.right - half));
        if (middle >= figure.left && middle <= figure.right)
            sideways.push_back(middle - onStage.center().x);
    }
    std::vector<Point> moves;
    // Row by row from the present height to 144 below it, in each row straight down first, then
    // right, then left. The move by nothing is left out, so there are at most 13 * 3 - 1 = 38.
    for (float down = 0; down <= plateReach; down += plateStep)
        for (const float across : sideways)
            if (down > 0 || across != 0)
                moves.push_back({across, down});
    return moves;
}

void Hotspot::movePlate(Point by)
{
    plate->setPosition(plate->x() + by.x, plate->y() + by.y);
}

// Worked out from the sizes that `setBubble` measured, without building a bubble, so that many
// places can be weighed cheaply, even while the bubble is hidden. For a person, a place where the
// body of the bubble meets his robe is refused; the tail is not tested, as it has to reach him.
std::optional<BubbleShape> Hotspot::bubbleOnStage(BubblePlace place) const
{
    if (bubbleText.empty() || !ownSigns->isShown())
        return {};
    // Beside the figure the words wrap narrower. The tip of the tail is at the bubble's origin.
    const Size size = bubbleSizes[static_cast<std::size_t>(formOf(place))];
    const auto [tip, tail] = bubbleTip(place);
    const Point tipOnStage = ownSigns->stageMatrix().apply(tip);
    // Over the whole of its bobbing.
    const float bob = place == BubblePlace::above ? animations::upDownReach : 0;
    const auto bobbing = [bob](const Rect& area) {
        return Rect{area.left, area.top - bob, area.right, area.bottom + bob};
    };
    const BubbleShape shape{bobbing(gUI::bubbleArea(tipOnStage, tail, size)),
                            bobbing(gUI::bubbleTailArea(tipOnStage, tail))};
    // A person's words never cover his own robe, wherever else they would find room.
    if (const auto robe = robeOnStage(); options.isPerson && robe && shape.body.overlaps(*robe))
        return {};
    return shape;
}

// In the hotspot's coordinates, which the group of the signs shares. The tail is named for the
// edge of the bubble that it leaves, so a bubble to the right of the figure has its tail at the
// left.
std::pair<Point, gUI::Tail> Hotspot::bubbleTip(BubblePlace place) const
{
    const Rect figure = area->boundsInParent();
    // `side` is 1 for the right and -1 for the left. In a tap area of 200 by 400, the tip beside
    // the head on the right is 32 from the middle and 116 below the top.
    const auto beside = [&](float side, float heightShare) {
        return Point{figure.center().x + side * besideShare * figure.width(),
                     figure.top + heightShare * figure.height()};
    };
    switch (place) {
    case BubblePlace::above: return {options.bubbleAt, options.bubbleTail};
    case BubblePlace::right: return {beside(1, headHeightShare), gUI::Tail::left};
    case BubblePlace::left: return {beside(-1, headHeightShare), gUI::Tail::right};
    case BubblePlace::lowRight: return {beside(1, chestHeightShare), gUI::Tail::left};
    case BubblePlace::lowLeft: return {beside(-1, chestHeightShare), gUI::Tail::right};
    case BubblePlace::kneeRight: return {beside(1, kneeHeightShare), gUI::Tail::left};
    case BubblePlace::kneeLeft: return {beside(-1, kneeHeightShare), gUI::Tail::right};
    case BubblePlace::atFeet:
    // The wide and the narrow form share one tip and differ only in how the words wrap, which
    // `formOf` decides.
    case BubblePlace::narrowAtFeet: return {{figure.center().x, figure.bottom - feetInset}, gUI::Tail::top};
    case BubblePlace::belowFeet:
    case BubblePlace::narrowBelowFeet: return {{figure.center().x, figure.bottom - underFeetInset}, gUI::Tail::top};
    // Both hang from the same point; the corner that holds the tail decides to which side the body
    // spreads.
    case BubblePlace::hangBelowRight: return {{figure.center().x, figure.bottom - underFeetInset}, gUI::Tail::topLeft};
    case BubblePlace::hangBelowLeft: return {{figure.center().x, figure.bottom - underFeetInset}, gUI::Tail::topRight};
    }
    // Each of the listed places has returned above.
    return {options.bubbleAt, options.bubbleTail};
}

void Hotspot::placeBubble(std::optional<BubblePlace> place)
{
    if (!place) {
        // Only hidden: the bubble and its place are kept, so asking for the same place later shows
        // it again without building it anew.
        if (bubble)
            bubble->setVisible(false);
        return;
    }
    if (bubble && *place == bubblePlace) {
        bubble->setVisible(true);
        return;
    }
    bubble.remove();
    // Remembered even when there is nothing to say, so that the next `setBubble` puts its words
    // there.
    bubblePlace = *place;
    if (bubbleText.empty())
        return;
    const auto [tip, tail] = bubbleTip(bubblePlace);
    bubble = gUI::createBubble({.parent = ownSigns,
                                .text = bubbleText,
                                .tail = tail,
                                .size = formOf(bubblePlace) == Form::wide ? bubbleTextSize : besideTextSize,
                                .width = bubbleWidth(formOf(bubblePlace)),
                                .x = tip.x,
                                .y = tip.y});
    // Beside a figure it stands in a narrower gap, and keeps still.
    if (bubblePlace == BubblePlace::above)
        animations::upDownAction(bubble);
}

// Clears the callback but leaves the touch handlers attached: they find it empty, and then neither
// pulse nor play a sound. A bubble, if there is one, stays.
void Hotspot::makeScenery()
{
    hasPlate = false;
    plate->setVisible(false);
    options.onRelease = nullptr;
}

// Only what the plate holds is replaced, so the lock keeps the plate's place and bobbing, and
// `plateOnStage` then measures the lock. The new callback takes the place of the feature's own, so
// a tap no longer opens it, though the silhouette still pulses.
void Hotspot::lock(std::string reason)
{
    plate->removeChildren();
    newImage(plate, gUI::mark::lock)->setName("lock");
    options.onRelease = [reason = std::move(reason)] { gUI::toast(reason); };
}

} // namespace hud
