// The wide picture of a hub: it fills the stage, scrolls sideways in layers of different speeds, and reopens where it
// was left.
//
//     const auto city = add<hud::Panorama>(hud::PanoramaOptions{.name = "city", .width = 3533, .startX = -1250});
//     newImage(city->addLayer(0.6f), farPath)->setAnchor(anchor::topLeft);
//     newImage(city->addLayer(), nearPath)->setAnchor(anchor::topLeft);
//     city->addHotspot({.name = "prison", ...});
#pragma once

#include "engine/lists/scrollView.hpp"
#include "gamelib/hud/hotspot.hpp"
#include "util/signal.hpp"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hud {

struct PanoramaOptions {
    /// Its position is remembered under this name until the next login.
    std::string name;
    float width = 0;
    /// Offsets are those of the picture's left edge from the stage's: 0 or less. This one is for the first visit.
    float startX = 0;
    /// The arrow at the left shows below the first offset, that at the right above the second: by default, until 20
    /// short of the end.
    float leftArrowBelow = -20;
    std::optional<float> rightArrowAbove;
    float arrowY = stageCenter.y;
};

class Panorama : public Group {
public:
    explicit Panorama(PanoramaOptions options);

    /// A layer above all so far, with its origin at the picture's top left corner. One with a `speed` below 1 seems
    /// further away, and needs to be only 750 + speed × (width - 750) wide.
    Handle<Group> addLayer(float speed = 1);
    /// The hotspots lie above the layers that were added before the first of them. Plates and bubbles top everything.
    Handle<Hotspot> addHotspot(HotspotOptions hotspot);

    float offset() const { return view->contentPosition().x; }
    /// Clamped.
    void setOffset(float x) { view->setContentPosition({x, 0}); }
    /// Brings that hotspot as near to the middle as the ends allow.
    void scrollTo(std::string_view hotspot, Millis time = 0);
    /// Goes to that offset, and ignores the finger from then on.
    void lockAt(float x);
    /// From now on, at every offset, a plate shows only while it lies clear of `areas` on the stage, and a bubble only
    /// while it lies whole on the stage, clear of them, of every plate shown and of the bubbles of the hotspots added
    /// before it.
    void keepSignsClearOf(std::vector<Rect> areas);
    /// Again, after bubbles have come or gone.
    void arrangeSigns();
    /// What stands over the picture, as given to `keepSignsClearOf`.
    const std::vector<Rect>& coveredAreas() const;
    /// While they are shown, the plates and bubbles give way to a prompt's or a lesson's frame and lines as well; the
    /// plate of `lit`, which the frame lights, gives way to the lines only, and its bubble stands wholly within the
    /// frame or out of it. Either may be none.
    void keepSignsClearOfWhileShown(Handle<DisplayObject> frame, Handle<DisplayObject> lines, Handle<Hotspot> lit);
    /// Before a prompt lights that hotspot: from now until its frame goes, the hotspot's bubble sends its plate
    /// nowhere, so that the light falls where the plate stands of itself and the plate stays in it.
    void readyToLight(Handle<Hotspot> lit);
    /// Moves both arrows to that height, as when what stands over the picture has grown to where they were.
    void setArrowY(float y);
    /// Where the plates and bubbles are, which give way to what covers them.
    Handle<const Group> signsLayer() const { return signs; }

    /// After every change of the offset.
    Signal<float> scrolled;
    Handle<Group> leftArrow;
    Handle<Group> rightArrow;

private:
    struct Layer {
        Handle<Group> group;
        float speed = 1;
    };

    Handle<Group> addArrow(std::string name, float x, float direction);
    /// Into the margins, those cut by the sides; gives those that stay cut, which give way.
    static std::vector<const Hotspot*> slidePlatesIn(std::vector<Hotspot*> spots);
    /// For each speaker shown, over how many units of scroll some place of his bubble lies whole on the stage, clear
    /// of what stands over the picture there and of other people: measured again only when the speakers or what
    /// stands over the picture change.
    void measureRoom(const std::vector<Hotspot*>& spots);
    /// Whether that area crosses the edge of the frame of a prompt or a lesson.
    bool isAcrossTheFrame(const Rect& area) const;
    void follow();

    PanoramaOptions options;
    Handle<ScrollView> view;
    Handle<Group> scenery;
    Handle<Group> hotspots;
    Handle<Group> signs;
    std::vector<Layer> layers;
    std::optional<std::vector<Rect>> signsKeepClearOf;
    Handle<DisplayObject> passingFrame;
    Handle<DisplayObject> passingLines;
    /// The lines whose moves are followed, and whether the signs are watched for the covers to go.
    Handle<DisplayObject> watchedLines;
    bool isWatchingCovers = false;
    Handle<Hotspot> litByCovers;
    /// Between `readyToLight` and the frame that it readies for.
    bool isLightingSoon = false;
    /// Where the lit plate stood when the light was put about it, and the picture's offset then: it stays there, as
    /// the picture moves, whatever becomes of its bubble.
    std::optional<std::pair<Rect, float>> litPlate;
    /// What the speakers' room was measured for, and the room.
    struct RoomKey {
        std::vector<Rect> covers;
        float arrowY = 0;
        std::vector<std::pair<const Hotspot*, std::string>> speakers;

        bool operator==(const RoomKey&) const = default;
    };
    RoomKey roomKey;
    std::map<const Hotspot*, float> room;
};

} // namespace hud
