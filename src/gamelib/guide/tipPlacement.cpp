#include "gamelib/guide/tipPlacement.hpp"

#include "engine/display/image.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"
#include "gamelib/figures/figureSheets.hpp"
#include "gamelib/hud/hotspot.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "ui/layers.hpp"
#include "ui/maskLayer.hpp"
#include "ui/sprite9Image.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace guide {
namespace {

/// A place above the hole must be this much nearer than one below it to be chosen.
constexpr float preferBelow = 1;

/// A tip over this share of a control hides it.
constexpr float hiddenControl = 0.25f;
/// A control is no larger than this share of the stage.
constexpr float largestControl = 0.1f;

struct Score {
    /// The texts, the plates with nowhere to go and the red dots that it lies over.
    float covered = 0;
    float faces = 0;
    /// The faces that it leaves in view but comes too near.
    float crowdedFaces = 0;
    /// The figures whose bodies it hides, and then how much of them, in shares of each.
    float bodies = 0;
    float bodyShare = 0;
    float hidden = 0;
    /// Whether it stands too far from the hole to be read as pointing at it.
    bool isFar = false;
    /// The people's plates and bubbles that have to make way for it.
    float moved = 0;
    /// How far it stands from the hole, where it must stand far off: then as near as it can, in whatever form.
    float farOff = 0;
    std::size_t form = 0;
    float distance = 0;

    auto operator<=>(const Score&) const = default;
};

/// A picture that shows a face and stands no taller than this is an icon, as a servant's head in a list.
constexpr float smallestFigure = 200;
/// A picture that shows faces over more than this share of the stage is a backdrop, whose painted crowd tips may hide.
constexpr float largestFigureShare = 0.5f;

/// A tip nearer than this to a text or a face crowds it as if it lay over it.
constexpr float crowdingGap = 6;
/// A tip nearer than this to a face, though clear of it, seems to lie under its chin, as a plate or a bubble on a hub
/// keeps this far from its speaker's head.
constexpr float faceRoom = 16;

/// A text that is partly covered reads no better than one wholly covered, and a short one no better than a long one.
float coveredText(Rect tip, const std::vector<Rect>& texts, float gap = crowdingGap)
{
    const Rect crowding = tip.inset(-gap);
    return static_cast<float>(std::ranges::count_if(texts, [&](Rect text) { return crowding.overlaps(text); }));
}

/// How many of the bodies a tip lies over, and how much of them all. A body's box holds what is painted about the
/// figure too, so a tip that reaches into it may hide a part of the body however little of the box it covers.
std::pair<float, float> hiddenBodies(Rect tip, const std::vector<Rect>& bodies)
{
    const auto area = [](Rect rect) { return rect.width() * rect.height(); };
    float hidden = 0, share = 0;
    for (const Rect& body : bodies)
        if (const Rect met = tip.intersected(body); !met.isEmpty()) {
            ++hidden;
            share += area(met) / area(body);
        }
    return {hidden, share};
}

float hiddenControls(Rect tip, const std::vector<Rect>& controls)
{
    return static_cast<float>(std::ranges::count_if(controls, [&](Rect control) {
        const Rect met = tip.intersected(control);
        return !met.isEmpty() && met.width() * met.height() >= hiddenControl * control.width() * control.height();
    }));
}

/// Of the signs that a tip meets, how many make way for it, and how many have nowhere to go, which it covers.
std::pair<float, float> signsInTheWay(Rect tip, const TipRoom& room)
{
    const Rect crowding = tip.inset(-crowdingGap);
    const auto isInWay = [&](Rect lowered) {
        return lowered.overlaps(room.hole.inset(-tipGap)) || lowered.united(stageRect) != stageRect ||
               std::ranges::any_of(room.keepClear, [&](Rect clear) { return lowered.overlaps(clear); }) ||
               std::ranges::any_of(room.texts, [&](Rect text) { return lowered.overlaps(text); });
    };
    float moved = 0, covered = 0;
    // A plate is drawn about its name with a margin of its own, and may touch the tip.
    for (const Sign& sign : room.signs) {
        if (!tip.overlaps(sign.area))
            continue;
        if (sign.drops.empty()) {
            ++moved;
            continue;
        }
        // It goes down as far as it must to clear the tip, and it is not crowded there.
        const auto clears = [&](float drop) { return !sign.area.moved({0, drop}).overlaps(tip); };
        const auto drop = std::ranges::find_if(sign.drops, clears);
        const bool isAside = drop != sign.drops.end() && !sign.area.moved({0, *drop}).overlaps(crowding) &&
                             !isInWay(sign.area.moved({0, *drop}));
        ++(isAside ? moved : covered);
    }
    return {moved, covered};
}

bool isFree(Rect tip, const TipRoom& room, Rect allowed)
{
    if (tip.united(allowed) != allowed || tip.overlaps(room.hole.inset(-tipGap)))
        return false;
    for (const Rect& clear : room.keepClear)
        if (tip.overlaps(clear.inset(-tipGap)))
            return false;
    return true;
}

/// The edges at which a tip may stand: its usual places and those that just clear something.
std::vector<float> starts(float length, float usual, float stageEnd, const TipRoom& room, bool byTexts,
                          float Rect::* near, float Rect::* far)
{
    std::vector<float> found{usual, std::min(tipGap, (stageEnd - length) / 2), stageEnd - tipGap - length};
    const auto clearOf = [&](Rect rect) {
        found.push_back(rect.*far + tipGap);
        found.push_back(rect.*near - tipGap - length);
    };
    clearOf(room.hole);
    for (const Rect& rect : room.keepClear)
        clearOf(rect);
    if (byTexts) {
        for (const Rect& rect : room.texts)
            clearOf(rect);
        for (const Rect& rect : room.faces)
            clearOf(rect.inset(tipGap - faceRoom));
        for (const Rect& rect : room.bodies)
            clearOf(rect);
        for (const Rect& rect : room.controls)
            clearOf(rect);
        for (const Rect& rect : room.signals)
            clearOf(rect);
        // Just above where a sign goes down to, so that it clears the tip.
        for (const Sign& sign : room.signs) {
            clearOf(sign.area);
            for (const float drop : sign.drops)
                found.push_back(sign.area.top + drop - crowdingGap - length);
        }
    }
    return found;
}

} // namespace

std::vector<Rect> facesShownBy(const Image& image)
{
    std::vector<Rect> faces = image.paintedFaces();
    if (const auto head = gUI::headShownBy(image))
        faces.push_back(*head);
    return faces;
}

std::vector<Rect> bodiesShownBy(const Image& image)
{
    const Rect whole = image.contentBounds();
    if (whole.height() <= smallestFigure ||
        whole.width() * whole.height() >= largestFigureShare * stageRect.width() * stageRect.height())
        return {};
    std::vector<Rect> bodies;
    for (const Rect& local : facesShownBy(image)) {
        const Rect face = image.stageMatrix().apply(local);
        if (const Rect body =
                Rect{face.left - face.width(), face.bottom, face.right + face.width(), whole.bottom}.intersected(whole);
            !body.isEmpty())
            bodies.push_back(body);
    }
    return bodies;
}

float gapBetween(Rect one, Rect other)
{
    const float across = std::max({0.f, one.left - other.right, other.left - one.right});
    const float down = std::max({0.f, one.top - other.bottom, other.top - one.bottom});
    return std::hypot(across, down);
}

TipPlace placeTip(const std::vector<Size>& forms, const TipRoom& room)
{
    std::optional<TipPlace> best;
    Score bestScore{std::numeric_limits<float>::max()};
    for (std::size_t form = 0; form < forms.size(); ++form) {
        const Size tip = forms[form];
        const float side = std::clamp((stageSize.width - tip.width) / 2, 0.f, tipGap);
        const Rect allowed{side, tipGap, stageSize.width - side, stageSize.height - tipGap};
        const float centred = stageCenter.x - tip.width / 2;
        const float below = room.hole.bottom + tipGap;
        const float above = room.hole.top - tipGap - tip.height;
        const auto distance = [&](Rect place) {
            const float vertical = std::min(std::abs(place.top - below), std::abs(place.top - above) + preferBelow);
            return vertical + std::abs(place.left - centred);
        };
        const auto lefts = starts(tip.width, centred, stageSize.width, room, false, &Rect::left, &Rect::right);
        const auto tops = starts(tip.height, below, stageSize.height, room, true, &Rect::top, &Rect::bottom);
        for (const float top : tops)
            for (const float left : lefts) {
                const Rect place = Rect::at({left, top}, tip);
                if (!isFree(place, room, allowed))
                    continue;
                const auto [moved, stayed] = signsInTheWay(place, room);
                const auto [bodies, bodyShare] = hiddenBodies(place, room.bodies);
                const bool isFar = gapBetween(place, room.hole) > nearEnough;
                // A red dot tells the player that something waits for him, an amount's icon what its figure counts:
                // both are read as a text is.
                const Score score{coveredText(place, room.texts) + stayed + coveredText(place, room.signals),
                                  coveredText(place, room.faces),
                                  coveredText(place, room.faces, faceRoom),
                                  bodies,
                                  bodies > 0 ? bodyShare : 0,
                                  hiddenControls(place, room.controls),
                                  isFar,
                                  moved,
                                  isFar ? distance(place) : 0,
                                  form,
                                  distance(place)};
                if (score < bestScore) {
                    best = TipPlace{form, place};
                    bestScore = score;
                }
            }
    }
    if (best || forms.empty())
        return best.value_or(TipPlace{});
    // Nowhere is free of the hole: then at least below it, on the stage.
    const Size tip = forms.front();
    const float top =
        std::clamp(room.hole.bottom + tipGap, tipGap, std::max(tipGap, stageSize.height - tipGap - tip.height));
    return {0, Rect::at({stageCenter.x - tip.width / 2, top}, tip)};
}

std::vector<Rect> controlsOnScreen(const DisplayObject* besides)
{
    std::vector<Rect> controls;
    forEachShown(*ui::layers().scenes, [&](DisplayObject& object) {
        if (dynamic_cast<const ui::MaskLayer*>(&object))
            controls.clear();
        if ((besides && isInside(object, *besides)) || !object.takesInput())
            return;
        const Rect shown = object.clippedToContainers(object.contentBounds()).intersected(stageRect);
        if (!shown.isEmpty() &&
            shown.width() * shown.height() <= largestControl * stageRect.width() * stageRect.height())
            controls.push_back(shown);
    });
    return controls;
}

std::vector<Rect> facesOnScreen()
{
    std::vector<Rect> faces;
    forEachShown(*ui::layers().scenes, [&](DisplayObject& object) {
        if (dynamic_cast<const ui::MaskLayer*>(&object))
            faces.clear();
        if (const auto* spot = dynamic_cast<const hud::Hotspot*>(&object); spot && spot->isPerson())
            if (const auto head = spot->headOnStage(); head && !head->intersected(stageRect).isEmpty())
                faces.push_back(head->intersected(stageRect));
        // The faces painted on cards and portraits, as the words painted into a picture are read.
        if (const auto* image = dynamic_cast<const Image*>(&object))
            for (const Rect& face : facesShownBy(*image))
                if (const Rect shown =
                        object.clippedToContainers(image->stageMatrix().apply(face)).intersected(stageRect);
                    !shown.isEmpty())
                    faces.push_back(shown);
    });
    return faces;
}

std::vector<Rect> peopleOnScreen()
{
    std::vector<Rect> people;
    forEachShown(*ui::layers().scenes, [&](DisplayObject& object) {
        if (dynamic_cast<const ui::MaskLayer*>(&object))
            people.clear();
        if (const auto* spot = dynamic_cast<const hud::Hotspot*>(&object))
            if (const auto bubble = spot->shownBubble())
                people.push_back(bubble->body);
    });
    std::ranges::copy(facesOnScreen(), std::back_inserter(people));
    return people;
}

std::vector<Rect> bodiesOnScreen()
{
    std::vector<Rect> bodies;
    forEachShown(*ui::layers().scenes, [&](DisplayObject& object) {
        if (dynamic_cast<const ui::MaskLayer*>(&object))
            bodies.clear();
        if (const auto* image = dynamic_cast<const Image*>(&object))
            for (const Rect& body : bodiesShownBy(*image))
                if (const Rect shown = object.clippedToContainers(body).intersected(stageRect); !shown.isEmpty())
                    bodies.push_back(shown);
    });
    return bodies;
}

std::vector<Rect> signalsOnScreen()
{
    std::vector<Rect> signals;
    forEachShown(*ui::layers().scenes, [&](DisplayObject& object) {
        if (dynamic_cast<const ui::MaskLayer*>(&object))
            signals.clear();
        const bool isAmountsIcon = dynamic_cast<const gUI::AmountPlate*>(object.parent().get()) &&
                                   dynamic_cast<const Image*>(&object) &&
                                   !dynamic_cast<const ui::Sprite9Image*>(&object);
        if (object.name() == gUI::redDotName || isAmountsIcon)
            if (const Rect shown = object.clippedToContainers(object.contentBounds()).intersected(stageRect);
                !shown.isEmpty())
                signals.push_back(shown);
    });
    return signals;
}

Handle<hud::Panorama> hubInView()
{
    Handle<hud::Panorama> hub;
    forEachShown(*ui::layers().scenes, [&](DisplayObject& object) {
        if (dynamic_cast<const ui::MaskLayer*>(&object))
            hub = {};
        if (auto* panorama = dynamic_cast<hud::Panorama*>(&object))
            hub = Handle<hud::Panorama>(panorama);
    });
    return hub;
}

std::vector<Sign> signsOn(hud::Panorama& hub)
{
    std::vector<Sign> signs;
    forEachShown(hub, [&](DisplayObject& object) {
        const auto* spot = dynamic_cast<const hud::Hotspot*>(&object);
        if (!spot || !spot->isPerson())
            return;
        if (const auto plate = spot->shownPlate()) {
            Sign sign{*plate};
            for (const Point move : spot->plateMoves(stageRect))
                if (move.x == 0)
                    sign.drops.push_back(move.y);
            signs.push_back(std::move(sign));
        }
        if (const auto bubble = spot->shownBubble())
            signs.push_back({bubble->bounds()});
    });
    return signs;
}

std::vector<Rect> textsOnScreen(const DisplayObject* besides)
{
    return textsOnScreen(besides ? std::vector{besides} : std::vector<const DisplayObject*>{});
}

std::vector<Rect> textsOnScreen(const std::vector<const DisplayObject*>& besides)
{
    std::vector<Rect> texts;
    forEachShown(*ui::layers().scenes, [&](DisplayObject& object) {
        if (dynamic_cast<const ui::MaskLayer*>(&object))
            texts.clear();
        if (std::ranges::any_of(besides, [&](const DisplayObject* left) { return left && isInside(object, *left); }))
            return;
        std::vector<Rect> inks;
        if (const auto* text = dynamic_cast<const Text*>(&object); text && !text->text().empty())
            inks.push_back(text->stageMatrix().apply(text->inkBounds()));
        else if (const auto* number = dynamic_cast<const gUI::NumImg*>(&object); number && !number->text().empty())
            inks.push_back(number->contentBounds());
        else if (const auto* image = dynamic_cast<const Image*>(&object))
            // The words painted into a picture, as an icon's caption, are read as a text is.
            for (const Rect& label : image->paintedLabels())
                inks.push_back(image->stageMatrix().apply(label));
        for (const Rect& ink : inks)
            if (const Rect shown = object.clippedToContainers(ink).intersected(stageRect); !shown.isEmpty())
                texts.push_back(shown);
    });
    return texts;
}

} // namespace guide
