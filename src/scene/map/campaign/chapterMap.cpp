/*
 * Draws the markers of one chapter and stamps the current one when it has been taken. The
 * constructor walks the chapter's strongholds, seals those below the current number, makes the
 * current one tappable and keeps its handle; those further on get no marker. `sealCurrent` later
 * works on that kept handle, so it depends on which number the map was built with. It holds a
 * touch shield from its call until the stamp has been seen, and then hands control back to the
 * caller.
 */
#include "scene/map/campaign/chapterMap.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/widgets/plates.hpp"
#include "rules/campaignRules.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "scene/map/campaign/fightViewModel.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"
#include "ui/press.hpp"

namespace campaign {
namespace {

/// What the points of a layout count from.
constexpr Point mapCenter{375, 700};
constexpr Point sealAt{52, 14};
constexpr float restingAngle = 38;
constexpr float swingAngle = 50;
constexpr Millis swingTime = 200;
constexpr int swingsInBout = 2;
constexpr Millis boutPause = 300;
constexpr Millis sealDelay = 200;
constexpr Millis sealRest = 300;

/// The chapter pictures are drawn around the same points.
Point getGCenterPoint(int imageID, int strongholdID)
{
    // The layout is found by picture and then by stronghold, and fields 1 and 2 of its row are
    // offsets. An offset of (10, -20) gives the point (385, 680).
    const Value& point = clientData().document("mapLayouts").at(imageID).at(strongholdID);
    return mapCenter + Point{static_cast<float>(point.at(1).number()), static_cast<float>(point.at(2).number())};
}

// Adds two mirrored knives, one on each side of the marker. At rest the left one (`side` -1) is
// turned by 38 degrees and the right one by -38.
void addKnives(Handle<Group> marker, bool areSwinging)
{
    for (const float side : {-1.f, 1.f}) {
        const auto knife = newImage(marker, artPath("knife"), side * 22, 26);
        // Puts the pivot near the lower end of the picture, so that the knife swings about that
        // end and not about its middle.
        knife->setAnchor({0.5f, 0.88f});
        knife->setScale(-side, 1);
        knife->setRotation(-side * restingAngle);
        if (!areSwinging)
            continue;
        // Two swings of 200 ms and a pause of 300 ms make a bout of 700 ms, repeated for as long
        // as the knife exists.
        constexpr Millis bout = swingsInBout * swingTime + boutPause;
        knife->tween({.time = bout, .iterations = forever, .onUpdate = [=](float share) {
                          // Counts the swings done so far. Over a bout the quotient runs from 0 to
                          // 3.5, and the cap at 2 holds the knife still for the last 300 ms.
                          const float swings = std::min<float>(share * bout / swingTime, swingsInBout);
                          // A triangle wave: 0 at each whole swing and 1 halfway through it. At
                          // 100 ms `swings` is 0.5 and `out` is 1, which turns the right knife to
                          // 12 degrees; at 200 ms it is back at -38.
                          const float out = 1 - std::abs(2 * (swings - std::floor(swings)) - 1);
                          knife->setRotation(side * (out * swingAngle - restingAngle));
                      }});
    }
}

Handle<Image> addSeal(Handle<Group> marker)
{
    const auto seal = newImage(marker, artPath("taken"), sealAt.x, sealAt.y);
    seal->setName("seal");
    return seal;
}

} // namespace

ChapterMap::ChapterMap(const MapRow& chapter, int currentID, const Callback<>& onOpen)
{
    for (const MapStrongholdRow& stronghold : strongholdsOf(serverData().tables(), chapter.mapID)) {
        // With `currentID` 3, strongholds 1 and 2 are sealed, 3 is lit and 4 onwards are left out.
        // Once the campaign is over all of them are sealed and `current` stays empty.
        if (isCampaignOver() || stronghold.strongholdID < currentID) {
            addSeal(addMarker(chapter, stronghold, false));
        } else if (stronghold.strongholdID == currentID) {
            current = addMarker(chapter, stronghold, true);
            gFunc::setTap(current, onOpen, {.name = "current", .pressedScale = 0.92f});
        }
    }
}

// Returns the inner marker and not the place that holds it. The glow belongs to the place, so
// pressing the marker does not shrink the glow, and a seal added to the marker moves with it.
Handle<Group> ChapterMap::addMarker(const MapRow& chapter, const MapStrongholdRow& stronghold, bool isCurrent)
{
    const Point at = getGCenterPoint(chapter.imageID, stronghold.strongholdID);
    const auto place = newGroup(this, at.x, at.y);
    place->setName(fmt::format("stronghold{}", stronghold.strongholdID));
    if (isCurrent)
        animations::breathingScale(newImage(place, "assets/image/battle/glow.png"),
                                   {.showScale = 1.2f, .hideScale = 1});

    const auto marker = newGroup(place);
    if (stronghold.isBoss) {
        newImage(marker, artPath(fmt::format("bossHead/{}", chapter.bossID)), 0, -10);
        newImage(marker, artPath("bossLabel"), 0, -76);
    } else {
        newImage(marker, artPath(isCurrent ? "markerLit" : "marker"));
        addKnives(marker, isCurrent);
    }
    gUI::createPlate({.parent = marker,
                      .text = stronghold.addressName,
                      .kind = isCurrent ? gUI::PlateKind::ribbon : gUI::PlateKind::pill,
                      .size = 20,
                      .height = 38,
                      .y = 66});
    return marker;
}

void ChapterMap::sealCurrent(Callback<> onDone)
{
    const Guard shield = ui::touchShield("sealing a stronghold");
    after(sealDelay, [=, this] {
        // Empty when no stronghold matched `currentID` or the campaign is over. There is nothing
        // to stamp then, but the caller must still go on.
        if (!current)
            return onDone();
        animations::seal(addSeal(current), {.onComplete = [=, this] {
                             after(sealRest, [=] {
                                 // Touches are given back before `onDone`, which may remove this
                                 // map; nothing here uses the map after that call.
                                 shield.release();
                                 onDone();
                             });
                         }});
    });
}

} // namespace campaign
