// Where the tutorial's lines stand beside the control that they point to.
#pragma once

#include "engine/display/displayObject.hpp"
#include "engine/display/image.hpp"
#include "engine/geometry.hpp"
#include "gamelib/hud/panorama.hpp"

#include <vector>

namespace guide {

/// A plate or a bubble of one of the people on a hub, which steps aside for a tip rather than lie under it.
struct Sign {
    Rect area;
    /// How far down under its figure a plate may go, nearest first; none for a bubble, which speaks from another side
    /// of its speaker, or waits while the tip shows.
    std::vector<float> drops;
};

/// What a tip must make room for, all on the stage.
struct TipRoom {
    /// The lit control.
    Rect hole;
    /// What it may never lie over besides, such as the finger and what the step names as the subject of its lines.
    std::vector<Rect> keepClear;
    /// The screen's texts, which it should leave readable.
    std::vector<Rect> texts;
    /// The heads of the people standing on a hub or painted on a card or a portrait, which it should leave in view once
    /// it has spared the texts.
    std::vector<Rect> faces;
    /// The bodies of the figures drawn on the screen, as far as their pictures show them, which it should leave in view
    /// once it has spared the faces.
    std::vector<Rect> bodies;
    /// The screen's controls, which it should leave in view where it can, once it has spared the texts.
    std::vector<Rect> controls;
    /// The red dots that tell of something new, and the icons that tell what a figure beside them counts, which it
    /// leaves in view as it does the texts.
    std::vector<Rect> signals;
    /// The plates and bubbles of the people on the hub beneath, which make way for it where it stands near the hole
    /// and leaves them room: a plate that it would cover is read as a text where it has nowhere to go.
    std::vector<Sign> signs;
};

/// Between a tip and what it keeps clear, and between a tip and the stage's edge.
constexpr float tipGap = 12;
/// A tip no farther than this from the hole is read as telling of what the hole lights; one farther off is taken only
/// where nothing nearer leaves the texts, the faces and the controls as clear, whatever form that asks for. It is about
/// the height of a card's heading and its first rows, and it parts the two kinds that the tutorial shows, as a lady and
/// as a lord alike: the tips that stand by their controls, from 19 to 151 units away, and those that must stand off
/// the cards that they would cover, from 217 units on.
constexpr float nearEnough = 160;

/// A tip over more than this share of its own area, or of a figure's, of the figure's painted body hides the figure.
constexpr float hiddenBodyShare = 0.05f;

/// The bodies of the figures that a picture shows, on the stage: below each face painted into it, or a player's head,
/// a band as wide as three faces down to the picture's foot, where its pixels are the figure's and not the backdrop
/// painted behind it. None for an icon, as a servant's head in a list, nor for a backdrop whose painted crowd the
/// screens' tips stand over.
std::vector<Rect> bodiesShownBy(const Image& image);

/// How far apart two rectangles stand, nothing where they meet.
float gapBetween(Rect one, Rect other);

struct TipPlace {
    /// Of the forms offered.
    std::size_t form = 0;
    Rect area;
};

/// Where a tip reads best, in one of the sizes that its lines may be set in, the usual one first: wholly on the stage,
/// clear of the hole and of all else it must keep clear, over as few of the screen's texts, red dots and
/// amounts' icons as can be, then
/// of the faces, then of the figures' bodies, then hiding as few of its controls, near enough to the hole to be read as
/// its tip; then in the earliest form that does as well, as near the hole as can be, below it rather than above. A tip
/// that is narrower than the stage may also stand towards either side.
TipPlace placeTip(const std::vector<Size>& forms, const TipRoom& room);

/// What the screens show of their texts and of the words painted into their pictures, on the stage and where lists and
/// panes let them be seen, less those inside `besides`. Those under the mask of a popup are not read while it is open.
std::vector<Rect> textsOnScreen(const DisplayObject* besides = nullptr);
std::vector<Rect> textsOnScreen(const std::vector<const DisplayObject*>& besides);
/// Where the screens' controls lie, as `textsOnScreen` reads their texts: whatever takes a touch and is no larger than
/// a button or an icon.
std::vector<Rect> controlsOnScreen(const DisplayObject* besides = nullptr);
/// The heads of the people who stand on the hubs in view, as the hubs' plates keep clear of them, and of those painted
/// into the pictures in view.
std::vector<Rect> facesOnScreen();
/// The faces on the screens, as `facesOnScreen` finds them, and the bubbles of those who speak there: what a toast or
/// a gain that rises over the screen leaves in view.
std::vector<Rect> peopleOnScreen();
/// The faces that a picture shows, in its own coordinates: those painted into it, and a player's head.
std::vector<Rect> facesShownBy(const Image& image);
/// The figures' bodies in view, as `bodiesShownBy` finds them, as far as lists and panes let them be seen.
std::vector<Rect> bodiesOnScreen();
/// The red dots on what the screens show, and the icons of their amounts, as `textsOnScreen` reads their texts.
std::vector<Rect> signalsOnScreen();
/// The hub that the screens show, where no popup lies over it.
Handle<hud::Panorama> hubInView();
/// The plates and bubbles of the people on that hub, as they stand.
std::vector<Sign> signsOn(hud::Panorama& hub);

} // namespace guide
