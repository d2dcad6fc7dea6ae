// A figure or a building on a panorama, with its name plate and perhaps a bubble, a red dot or a lock.
#pragma once

#include "engine/display/image.hpp"
#include "gamelib/widgets/labels.hpp"

#include <array>
#include <vector>

namespace hud {

/// What a bubble takes on the stage: its body, and its tail, which may pass through a gap too narrow for the body.
struct BubbleShape {
    Rect body;
    Rect tail;

    bool overlaps(const Rect& area) const { return body.overlaps(area) || tail.overlaps(area); }
    Rect bounds() const { return body.united(tail); }
};

struct HotspotOptions {
    /// That of `gates::factsOf` for a feature with a gate.
    std::string name;
    /// On the name plate.
    std::string text;
    /// The picture, centred on the position. Its silhouette pulses under the finger.
    std::string path;
    float scale = 1;
    /// False for a building that is painted into the panorama: the picture then only gives the silhouette.
    bool isPictureShown = true;
    /// About the position; the picture's extent by default.
    std::optional<Rect> tapArea;
    /// From the position, to the plate's centre and to the tip of the bubble's tail.
    Point plateAt;
    Point bubbleAt;
    gUI::Tail bubbleTail = gUI::Tail::bottom;
    float bubbleWidth = 220;
    bool isPlateBobbing = false;
    /// A person rather than a building: no plate may hide the head.
    bool isPerson = false;
    std::string sound = "button";
    /// In the panorama.
    float x = 0, y = 0;
    /// A tap on the picture, the plate or the bubble. A drag scrolls instead.
    Callback<> onRelease;
};

class Hotspot : public Group {
public:
    /// Its plate and bubble go into `signs`, which lies above all hotspots.
    Hotspot(HotspotOptions options, Handle<Group> signs);

    /// Shows another picture in place of that of the options, as high as that one.
    void setPicture(const Frame& frame);
    /// Moves the figure to this height on the panorama, and its plate and bubble with it.
    void standAt(float y);
    /// With its plate and bubble.
    void setShown(bool isShown);
    /// An empty text takes the bubble away.
    void setBubble(const std::string& text);
    /// A lock replaces the plate, and a tap shows `reason` as a toast.
    void lock(std::string reason);
    /// For one that leads nowhere: it loses its plate and takes no taps.
    void makeScenery();
    /// The tap area.
    Rect areaOnStage() const { return area->contentBounds(); }
    /// The head at the top of the tap area, which a bubble at the side keeps clear of; none while not shown.
    std::optional<Rect> headOnStage() const;
    /// The middle of the tap area from head to foot: what a neighbour's plate or bubble over it would seem to belong
    /// to; none while not shown.
    std::optional<Rect> bodyOnStage() const;
    /// The body below the head, which not even its own bubble covers: the bubble speaks from beside the head, or from
    /// above it or below the feet, and only its tail may reach him; none while not shown.
    std::optional<Rect> robeOnStage() const;
    bool isPerson() const { return options.isPerson; }
    /// The face with the room about it that no one else's plate or bubble takes, lest it seem to lie on it; none while
    /// not shown.
    std::optional<Rect> faceOnStage() const;
    /// Where its plate lies on the stage, while it has one, whether or not it gives way just now.
    std::optional<Rect> plateOnStage() const;
    /// Where its plate lies on the stage while it is shown.
    std::optional<Rect> shownPlate() const;
    /// Hides the plate for now, or shows it again.
    void givePlateWay(bool isGivingWay);
    /// Slides the plate sideways into `bounds` on the stage, as far as it can go and still stand under the figure;
    /// none puts it back in its place.
    void keepPlateWithin(std::optional<Rect> bounds);
    /// Where else the plate may stand, from where it stands now, still under the figure: nearest first, lower and
    /// under either side of it, those sides kept within `bounds`.
    std::vector<Point> plateMoves(const Rect& bounds) const;
    /// Moves the plate by that much from where it stands now.
    void movePlate(Point by);

    /// A bubble stands above the speaker, as the options have it, or else beside the head, the chest or the knees, to
    /// the right or the left, or else stands at the shins or under the feet, over the plate, wide or in the narrow
    /// form of the side, or hangs from the feet to either side: wherever it is, its tail points at the speaker. A
    /// hanging bubble's tail is at one end of its top edge, so that it can reach up between what stands about the
    /// speaker's feet.
    enum class BubblePlace {
        above,
        right,
        left,
        lowRight,
        lowLeft,
        kneeRight,
        kneeLeft,
        atFeet,
        belowFeet,
        narrowAtFeet,
        narrowBelowFeet,
        hangBelowRight,
        hangBelowLeft
    };
    static constexpr std::array places{
        BubblePlace::above,        BubblePlace::right,           BubblePlace::left,
        BubblePlace::lowRight,     BubblePlace::lowLeft,         BubblePlace::kneeRight,
        BubblePlace::kneeLeft,     BubblePlace::atFeet,          BubblePlace::belowFeet,
        BubblePlace::narrowAtFeet, BubblePlace::narrowBelowFeet, BubblePlace::hangBelowRight,
        BubblePlace::hangBelowLeft};
    /// Where the bubble would lie on the stage in that place; none while there is no bubble.
    std::optional<BubbleShape> bubbleOnStage(BubblePlace place) const;
    /// Whether it has something to say, shown or not.
    bool hasNews() const { return !bubbleText.empty(); }
    const std::string& news() const { return bubbleText; }
    /// Where its bubble lies on the stage while it is shown.
    std::optional<BubbleShape> shownBubble() const;
    /// The tip of the shown bubble's tail, on the stage.
    std::optional<Point> bubbleTipOnStage() const;
    /// Moves the bubble there, or hides it for now with none.
    void placeBubble(std::optional<BubblePlace> place);

    Handle<Image> picture;

private:
    void makeTappable(Handle<DisplayObject> part);
    /// Where the tip of the bubble's tail stands in that place, and which way the tail points.
    std::pair<Point, gUI::Tail> bubbleTip(BubblePlace place) const;
    /// Above or under the speaker a bubble is wide; beside him narrow, and hanging narrower still.
    enum class Form { wide, narrow, hanging };
    float bubbleWidth(Form form) const;
    static Form formOf(BubblePlace place);

    HotspotOptions options;
    Handle<Image> silhouette;
    Handle<DisplayObject> area;
    Handle<Group> ownSigns;
    Handle<Group> plate;
    bool hasPlate = true;
    Handle<gUI::Bubble> bubble;
    std::string bubbleText;
    /// Of the body, in each form.
    std::array<Size, 3> bubbleSizes{};
    BubblePlace bubblePlace = BubblePlace::above;
};

} // namespace hud
